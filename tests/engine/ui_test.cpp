#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace bowhold;

namespace {

// Records the operations the widgets call on it.
struct Receiver : Behaviour {
    std::vector<std::string> calls;
    Receiver() {
        Bind("Clicked", [this] { calls.push_back("Clicked"); });
        Bind("OpenShop", [this](bool open) { calls.push_back(open ? "OpenShop(true)" : "OpenShop(false)"); });
        Bind("Volume", [this](float v) { calls.push_back("Volume(" + std::to_string(static_cast<int>(v)) + ")"); });
        Bind("Code", [this](std::string s) { calls.push_back("Code(" + s + ")"); });
    }
};

struct UITest : ::testing::Test {
    Runtime rt;
    GameObject* canvasObj = GameObject::Create("Canvas");
    Canvas* canvas = canvasObj->AddComponent<Canvas>();
    Receiver* receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();

    // A widget object with a rect centred at (x, y) canvas units from the canvas centre.
    GameObject* Widget(std::string name, GameObject* parent, Vector2 at, Vector2 size = {200, 100}) {
        GameObject* obj = GameObject::Create(std::move(name), parent);
        RectTransform* rt = RectTransform::Of(*obj);
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return obj;
    }
    Button* MakeButton(std::string name, GameObject* parent, Vector2 at = {}) {
        GameObject* obj = Widget(name, parent, at);
        obj->AddComponent<Image>();
        auto* b = obj->AddComponent<Button>();
        b->onClick.AddCall(receiver->gameObject(), "Clicked");
        b->onClick.listener = [this, name] { clicked.push_back(name); };
        return b;
    }
    // Canvas units from the centre to screen pixels (1280 x 720 screen: one to one).
    static Vector2 Screen(Vector2 fromCentre) { return {640 + fromCentre.x, 360 + fromCentre.y}; }
    void Press(Vector2 p) { rt.input().QueuePress(Screen(p)); rt.RunFrames(1); }
    void Release(Vector2 p) { rt.input().QueueRelease(Screen(p)); rt.RunFrames(1); }
    void Tap(Vector2 p) { Press(p); Release(p); }
    UISystem& ui() { return UISystem::Ensure(rt); }

    std::vector<std::string> clicked;
};

TEST_F(UITest, TopMostWidgetTakesTheClick) {
    MakeButton("lower", canvasObj);
    MakeButton("upper", canvasObj);  // later sibling: on top
    Tap({0, 0});
    EXPECT_EQ(clicked, std::vector<std::string>{"upper"});
    EXPECT_EQ(ui().LastClicked()->name, "upper");

    // A canvas with a higher sorting order is on top even when it was made first.
    clicked.clear();
    GameObject* other = GameObject::Create("Canvas2");
    other->AddComponent<Canvas>()->sortingOrder = -1;
    MakeButton("behind", other);
    canvas->sortingOrder = 0;
    Tap({0, 0});
    EXPECT_EQ(clicked, std::vector<std::string>{"upper"});
    other->GetComponent<Canvas>()->sortingOrder = 5;
    Tap({0, 0});
    EXPECT_EQ(clicked, (std::vector<std::string>{"upper", "behind"}));
}

struct CoverCase {
    const char* name;
    void (*cover)(Button& upper);
    const char* expected;  // which button is clicked, "" for none
};

class UICoverTest : public UITest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(UICoverTest, WhatTheUpperButtonLetsThrough) {
    MakeButton("lower", canvasObj);
    GameObject* group = Widget("group", canvasObj, {}, {400, 400});
    Button* upper = MakeButton("upper", group);
    GetParam().cover(*upper);
    Tap({0, 0});
    const std::string expected = GetParam().expected;
    EXPECT_EQ(clicked, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
}

CanvasGroup* GroupOf(Button& b) { return b.gameObject()->parentObject()->AddComponent<CanvasGroup>(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, UICoverTest,
    ::testing::Values(
        CoverCase{"Shown", [](Button&) {}, "upper"},
        CoverCase{"Hidden", [](Button& b) { b.gameObject()->SetActive(false); }, "lower"},
        // Its picture still covers the button below, as a panel backdrop does.
        CoverCase{"Disabled", [](Button& b) { b.SetEnabled(false); }, ""},
        CoverCase{"NotInteractable", [](Button& b) { b.interactable = false; }, ""},
        CoverCase{"GroupNotInteractable", [](Button& b) { GroupOf(b)->interactable = false; }, ""},
        CoverCase{"GroupAlphaZero", [](Button& b) { GroupOf(b)->alpha = 0; }, "lower"},
        CoverCase{"GroupPassesRaycasts", [](Button& b) { GroupOf(b)->blocksRaycasts = false; }, "lower"},
        CoverCase{"PictureNotARaycastTarget",
                  [](Button& b) { b.GetComponent<Image>()->raycastTarget = false; b.SetEnabled(false); }, "lower"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, ClickNeedsPressAndReleaseOverTheSameButton) {
    Button* a = MakeButton("a", canvasObj, {-300, 0});
    MakeButton("b", canvasObj, {300, 0});
    Press({-300, 0});
    EXPECT_TRUE(a->isPressed());
    Release({300, 0});
    EXPECT_FALSE(a->isPressed());
    Press({300, 0});
    Release({0, 200});  // off every button
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(receiver->calls.empty());
    Tap({-300, 0});
    EXPECT_EQ(clicked, std::vector<std::string>{"a"});
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Clicked"});
}

TEST_F(UITest, OnClickCallsOperationsInOrderAndSkipsGoneTargets) {
    Button* b = MakeButton("shop", canvasObj);
    b->onClick.calls.clear();
    auto* gone = GameObject::Create("gone")->AddComponent<Receiver>();
    b->onClick.AddCall(receiver->gameObject(), "OpenShop", true)
        .AddCall(gone->gameObject(), "Clicked")
        .AddCall(receiver->gameObject(), "Clicked");
    rt.Destroy(gone->gameObject(), 0);
    rt.RunFrames(1);
    Tap({0, 0});
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OpenShop(true)", "Clicked"}));
    EXPECT_EQ(clicked, std::vector<std::string>{"shop"});  // the function comes after the calls
    // A call that names no operation of its target is reported to whoever clicks in code.
    b->onClick.AddCall(receiver->gameObject(), "NoSuchOperation");
    EXPECT_FALSE(b->Click());
}

// Game code sees the raw pointer too, and can tell a tap on a widget from one on the battlefield.
struct TapWatcher : Behaviour {
    std::vector<std::pair<bool, bool>> upFrames;  // (pointer up, over UI) seen in Update
    void Update() override {
        if (Input::GetMouseButtonUp(0)) upFrames.emplace_back(true, UISystem::Ensure(runtime()).IsPointerOverUI());
    }
};

TEST_F(UITest, PointerStaysVisibleAndKnowsWhenItIsOverUI) {
    auto* watcher = GameObject::Create("w")->AddComponent<TapWatcher>();
    Button* close = MakeButton("close", canvasObj);
    close->onClick.listener = [close] { close->gameObject()->SetActive(false); };  // a panel closing itself
    Tap({0, 0});
    Tap({0, 300});
    ASSERT_EQ(watcher->upFrames.size(), 2u);
    EXPECT_TRUE(watcher->upFrames[0].second);  // the button was hidden by its click, yet the tap was on it
    EXPECT_FALSE(watcher->upFrames[1].second);
    EXPECT_FALSE(close->gameObject()->activeSelf());
}

TEST(UIImage, FillAmountIsClamped) {
    Runtime rt;
    auto* img = GameObject::Create("i")->AddComponent<Image>();
    const std::pair<float, float> cases[] = {
        {-0.5f, 0}, {0.25f, 0.25f}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [in, out] : cases) {
        img->SetFillAmount(in);
        EXPECT_FLOAT_EQ(img->fillAmount(), out) << in;
    }
}

struct ScreenCase {
    int w, h;
    Rect canvas;      // letterboxed canvas area
    Rect centred;     // 200 x 100 at (100, 50) from the centre
    Rect topRight;    // 100 x 40 pinned 10 units inside the top-right corner
    Rect stretchedChild;  // stretched over the centred one, inset by 10
};

TEST(UIRectTransform, ScreenRectsUnderLetterboxing) {
    const ScreenCase cases[] = {
        {1280, 720, {0, 0, 1280, 720}, {640, 360, 200, 100}, {1170, 670, 100, 40}, {650, 370, 180, 80}},
        {1920, 1080, {0, 0, 1920, 1080}, {960, 540, 300, 150}, {1755, 1005, 150, 60}, {975, 555, 270, 120}},
        // 1000 / 1280 = 0.78125: bars of 218.75 px above and below
        {1000, 1000, {0, 218.75f, 1000, 562.5f}, {500, 500, 156.25f, 78.125f}, {914.0625f, 742.1875f, 78.125f, 31.25f},
         {507.8125f, 507.8125f, 140.625f, 62.5f}},
    };
    for (const ScreenCase& c : cases) {
        Runtime rt;
        rt.app().screenWidth = c.w;
        rt.app().screenHeight = c.h;
        GameObject* root = GameObject::Create("Canvas");
        Canvas* canvas = root->AddComponent<Canvas>();
        auto* centred = RectTransform::Of(*GameObject::Create("c", root));
        centred->pivot = {0, 0};
        centred->anchoredPosition = {0, 0};
        centred->sizeDelta = {200, 100};
        auto* corner = RectTransform::Of(*GameObject::Create("tr", root));
        corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
        corner->anchoredPosition = {-10, -10};
        corner->sizeDelta = {100, 40};
        auto* child = RectTransform::Of(*GameObject::Create("s", centred->gameObject()));
        child->Stretch();
        child->sizeDelta = {-20, -20};
        const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_EQ(canvas->frame().rect, c.canvas) << at;
        EXPECT_EQ(centred->GetScreenRect(), c.centred) << at;
        EXPECT_EQ(corner->GetScreenRect(), c.topRight) << at;
        EXPECT_EQ(child->GetScreenRect(), c.stretchedChild) << at;
        EXPECT_EQ(child->rectSize(), (Vector2{180, 80})) << at;
    }
}

TEST(UIRectTransform, ScaleAndScreenPosition) {
    Runtime rt;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* w = RectTransform::Of(*GameObject::Create("w", root));
    w->sizeDelta = {100, 100};
    w->transform()->localScale = {2, 0.5f, 1};  // around the centre pivot
    EXPECT_EQ(w->GetScreenRect(), (Rect{540, 335, 200, 50}));
    w->SetScreenPosition({100, 200});
    EXPECT_EQ(w->GetScreenRect().center(), (Vector2{100, 200}));
}

TEST_F(UITest, SliderFollowsThePointerAcrossItsRect) {
    GameObject* obj = Widget("slider", canvasObj, {0, 0}, {400, 40});  // x from 440 to 840 on screen
    auto* s = obj->AddComponent<Slider>();
    s->maxValue = 10;
    s->wholeNumbers = true;
    s->onValueChanged.AddCall(receiver->gameObject(), "Volume");
    Press({-100, 0});  // a quarter of the way
    EXPECT_FLOAT_EQ(s->value(), 3);  // 2.5 rounds to the nearer whole number away from zero
    rt.input().QueueMove(Screen({300, 0}));  // past the end
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(s->value(), 10);
    Release({300, 0});
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Volume(3)", "Volume(10)"}));
    s->SetValue(10);  // unchanged: no call
    s->maxValue = 4;  // the value follows a narrower range
    EXPECT_FLOAT_EQ(s->value(), 4);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
    EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(UITest, InputFieldTakesTypedTextWhileFocused) {
    GameObject* obj = Widget("field", canvasObj, {0, 0});
    obj->AddComponent<Image>();
    auto* f = obj->AddComponent<InputField>();
    f->characterLimit = 5;
    f->onEndEdit.AddCall(receiver->gameObject(), "Code");
    ui().QueueText("ignored");  // nothing has the focus yet
    rt.RunFrames(1);
    EXPECT_EQ(f->text, "");
    Tap({0, 0});
    ASSERT_TRUE(f->isFocused());
    ui().QueueText("k\xC3\xA9\xFF\n");  // a malformed byte and a control character are dropped
    ui().QueueText("lomb!");           // past the limit of 5 code points
    rt.RunFrames(1);
    EXPECT_EQ(f->text, "k\xC3\xA9lom");
    ui().QueueBackspace();
    ui().QueueBackspace();
    ui().QueueSubmit();
    rt.RunFrames(1);
    EXPECT_EQ(f->text, "k\xC3\xA9l");
    EXPECT_FALSE(f->isFocused());
    Tap({0, 0});
    Tap({0, 300});  // pressing elsewhere ends the edit too
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Code(k\xC3\xA9l)", "Code(k\xC3\xA9l)"}));
}

TEST_F(UITest, ScrollViewDragsItsContentWithinBounds) {
    GameObject* view = Widget("view", canvasObj, {0, 0}, {400, 200});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* contentObj = Widget("content", view, {0, 0}, {400, 1000});
    scroll->content = RectTransform::Of(*contentObj);
    Button* item = MakeButton("item", contentObj);
    item->GetComponent<RectTransform>()->sizeDelta = {400, 1000};  // the whole list is one button here

    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(scroll->content->GetScreenRect().yMax(), view->GetComponent<RectTransform>()->GetScreenRect().yMax());
    // A drag that starts on a button in the list scrolls the list and clicks nothing.
    Press({0, 0});
    rt.input().QueueMove(Screen({0, 100}));
    rt.RunFrames(1);
    Release({0, 100});
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 100.0f / 800, 1e-4);
    // Dragging far past the end stops at the bottom of the list.
    Press({0, 0});
    rt.input().QueueMove(Screen({0, 340}));
    rt.RunFrames(1);
    rt.input().QueueMove(Screen({50, 2000}));
    rt.RunFrames(1);
    Release({50, 2000});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    EXPECT_FLOAT_EQ(scroll->content->GetScreenRect().x, 440);  // horizontal scrolling is off
    Tap({0, 0});  // a tap without a drag still clicks
    EXPECT_EQ(clicked, std::vector<std::string>{"item"});
}

}  // namespace
