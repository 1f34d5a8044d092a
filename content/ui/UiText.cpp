/*
 * Gathers the header's phrases into one table, so that a check can walk through them without
 * naming each.
 */
#include "content/ui/UiText.h"

namespace bowhold::content {

const std::vector<Phrase>& AllPhrases() {
    using namespace phrase;
    // Kept by hand: a phrase added to the header must be added here too, or checks will pass over
    // it. Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Phrase> all = {
        kLevelTitle,    kLevel,          kDefend,          kPaused,           kResume,        kRetry,
        kHome,          kNext,           kVictory,         kDefeat,           kCastleFallen,  kSound,
        kMusic,         kLoading,        kSwipeWarning,    kDodgeTitle,       kDodgeInfo,     kOk,
        kSwipeRightLocked, kSwipeRightUsed, kSwipeRightAfterCastle, kSwipeDownLocked, kSwipeDownNotHere,
        kSwipeDownSlowed, kSwipeDownNoEnemy,
        kStrongerTutorial, kGrayLifeTutorial, kTiredTutorial, kBombTutorial, kGrayWall,     kCastle,
        kShop,          kClose,          kNotEnoughCoins,  kChooseLevel,      kFinale,
        kVictoryBanner, kCoinsWon,       kCoinCapReached,
        kBack,          kPlay,           kFreeCoins,
        kEnemiesCaption, kLifeStealCaption, kSpeedFast, kSpeedHint,
    };
    return all;
}

}  // namespace bowhold::content
