/*
 * Checks the numbers and words that float over the battlefield. The fixture loads a scene with a
 * camera, a pool holding three copies of the text template, a canvas and the manager; each test
 * calls ShowText and finds the copy it used through Last. The tests follow a copy from its place
 * on the screen through rising and fading to its return to the pool. They also check that numbers
 * of one colour at one spot are added up, that other texts stack above them, and that the pool
 * doesn't grow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/level_ui/FloatingText.h"
#include "game/level_ui/FloatingTextManager.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

// Kept small, so a few calls use up the pool and a copy that isn't given back shows up as a
// failure.
constexpr int kPoolSize = 3;

class FloatingTextTest : public test::RuntimeFixture {
protected:
    // The scene is built inside the constructor's body. By then the members are initialised, so
    // textTemplate is ready when Build hands out its address.
    FloatingTextTest() {
        rt->RegisterScene("1", [this](Scene&) { Build(); });
        rt->LoadSceneNow("1");
        Frames(1);  // the pool preloads its copies
    }

    void Build() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();  // 5 units of half height: 72 pixels a unit
        auto* pool = GameObject::Create("Pool")->AddComponent<SpawnSystemHelper>();
        // The pool and the manager are given the address of the same prefab; a prefab the pool
        // wasn't told about shows nothing, as the last test checks.
        pool->objectsToPreload = {&textTemplate};
        pool->objectsToPreloadTimes = {kPoolSize};
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* parent = GameObject::Create("FloatTextParent", canvas);
        RectTransform::Of(*parent)->Stretch();
        manager = GameObject::Create("FloatingTextManager")->AddComponent<FloatingTextManager>();
        manager->FloatingText = &textTemplate;
        manager->myCanvas = canvas->GetComponent<Canvas>();
        manager->FloatTextParent = parent;
    }

    // Static, because the Prefab is given it as a plain function to build its copies with.
    static GameObject* BuildText() {
        GameObject* g = GameObject::Create("FloatingText");
        RectTransform::Of(*g)->sizeDelta = {100, 30};
        auto* text = g->AddComponent<FloatingText>();
        text->floatingText = g->AddComponent<Text>();
        return g;
    }

    // The copy ShowText used last: the shown one placed most recently under the parent.
    FloatingText* Last() const {
        FloatingText* last = nullptr;
        for (GameObject* o : rt->AllObjects()) {
            auto* t = o->GetComponent<FloatingText>();
            if (!t || !o->activeInHierarchy() || o->parentObject() != manager->FloatTextParent.get()) continue;
            // The smallest age wins. On a tie, as with two texts shown in the same frame, the one
            // met later in the walk is taken.
            if (!last || t->age() <= last->age()) last = t;
        }
        return last;
    }
    static Vector2 ScreenCentre(const FloatingText* t) {
        return t->gameObject()->GetComponent<RectTransform>()->GetScreenRect().center();
    }
    // Counts copies by their clone name, hidden ones included unless asked otherwise, so comparing
    // with kPoolSize shows whether an extra copy was made.
    int Copies(bool shownOnly = false) const {
        int n = 0;
        for (GameObject* o : rt->activeScene().Objects())
            n += o->name == "FloatingText(Clone)" && (!shownOnly || o->activeInHierarchy());
        return n;
    }

    Prefab textTemplate{"FloatingText", &FloatingTextTest::BuildText};
    Camera* camera = nullptr;
    FloatingTextManager* manager = nullptr;
};

TEST_F(FloatingTextTest, ShowsAPooledCopyOverTheWorldPoint) {
    manager->ShowText("-42", {0.5f, 1}, Color::red(), {1.5f, 0}, 24);
    FloatingText* t = Last();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->gameObject()->activeInHierarchy());
    const Text* label = t->floatingText.get();
    EXPECT_EQ(label->text, "-42");
    EXPECT_EQ(label->color, Color::red());
    EXPECT_EQ(label->fontSize, 24);
    // The two vectors passed in add up: (0.5, 1) + (1.5, 0) = (2, 1). At 72 pixels a unit from the
    // centre (640, 360), the text lands at (784, 432).
    EXPECT_EQ(t->currentPos, Vector2(2, 1));
    EXPECT_NEAR(ScreenCentre(t).x, 640 + 2 * 72, 0.01);
    EXPECT_NEAR(ScreenCentre(t).y, 360 + 72, 0.01);

    manager->ShowText("miss", {}, Color::white(), {}, -1);
    // A size of -1 asks for the default, which must replace the 24 left over if the same label is
    // used again.
    EXPECT_EQ(Last()->floatingText->fontSize, 18);
    EXPECT_EQ(Copies(), kPoolSize);
}

TEST_F(FloatingTextTest, StaysOverItsPointWhileTheCameraMovesAndRises) {
    manager->ShowText("7", {}, Color::white(), {0, 0}, -1);
    FloatingText* t = Last();
    // Moving the camera one unit right shifts a fixed world point 72 pixels left, to 568. The rise
    // is added in screen pixels, by age, so the camera's move doesn't affect it.
    camera->transform()->SetPosition({1, 0, -10});
    Frames(1);
    EXPECT_NEAR(ScreenCentre(t).x, 640 - 72, 0.01);
    EXPECT_NEAR(ScreenCentre(t).y, 360 + t->riseSpeed * t->age(), 0.01);
    EXPECT_GT(t->age(), 0);
}

TEST_F(FloatingTextTest, FadesThenHidesAndTheCopyIsReused) {
    manager->ShowText("7", {}, Color::white(), {}, -1);
    FloatingText* t = Last();
    // The waits are set around the fade: the first ends 0.05 s before it starts, the second just
    // before its middle, where the alpha should be near one half, and the third 0.05 s past the
    // end of the text's life.
    Advance(t->lifeTime - t->fadeTime - 0.05);
    EXPECT_FLOAT_EQ(t->floatingText->color.a, 1);
    Advance(t->fadeTime / 2);
    EXPECT_GT(t->floatingText->color.a, 0.2f);
    EXPECT_LT(t->floatingText->color.a, 0.8f);
    Advance(0.1 + t->fadeTime / 2);
    EXPECT_FALSE(t->gameObject()->activeInHierarchy());

    // "again" isn't a number, so the three texts don't merge and each needs a copy. That uses the
    // whole pool, the expired copy included, which must come back fully opaque.
    for (int i = 0; i < kPoolSize; ++i) manager->ShowText("again", {}, Color::white(), {}, -1);
    EXPECT_TRUE(t->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(t->floatingText->color.a, 1);
    EXPECT_EQ(Copies(), kPoolSize);
}

// Damage colours come with an alpha byte of 1: the number must still be read, rim and all.
TEST_F(FloatingTextTest, AFaintColourShowsOpaqueWithItsRimAndBothFade) {
    manager->ShowText("-15", {}, {1, 0.65f, 0, 1 / 255.0f}, {}, -1);
    FloatingText* t = Last();
    const Text* label = t->floatingText.get();
    EXPECT_EQ(label->color, (Color{1, 0.65f, 0, 1}));
    EXPECT_FLOAT_EQ(label->outline.a, t->outlineColor.a);
    Advance(t->lifeTime - t->fadeTime / 2);
    EXPECT_NEAR(label->color.a, 0.5f, 0.1f);
    // The rim keeps its own strength and is scaled by the label's alpha, so both fade together.
    EXPECT_NEAR(label->outline.a, t->outlineColor.a * label->color.a, 1e-4f);
}

std::vector<const FloatingText*> ShownTexts(Runtime& rt) {
    std::vector<const FloatingText*> out;
    for (GameObject* o : rt.AllObjects())
        if (auto* t = o->GetComponent<FloatingText>(); t && o->activeInHierarchy()) out.push_back(t);
    return out;
}

// A volley on one enemy reads as one number; other texts at the spot go above, never on top.
TEST_F(FloatingTextTest, TextsOfOneSpotAddUpOrStackInsteadOfOverprinting) {
    const Color white = Color::white(), gold{1, 0.84f, 0, 1};
    manager->ShowText("30", {}, white, {0, 0}, 22);
    // The second hit is 0.1 and 0.05 units away, about 7 and 4 pixels, which is near enough to
    // join the first: 30 + 45 = 75 in one text.
    manager->ShowText("45", {0.1f, 0.05f}, white, {0, 0}, 22);
    ASSERT_EQ(ShownTexts(*rt).size(), 1u);
    EXPECT_EQ(Last()->floatingText->text, "75");

    manager->ShowText("STEAL", {}, white, {0, 0}, 22);  // not a number
    manager->ShowText("12", {}, gold, {0, 0}, 22);      // another colour
    const std::vector<const FloatingText*> shown = ShownTexts(*rt);
    // The sum, the word and the gold number each keep a text of their own, which fills the pool
    // exactly.
    ASSERT_EQ(shown.size(), 3u);
    // Each pair is compared once. With centres at least 22 pixels apart, the font size in use, the
    // lines can't print over each other.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Rect a = shown[i]->gameObject()->GetComponent<RectTransform>()->GetScreenRect();
            const Rect b = shown[j]->gameObject()->GetComponent<RectTransform>()->GetScreenRect();
            EXPECT_GE(std::fabs(a.center().y - b.center().y), 22) << shown[i]->floatingText->text << " on "
                                                                  << shown[j]->floatingText->text;
        }
    EXPECT_EQ(Copies(), kPoolSize);

    // Once a number has risen clear of the spot, the next hit starts a number of its own.
    Advance(0.6);
    const int before = static_cast<int>(ShownTexts(*rt).size());
    manager->ShowText("30", {}, white, {0, 0}, 22);
    EXPECT_EQ(Last()->floatingText->text, "30");
    // A text that had to make room would start higher, so exactly 360 means it took the spot
    // itself.
    EXPECT_EQ(ScreenCentre(Last()).y, 360) << "nothing left in its way";
    // The new number may use a free copy or take over one in use, but the count may not pass the
    // larger of the earlier count and the pool's size.
    EXPECT_LE(static_cast<int>(ShownTexts(*rt).size()), std::max(before, kPoolSize));
}

TEST_F(FloatingTextTest, NothingShowsWithoutATemplateOrAPooledCopy) {
    const Prefab unpooled{"Unpooled", &FloatingTextTest::BuildText};
    // The first round has no template at all, the second has one that the pool never preloaded.
    for (const Prefab* p : {static_cast<const Prefab*>(nullptr), &unpooled}) {
        manager->FloatingText = p;
        manager->ShowText("x", {}, Color::white(), {}, -1);
    }
    EXPECT_EQ(Copies(true), 0);
}

}  // namespace
