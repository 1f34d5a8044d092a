/*
 * Holds the steps a card's purchase is built from: CanPay tests the saved balance, then either Pay
 * deducts the price or RefuseShortOfCoins signals the refusal. The balance is read from the store
 * each time, so cards share one purse.
 */
#include "game/shop/ShopItemCard.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/services/SoundManager.h"

namespace bowhold {

const char* ShopItemCard::Localised(const char* en, const char* pt) {
    return Application::systemLanguage() == SystemLanguage::Portuguese ? pt : en;
}

int ShopItemCard::SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits before clamping: 2147483647 + 1 stays 2147483647 instead of
    // overflowing.
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT_MIN, INT_MAX));
}

void ShopItemCard::ShowNameAndInfo() {
    if (Text* name = nameTxt.get()) name->text = itemName;
    if (Text* info = inforTxt.get()) info->text = Localised(inforEn.c_str(), inforPt.c_str());
}

void ShopItemCard::ShowPrice() {
    if (Text* coins = coinTxt.get()) coins->text = std::to_string(coinPrice);
}

void ShopItemCard::RefuseShortOfCoins(bool notice, bool sound) {
    if (notice) PlayerPrefs::SetInt("isMyShowNotEnough", 1);
    if (sound && SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundNotEnoughCoin, 0.9f);
}

// A negative price would pay the player for buying: refused like a short purse.
bool ShopItemCard::CanPay() const { return coinPrice >= 0 && GlobalValue::SavedCoins() >= coinPrice; }

// After CanPay the price lies between 0 and the balance, so the result cannot go below 0.
void ShopItemCard::Pay() const { GlobalValue::SetSavedCoins(GlobalValue::SavedCoins() - coinPrice); }

}  // namespace bowhold
