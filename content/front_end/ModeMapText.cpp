/*
 * Gathers the words of the mode maps into one list, built on the first call and shared by
 * reference after that.
 */
#include "content/front_end/ModeMapText.h"

namespace bowhold::content::modes {

const std::vector<Phrase>& AllModeMapPhrases() {
    // A phrase added to the header must be added here by hand.
    static const std::vector<Phrase> all = {
        kChallengeMode, kModes,           kEpicMode,        kLegendaryMode,   kFinalMode,       kUnlocksAt,     kFinishStory,
        kNew,           kFinalAwaits,     kHidden1,         kHidden2,         kSpecial,       kPremium,
        kSwitch,        kMemory,          kDodge,           kAllChallengesWon, kHiddenChallenge, kChallengeInfo,
        content::phrase::kOk, kEpicSpecial,     kLegendarySpecial, kWinAllFive,      kWinAllFour,    kEpicIntro,
        kLegendaryIntro,
    };
    return all;
}

}  // namespace bowhold::content::modes
