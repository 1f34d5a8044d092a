/*
 * Builds the home scene's dialogs, loading screen and fade cover, and stores the parts that
 * MainMenuHomeScene needs in its fields. The dialogs and the loading panel are filled first and
 * then switched off, so they wait hidden until something shows them. Buttons reach the home
 * component by operation name on its object, so renaming such an operation means changing the
 * string here too. The fade cover is wired to a BlackScreenUI of its own and takes nothing from
 * the home scene.
 */
#include "content/front_end/MenuDialogs.h"

#include "content/front_end/FrontEndText.h"
#include "content/front_end/FrontEndWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/front_end/MainMenuHomeScene.h"
#include "game/services/BlackScreenUI.h"

namespace bowhold::content {
namespace {

// A canvas sorted above this number would stay visible through the fade.
constexpr int kBlackOrder = 100;

// A note with an OK that calls `operation` (false) on `target`, or just closes the note.
GameObject* MakeMessageDialog(const std::string& name, GameObject* parent, const std::string& text, GameObject* target,
                              const char* operation) {
    GameObject* box = nullptr;
    GameObject* dialog = MakeDialog(name, parent, {640, 300}, box);
    MakeImage("Coin", box, {kTop, {0, -50}, {64, 64}}, "ui.coin", Color::white());
    // MakeParagraph aligns to the top left; a short note is centred instead.
    MakeParagraph("Info", box, {kCentre, {0, 10}, {560, 100}}, text, 28, kInkText)->alignment = TextAnchor::MiddleCenter;
    const Place ok{kBottom, {0, 55}, {200, 68}};
    // With an operation, the OK leaves the closing to the target, which receives false. Without
    // one, the note closes itself and the target is not used.
    if (operation) {
        MakeCall(operation, box, ok, "ui.button_green", target, operation, false, Say(phrase::kOk));
    } else {
        Button* close = MakeButton(name + "Close", box, ok, "ui.button_green", nullptr, "", Say(phrase::kOk));
        // Holds a Ref rather than a bare pointer and tests it on each press, so a dialog that is
        // already gone is passed over.
        close->onClick.listener = [shown = Ref<GameObject>(dialog)] {
            if (GameObject* d = shown.get()) d->SetActive(false);
        };
    }
    dialog->SetActive(false);
    return dialog;
}

}  // namespace

void BuildQuitDialog(GameObject* parent, MainMenuHomeScene& home) {
    GameObject* box = nullptr;
    GameObject* dialog = MakeDialog("objQuitDialog", parent, {620, 320}, box);
    MakeLabel("Question", box, {kCentre, {0, 75}, {560, 60}}, Say(front::kQuitQuestion), 42, kGold);
    MakeLabel("Info", box, {kCentre, {0, 20}, {560, 40}}, Say(front::kQuitInfo), 26);
    MakeButton("QuitYes", box, {kCentre, {-130, -80}, {210, 76}}, "ui.button_red", home.gameObject(), "QuitYes",
               Say(front::kYes));
    MakeButton("QuitNo", box, {kCentre, {130, -80}, {210, 76}}, "ui.button_green", home.gameObject(), "QuitNo",
               Say(front::kNo));
    dialog->SetActive(false);
    // Kept so the home component can show and hide the dialog itself.
    home.objQuitDialog = dialog;
}

void BuildCoinDialogs(GameObject* parent, MainMenuHomeScene& home) {
    GameObject* self = home.gameObject();
    // The two free-coin notes show the same text but answer to separate operations, so each can be
    // closed without touching the other.
    home.objDialogFreeGetCoin =
        MakeMessageDialog("objDialogFreeGetCoin", parent, Say(front::kFreeCoinsInfo), self, "OpenDialogGetFreeCoin");
    home.objDialogFreeGetCoin2 =
        MakeMessageDialog("objDialogFreeGetCoin2", parent, Say(front::kFreeCoinsInfo), self, "OpenDialogGetFreeCoin2");
    home.objDialogGetCoin = MakeMessageDialog("objDialogGetCoin", parent, Say(phrase::kNotEnoughCoins), self, nullptr);
    home.objDialogMap = MakeMessageDialog("objDialogMap", parent, Say(front::kWorldLocked), self, nullptr);
    // Both texts have the same place and start empty and hidden. The name also picks the field
    // that receives the object; it is turned into a std::string there so that == compares
    // characters, not addresses.
    for (const char* name : {"objTextFloating", "objTextFloating2"}) {
        Text* text = MakeLabel(name, parent, {kTop, {0, -160}, {900, 50}}, "", 30, kGold);
        text->gameObject()->SetActive(false);
        (std::string(name) == "objTextFloating" ? home.objTextFloating : home.objTextFloating2) = text->gameObject();
    }
}

void BuildLoadingPanel(GameObject* parent, MainMenuHomeScene& home) {
    GameObject* screen = MakePanel("Loading", parent, {0.04f, 0.04f, 0.06f, 1});
    MakeImage("Emblem", screen, {kCentre, {0, 150}, {140, 140}}, "front.emblem", Color::white());
    MakeLabel("Title", screen, {kCentre, {0, 40}, {600, 60}}, Say(phrase::kLoading), 40, kGold);
    // The bar and the percentage are separate parts, so whoever reports progress has to update
    // both.
    home.slider = MakeBar("slider", screen, {kCentre, {0, -30}, {520, 26}}, kGold).slider;
    home.progressText = MakeLabel("progressText", screen, {kCentre, {0, -80}, {200, 40}}, "0%", 30);
    screen->SetActive(false);
    home.Loading = screen;
}

void BuildMenuBlackScreen() {
    GameObject* obj = GameObject::Create("BlackScreenUI");
    // The cover is a root object with its own canvas, so its order does not depend on the menu's.
    obj->AddComponent<Canvas>()->sortingOrder = kBlackOrder;
    auto* image = MakeFill("Black", obj)->AddComponent<Image>();
    image->color = Color::black();
    image->raycastTarget = false;  // a fade never eats a press
    auto* group = obj->AddComponent<CanvasGroup>();
    // Starts fully transparent, so the scene opens uncovered.
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* black = obj->AddComponent<BlackScreenUI>();
    // Despite its name, this field takes the CanvasGroup, whose alpha covers everything under the
    // object, and not the Canvas.
    black->canvas = group;
    black->image = image;
}

}  // namespace bowhold::content
