/*
 * Gathers the help phrases into one vector for a check to walk.
 */
#include "content/ui/HelpText.h"

namespace bowhold::content::help {

// Single phrases are listed by hand, so a new constant in the header must be added here too or it
// escapes the check. The three arrays are copied whole, so a new hint, card or step comes along by
// itself. phrase::kPlay is the one entry from outside the help header.
std::vector<Phrase> AllHelpPhrases() {
    std::vector<Phrase> all = {
        kArrowItems,   kArrowItemsHint, kDouble,        kTriple,          kPoison,         kFreeze,
        kPotions,      kPotionSmall,    kPotionMedium,  kPotionLarge,     kHeals500,       kHeals1000,
        kHeals2000,    kLifeSteal2x,    kLifeSteal4x,   kLifeStealLine,   kForThisLevel,   kRefundNote,
        kArmoury,      kMagic,          kForever,       kGuns,            kArchers,        kBomb,
        kCannons,      kSpecials,       kCastleLife,    kStronger,        kLife3000,
        kFireElixir,   kPoisonElixir,   kElectricElixir, kBuy,            kDone,           kBought,
        kUseSpecialLife, kUseSpecialArcher, kUseSpecialArow, kUseSpecialSlow, kUseSpecialForce, kCardTitle,
        kGotIt,        kTapToPlay,      kTutorialTitle, kTutorialDone,    phrase::kPlay,
    };
    all.insert(all.end(), std::begin(kHints), std::end(kHints));
    all.insert(all.end(), std::begin(kCards), std::end(kCards));
    all.insert(all.end(), std::begin(kSteps), std::end(kSteps));
    return all;
}

}  // namespace bowhold::content::help
