/*
 * Gathers the phrases of the modes' screens, their own and the borrowed ones, into one list; a
 * phrase new to the header joins it by hand.
 */
#include "content/modes/ModeTexts.h"

#include "content/ui/HelpText.h"

namespace bowhold::content::modes {

const std::vector<Phrase>& AllModePhrases() {
    using namespace phrase;
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<Phrase> all = {
        kEpicTitle,   kEpicInfo,     kEpicChoose,   kEpicHint,   kLegendaryTitle, kLegendaryInfo, kLegendaryChoose,
        kLegendaryHint, kPoints,     content::phrase::kOk, kStart, kReset,       content::phrase::kBack,          kMap,
        kCastleHeld,  help::kBomb,   help::kCastleLife, kItemSlow, kItemShield,   help::kArchers, help::kPoison,
        kItemFire,    kItemBolt,     kItemWeapons,  help::kCannons, kEpicMode,  kLegendaryMode, kEpicSpecialTitle,
        kLegendarySpecialTitle,
    };
    return all;
}

}  // namespace bowhold::content::modes
