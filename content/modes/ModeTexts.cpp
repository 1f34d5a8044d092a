#include "content/modes/ModeTexts.h"

namespace bowhold::content::modes {

const std::vector<Phrase>& AllModePhrases() {
    using namespace phrase;
    static const std::vector<Phrase> all = {
        kEpicTitle,   kEpicInfo,     kEpicChoose,   kEpicHint,   kLegendaryTitle, kLegendaryInfo, kLegendaryChoose,
        kLegendaryHint, kPoints,     content::phrase::kOk, kStart, kReset,       content::phrase::kBack,          kMap,
        kCastleHeld,  kItemBoost,    kItemLife,     kItemSlow,   kItemShield,     kItemArchers,   kItemPoison,
        kItemFire,    kItemBolt,     kItemWeapons,  kItemCannon, kEpicMode,  kLegendaryMode, kEpicSpecialTitle,
        kLegendarySpecialTitle, kAttackerPig, kAttackerGolem, kAttackerOgre, kAttackerBrute, kAttackerBomber,
        kAttackerDemon, kAttackerBat, kAttackerTitan, kAttackerWitch,
    };
    return all;
}

}  // namespace bowhold::content::modes
