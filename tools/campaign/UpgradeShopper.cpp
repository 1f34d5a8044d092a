#include "tools/campaign/UpgradeShopper.h"

#include <charconv>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopLevelCard.h"

namespace bowhold::campaign {

namespace {

constexpr int kSettleFrames = 30;  // the home scene's fades and the shop's opening, at 60 frames a second
constexpr Vector2 kRestingPoint{640, 120};  // low over the battlefield, clear of every button

GameObject* Child(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* child : root->transform().children()) {
        if (child->gameObject()->name == name) return child->gameObject();
        if (GameObject* found = Child(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// A whole number shown on a label, or -1 when it shows something else ("MAX").
int ShownNumber(const Text* text) {
    if (!text) return -1;
    int value = -1;
    const std::string& s = text->text;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : -1;
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("shopper: " + what); }

}  // namespace

const std::vector<std::string>& UpgradeShopper::Cards() {
    static const std::vector<std::string> cards = {"Archers", "Fortress", "LongShoot", "Cannon"};
    return cards;
}

void UpgradeShopper::Frames(int n) { runtime_.RunFrames(n); }

void UpgradeShopper::Press(GameObject* widget) {
    auto* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
    if (!rect || !widget->activeInHierarchy()) Fail("nothing shown to press");
    const Vector2 at = rect->GetScreenRect().center();
    runtime_.input().QueuePress(at);
    Frames(1);
    runtime_.input().QueueRelease(at);
    Frames(1);
}

void UpgradeShopper::OpenShop() {
    runtime_.LoadSceneNow("Menu");
    Frames(kSettleFrames);
    // The first visit tells the story first; a player skips it.
    if (GameObject* skip = runtime_.FindShown("StartGame")) {
        Press(skip);
        Frames(kSettleFrames);
    }
    // A level can end with the finger still on the glass (mid-swipe): lifted first, or the press on
    // SHOP is no new press and the shop stays shut.
    if (runtime_.input().GetMouseButton()) {
        runtime_.input().QueueRelease(kRestingPoint);
        Frames(1);
    }
    Press(runtime_.FindShown("OpenShop"));
    Frames(kSettleFrames);
    // The shop opens on its upgrades.
    if (!runtime_.FindShown("ShopManager")) Fail("the home scene's shop did not open");
}

// Then the finger leaves the glass, for a frame. Without that frame level 5 is lost: its outcome
// hangs on a single frame more or less of what was played before it.
void UpgradeShopper::CloseShop() {
    Press(runtime_.FindShown("ButtonCloseShop"));
    Frames(kSettleFrames);
    runtime_.input().QueueMove(kRestingPoint);
    Frames(1);
}

int UpgradeShopper::ShownCoins() const {
    GameObject* shop = runtime_.FindShown("ShopBoard");
    GameObject* coins = Child(shop, "Coins");
    const int shown = ShownNumber(coins ? coins->GetComponent<Text>() : nullptr);
    if (shown < 0) Fail("the shop shows no coins");
    return shown;
}

std::vector<UpgradeShopper::CardView> UpgradeShopper::ReadCards() const {
    std::vector<CardView> views;
    GameObject* shop = runtime_.FindShown("ShopBoard");
    for (const std::string& name : Cards()) {
        GameObject* card = Child(shop, name);
        if (card && !card->activeInHierarchy()) card = nullptr;
        const auto* behaviour = card ? card->GetComponent<ShopLevelCard>() : nullptr;
        if (!behaviour) Fail("no card " + name + " on the shown page");
        CardView view;
        view.name = name;
        view.buy = Child(card, "Buy" + name);
        for (const auto& dot : behaviour->upgradeDots) view.level += dot && dot->sprite == behaviour->dotImageOn;
        const int price = ShownNumber(behaviour->coinTxt.get());
        view.full = price < 0;
        view.price = price;
        views.push_back(view);
    }
    return views;
}

const UpgradeShopper::CardView* UpgradeShopper::Choose(const std::vector<CardView>& cards, int coins) {
    const CardView* best = nullptr;
    for (const CardView& card : cards) {
        if (card.full || coins < card.price) continue;
        if (!best || card.level < best->level) best = &card;
    }
    return best;
}

std::vector<std::string> UpgradeShopper::SpendCoins() {
    OpenShop();
    std::vector<std::string> bought;
    for (;;) {
        const int coins = ShownCoins();
        const std::vector<CardView> cards = ReadCards();
        const CardView* card = Choose(cards, coins);
        if (!card) break;
        const std::string name = card->name;
        const int level = card->level;
        Press(card->buy);
        Frames(1);  // the coins' label follows the store a frame later
        for (const CardView& after : ReadCards())
            if (after.name == name && after.level != level + 1) Fail("pressing " + name + " bought nothing");
        bought.push_back(name);
    }
    CloseShop();
    return bought;
}

}  // namespace bowhold::campaign
