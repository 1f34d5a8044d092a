/*
 * Two tables map a level number to what winning it records, and Apply writes the result to the
 * saved preferences. A level absent from a table yields nothing from it, so Apply accepts any
 * level number. Winning again only rewrites the completion key, because the paid key blocks a
 * second gift.
 */
#include "game/defence/LevelCompletion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/PlayerPrefs.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

namespace {

constexpr std::array<std::pair<int, const char*>, 22> kCompletionKeys{{
    {201, "finishHistoryMode"},      {202, "finishFinalMode"},
    {701, "PassedDiscoveredLevel1"}, {703, "PassedDiscoveredLevel2"},
    {501, "Epic1"},                  {503, "Epic2"},
    {505, "Epic3"},                  {507, "Epic4"},
    {509, "Epic5"},                  {511, "EpicSpecial"},
    {513, "Legendary1"},             {515, "Legendary2"},
    {517, "Legendary3"},             {519, "Legendary4"},
    {521, "LegendarySpecial"},       {705, "Challenge1"},
    {707, "Challenge2"},             {709, "Challenge3"},
    {711, "Challenge4"},             {713, "Challenge5"},
    {715, "Challenge6"},             {905, "ChallengeHiddenLevel"},
}};

// No level here has a completion key as well, so a win leaves a gift or a flag, not both.
constexpr std::array<std::pair<int, LevelCompletion::Gift>, 3> kGifts{{
    {179, {"IsGotGiftCoin1", 10000}},
    {189, {"IsGotGiftCoin2", 10000}},
    {199, {"IsGotGiftCoin3", 20000}},
}};

// A huge saved sum stays at the largest one rather than wrapping.
int AddCoins(int saved, int coins) {
    // The sum is taken in 64 bits because int overflow is undefined: 2147483000 + 10000 is held at
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{saved} + coins, INT32_MIN, INT32_MAX));
}

}  // namespace

const char* LevelCompletion::CompletionKey(int level) {
    for (const auto& [l, key] : kCompletionKeys)
        if (l == level) return key;
    return nullptr;
}

LevelCompletion::Gift LevelCompletion::GiftFor(int level) {
    for (const auto& [l, gift] : kGifts)
        if (l == level) return gift;
    return {nullptr, 0};
}

void LevelCompletion::Apply(int level) {
    const Gift gift = GiftFor(level);
    // An absent key also reads as 0, so it counts as unpaid just like one that LevelSetup created
    // at 0.
    if (gift.paidKey && PlayerPrefs::GetInt(gift.paidKey, 0) == 0) {
        PlayerPrefs::SetInt(gift.paidKey, 1);
        GlobalValue::SetSavedCoins(AddCoins(GlobalValue::SavedCoins(), gift.coins));
    }
    if (const char* key = CompletionKey(level)) PlayerPrefs::SetInt(key, 1);
}

}  // namespace bowhold
