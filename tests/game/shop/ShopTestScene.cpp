/*
 * Builds the small runtime scene that the shop tests run in, and the cards they press. Build
 * installs the recording audio backend and adds the GameMode, the SoundManager and the page; the
 * card helpers then hang each card under that page with its own texts, dots and button. rec, mode
 * and page are set again by each Build, so after Rebuild a test must make its cards anew.
 */
#include "tests/game/shop/ShopTestScene.h"

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/services/SoundManager.h"
#include "game/shop/ShopItemReward.h"

namespace bowhold::test {

namespace {
// Each clip has the same flat samples, because tests tell clips apart by name.
AudioClipPtr Clip(const char* name) { return AudioClip::FromFloat(name, std::vector<float>(441, 0.1f)); }
}  // namespace

void ShopTestScene::Rebuild() {
    // Must come first: Build installs the recorder on whatever runtime rt holds.
    Restart();
    Build();
}

void ShopTestScene::Build() {
    rec = &AudioSystem::InstallRecording(*rt);
    mode = Add<GameMode>("GameMode");
    auto* sound = Add<SoundManager>("SoundManager");
    sound->soundClick = Clip("soundClick");
    sound->soundPurchased = Clip("soundPurchased");
    sound->soundUpgrade = Clip("soundUpgrade");
    sound->soundNotEnoughCoin = Clip("soundNotEnoughCoin");
    mode->soundReward = Clip("soundReward");
    page = Make("Page");
}

GameObject* ShopTestScene::CardObject() { return Make("Card", page); }

void ShopTestScene::AddTexts(ShopItemCard& card, GameObject* obj) {
    card.nameTxt = Make("Name", obj)->AddComponent<Text>();
    card.inforTxt = Make("Info", obj)->AddComponent<Text>();
    card.coinTxt = Make("Price", obj)->AddComponent<Text>();
    // These differ from the card's own values below, so a test can tell a text the card wrote from
    // one it left alone.
    card.nameTxt->text = "scene name";
    card.coinTxt->text = "scene price";
    card.itemName = "NAME";
    card.inforEn = "english";
    card.inforPt = "portugues";
}

void ShopTestScene::AddDotsAndButton(ShopLevelCard& card, GameObject* obj, const char* operation) {
    card.dotImageOn = std::make_shared<Sprite>();
    card.dotImageOff = std::make_shared<Sprite>();
    // One dot per level, so maxUpgrade has to be set before this call.
    for (int i = 0; i < card.maxUpgrade; ++i) card.upgradeDots.emplace_back(Make("Dot", obj)->AddComponent<Image>());
    auto* button = Make("Buy", obj)->AddComponent<Button>();
    button->onClick.AddCall(obj, operation);
    card.upgradeButton = button;
}

ShopItemReward* ShopTestScene::MakeRewardCard(int type, int rewardedUnit) {
    GameObject* obj = CardObject();
    // Hidden while it is filled in, so that the first showing finds type, unit and texts in place;
    // the arrow card's texts are read without running a frame.
    obj->SetActive(false);
    auto* card = obj->AddComponent<ShopItemReward>();
    card->itemType = static_cast<ShopItemReward::ItemType>(type);
    card->rewardedUnit = rewardedUnit;
    AddTexts(*card, obj);
    card->rewardedAmountTxt = Make("Amount", obj)->AddComponent<Text>();
    card->currentAmountTxt = Make("Current", obj)->AddComponent<Text>();
    obj->SetActive(true);
    return card;
}

void ShopTestScene::Press(Button* button) {
    // A button that takes no pointer swallows the press, as it would for a player.
    if (button && button->AcceptsPointer()) button->Click();
}

std::string ShopTestScene::TextOf(const Text* text) { return text ? text->text : "<none>"; }

int ShopTestScene::Coins() const { return GlobalValue::SavedCoins(); }

void ShopTestScene::SetCoins(int coins) const { GlobalValue::SetSavedCoins(coins); }

int ShopTestScene::NotEnoughSounds() const { return rec->Starts("soundNotEnoughCoin"); }

}  // namespace bowhold::test
