/*
 * Checks small presentation components one at a time: fades, effects that hide themselves, sprite
 * cycling, spinners, a scrolling background, a camera fit, a curve and a skeleton effect. A test
 * creates its own Runtime, puts the component on a bare object, steps frames and compares the
 * state with values worked out by hand. RunFrames advances at 60 frames per second, so 30 frames
 * stand for half a second. Where the exact frame may shift by one, FramesUntil counts the frames
 * and the check allows that one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "game/services/AnimDisableAuto.h"
#include "game/services/AutoDisableParticleSystemHelper.h"
#include "game/services/Auto_Rotate.h"
#include "game/services/BackGroundControllerX.h"
#include "game/services/BezierCollider2D.h"
#include "game/services/BlackScreenUI.h"
#include "game/services/FixedWidthCamera.h"
#include "game/services/MMFade.h"
#include "game/services/RigEffectAnimation.h"
#include "game/services/RotateAround.h"
#include "game/services/SimpleAnimation.h"

using namespace bowhold;

namespace {

// Gives the fades something to run on: MMFade returns routines, and a behaviour has to start them.
struct Host : Behaviour {};

// Frames until `done` holds, up to a limit.
template <class F>
int FramesUntil(Runtime& rt, F done, int limit = 600) {
    for (int n = 0; n < limit; ++n) {
        // Tested before stepping, so a condition that already holds gives 0. The -1 for running
        // out of frames lies outside every range the callers accept.
        if (done()) return n;
        rt.RunFrames(1);
    }
    return -1;
}

TEST(BlackScreenUI, FadesItsGroupAndDoesNothingWithoutOne) {
    Runtime rt;
    rt.RunFrames(1);  // routines read the last frame's time
    GameObject* obj = GameObject::Create("BlackScreen");
    obj->AddComponent<Canvas>();
    auto* screen = obj->AddComponent<BlackScreenUI>();
    auto* image = obj->AddComponent<Image>();
    screen->image = image;
    EXPECT_EQ(BlackScreenUI::instance, screen);

    image->color = Color::red();
    // The screen's canvas field is still unset here. Both calls must leave the image alone and
    // must not leave a routine waiting behind.
    screen->Show(0.5f);
    screen->Hide(0.5f);
    rt.RunFrames(60);
    EXPECT_EQ(image->color, Color::red());  // no group: untouched
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);

    auto* group = obj->AddComponent<CanvasGroup>();
    screen->canvas = group;
    screen->Show(0.5f, Color::white());
    EXPECT_EQ(image->color, Color::white());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_NEAR(FramesUntil(rt, [&] { return group->alpha == 1; }), 30, 1);
    screen->Show(0.5f);
    // Without a colour argument Show falls back to black, replacing the white of the previous
    // call.
    EXPECT_EQ(image->color, Color::black());
    // One frame more than the 30 that half a second needs, so the fade in is over before Hide
    // starts. Hide then takes 0.25 s, or 15 frames.
    rt.RunFrames(31);
    screen->Hide(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_NEAR(FramesUntil(rt, [&] { return group->alpha == 0; }), 15, 1);

    // The object is gone after the next frame, and the static instance must not go on pointing at
    // it.
    rt.Destroy(obj, 0);
    rt.RunFrames(1);
    EXPECT_EQ(BlackScreenUI::instance, nullptr);
}

TEST(MMFade, EasesToTheTargetAndEndsWhenTheTargetIsDestroyed) {
    Runtime rt;
    rt.RunFrames(1);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    // The way from 0.2 to 1 is 0.8 long, so its middle is 0.2 + 0.4 = 0.6, reached after 30 of the
    // 60 frames.
    group->alpha = 0.2f;
    host->StartRoutine(MMFade::FadeCanvasGroup(group, 1, 1));
    rt.RunFrames(30);
    EXPECT_NEAR(group->alpha, 0.6f, 0.03f);  // the smooth step is half way at half time
    // Half of the fade is still to come. The routine runs on host, which lives on, so it has to
    // notice by itself that its group is gone.
    rt.Destroy(panel, 0);
    rt.RunFrames(60);
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);

    auto* bar = GameObject::Create("bar")->AddComponent<SpriteRenderer>();
    bar->color = {1, 0, 0, 1};
    host->StartRoutine(MMFade::FadeSpriteRenderer(bar, 0.5f, {0, 1, 0, 0}));
    EXPECT_NEAR(FramesUntil(rt, [&] { return bar->color.a == 0; }), 30, 1);
    EXPECT_EQ(bar->color, (Color{1, 0, 0, 0}));  // only the alpha fades

    // No length lands at once; a negative one must not run for ever.
    host->StartRoutine(MMFade::FadeSpriteRenderer(bar, 0, Color::white()));
    // No frame has run since StartRoutine, so the final alpha must be set in the routine's first
    // stretch, before it waits for anything.
    EXPECT_FLOAT_EQ(bar->color.a, 1);
    host->StartRoutine(MMFade::FadeSpriteRenderer(bar, -1, Color::clear()));
    EXPECT_FLOAT_EQ(bar->color.a, 0);
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);
}

TEST(AnimDisableAuto, HidesAfterItsClipAtARandomScale) {
    Runtime rt;
    auto controller = AnimatorController::Make();
    controller->AddState("boom", AnimationClip::Make("clipTrigger", 0.5f));
    auto sprites = std::vector<SpritePtr>{Sprite::Make("a", {1, 1}), Sprite::Make("b", {1, 1})};

    auto make = [&](bool withClip) {
        GameObject* fx = GameObject::Create("fx");
        // Created inactive so that the fields can be filled first; the random scale and sprite are
        // picked on activation.
        fx->SetActive(false);
        // The odd z of 3 is a marker: the random scale may touch x and y, and z has to come
        // through unchanged.
        fx->transform().localScale = {1, 1, 3};
        if (withClip) fx->AddComponent<Animator>()->SetController(controller);
        auto* auto_ = fx->AddComponent<AnimDisableAuto>();
        auto_->SpriteRandom = fx->AddComponent<SpriteRenderer>();
        auto_->RandomSprite = sprites;
        return fx;
    };
    GameObject* withClip = make(true);
    GameObject* without = make(false);
    withClip->SetActive(true);
    without->SetActive(true);
    rt.RunFrames(1);
    EXPECT_FALSE(without->activeSelf());  // length 0: hidden at once
    // The clip lasts 0.5 s, or 30 frames, and one of them was already run above, which leaves 29.
    EXPECT_NEAR(FramesUntil(rt, [&] { return !withClip->activeSelf(); }), 29, 1);

    for (int i = 0; i < 20; ++i) {  // each showing picks again
        withClip->SetActive(true);
        const Vector3 s = withClip->transform().localScale;
        EXPECT_TRUE(s.x >= 0.5f && s.x <= 1 && s.y >= 0.5f && s.y <= 1) << s.x << "," << s.y;
        EXPECT_FLOAT_EQ(s.z, 3);
        const SpritePtr& shown = withClip->GetComponent<SpriteRenderer>()->sprite;
        EXPECT_TRUE(shown == sprites[0] || shown == sprites[1]);
        withClip->SetActive(false);
    }
}

TEST(AutoDisableParticleSystemHelper, HidesOrDestroysOnceTheBurstIsOver) {
    Runtime rt;
    auto burst = [&](const char* name, bool onlyDeactivate, bool withSystem) {
        GameObject* obj = GameObject::Create(name);
        if (withSystem) {
            auto* ps = obj->AddComponent<ParticleSystem>();
            ps->main.loop = false;
            ps->main.duration = 0.3f;
            ps->main.startLifetime = 0.4f;  // the last particles die by 0.7 s
        }
        obj->AddComponent<AutoDisableParticleSystemHelper>()->OnlyDeactivate = onlyDeactivate;
        // A Ref turns false once its object is destroyed, so the test can ask about the object
        // afterwards; a raw pointer would dangle.
        return Ref<GameObject>(obj);
    };
    Ref<GameObject> hidden = burst("hide", true, true);
    Ref<GameObject> destroyed = burst("destroy", false, true);
    Ref<GameObject> nothing = burst("nothing", true, false);
    // 31 frames are about 0.52 s and 61 are about 1.02 s, each just past a check. The particles
    // end at 0.7 s, between the two, so the second check is the first that may act.
    rt.RunFrames(31);  // first check at 0.5 s: still alive
    EXPECT_TRUE(hidden->activeSelf());
    rt.RunFrames(30);  // second check at 1 s
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(destroyed);
    // With no particle system to wait for, the object is neither hidden nor destroyed.
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->activeSelf());
}

TEST(SimpleAnimation, CyclesItsFramesAndCarriesOnAfterBeingShownAgain) {
    Runtime rt;
    GameObject* obj = GameObject::Create("torch");
    auto* anim = obj->AddComponent<SimpleAnimation>();
    anim->ownerSpriteRenderer = obj->AddComponent<SpriteRenderer>();
    for (const char* n : {"0", "1", "2"}) anim->spriters.push_back(Sprite::Make(n, {1, 1}));
    std::string shown;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            rt.RunFrames(1);
            const SpritePtr& s = anim->ownerSpriteRenderer->sprite;
            // Records a sprite only when it changes. Names are one character long, so comparing
            // the last character logged with the first of the name is enough.
            if (s && (shown.empty() || shown.back() != s->name[0])) shown += s->name;
        }
    };
    watch(30);  // first frame within 0.1 s, then one every 0.1 s
    // The fourth entry is what shows the wrap from the last sprite back to the first.
    EXPECT_EQ(shown.substr(0, 4), "0120");
    obj->SetActive(false);
    obj->SetActive(true);
    const size_t before = shown.size();
    watch(30);
    // At least two further changes are required, so a single leftover step would not pass for a
    // running cycle.
    EXPECT_GT(shown.size(), before + 1);
}

TEST(Spinners, RotateAroundStepsPerFrameAutoRotatePerSecond) {
    Runtime rt;
    auto* clk = GameObject::Create("clk")->AddComponent<RotateAround>();
    auto* cclk = GameObject::Create("cclk")->AddComponent<RotateAround>();
    cclk->rotateType = RotateAround::RotateType::CClk;
    cclk->speed = -2;  // only the magnitude counts
    auto* spin = GameObject::Create("spin")->AddComponent<Auto_Rotate>();
    rt.RunFrames(10);
    // Ten frames are a sixth of a second. clk turns by -0.5 a frame and reaches -5, cclk turns by
    // 2 a frame the other way and reaches 20, and spin, at -400 a second, reaches about -66.7.
    EXPECT_FLOAT_EQ(clk->transform()->localEulerAngles.z, -5);
    EXPECT_FLOAT_EQ(cclk->transform()->localEulerAngles.z, 20);
    EXPECT_NEAR(spin->transform()->localEulerAngles.z, -400.0f / 6, 1e-3);

    // The same sixth of a second at 120 frames per second: twice the turn for RotateAround.
    for (int i = 0; i < 20; ++i) rt.Frame(1.0 / 120);
    // Twenty more steps of -0.5 take clk from -5 to -15, while spin adds the same -66.7 as before
    // because the time that passed is the same.
    EXPECT_FLOAT_EQ(clk->transform()->localEulerAngles.z, -15);
    EXPECT_NEAR(spin->transform()->localEulerAngles.z, -800.0f / 6, 1e-2);

    clk->gameObject()->SendMessage("IOnStopMovingOn");
    rt.RunFrames(5);
    EXPECT_FLOAT_EQ(clk->transform()->localEulerAngles.z, -15);
    clk->gameObject()->SendMessage("IOnStopMovingOff");
    rt.RunFrames(2);
    // Turning resumes from where it stopped: two steps give -16, and the five halted frames are
    // not made up.
    EXPECT_FLOAT_EQ(clk->transform()->localEulerAngles.z, -16);
}

TEST(BackGroundControllerX, LayersScrollByThemselvesOrWithTheCamera) {
    Runtime rt;
    GameObject* camObj = GameObject::Create("cam");
    camObj->tag = "MainCamera";
    camObj->transform().localPosition = {4, 0, -10};
    camObj->AddComponent<Camera>();
    auto layer = [](const char* name) { return GameObject::Create(name)->AddComponent<SpriteRenderer>(); };
    auto* bg = GameObject::Create("bg")->AddComponent<BackGroundControllerX>();
    bg->Background = layer("back");
    bg->Midground = layer("mid");  // no foreground layer
    bg->autoScrolling = false;
    rt.RunFrames(1);
    // The camera's x in the first frame becomes the zero point, so scrolling depends on how far
    // the camera moves and not on where it starts.
    EXPECT_FLOAT_EQ(bg->startPosX, 4);

    camObj->transform().localPosition.x = 6.5f;
    rt.RunFrames(2);
    // The camera moved 6.5 - 4 = 2.5. The back layer follows at 0.1 of that, 0.25, and the middle
    // one at 0.2, 0.5; moving the camera back returns both to 0.
    EXPECT_FLOAT_EQ(bg->Background->material->textureOffset.x, 0.25f);
    EXPECT_FLOAT_EQ(bg->Midground->material->textureOffset.x, 0.5f);
    camObj->transform().localPosition.x = 4;
    rt.RunFrames(2);
    EXPECT_FLOAT_EQ(bg->Background->material->textureOffset.x, 0);
    EXPECT_FLOAT_EQ(bg->Midground->material->textureOffset.x, 0);

    // By itself, on physics steps: 50 steps in one second of frames.
    bg->autoScrolling = true;
    bg->autoScrollingSpeed = 2;
    bg->x = 0;
    rt.RunFrames(60);
    // Each of the 50 steps lasts 0.02 s, so at speed 2 the sum is 50 x 0.04 = 2.
    EXPECT_NEAR(bg->x, 2, 1e-3);
    // The offset stays within one texture width, hence the remainder: 2 x 0.2 = 0.4.
    EXPECT_NEAR(bg->Midground->material->textureOffset.x, std::fmod(2 * 0.2f, 1), 1e-3);
    bg->timeBase = BackGroundControllerX::Follow::Update;
    rt.SetTimeScale(0.5f);
    rt.RunFrames(60);
    // At half time scale 60 frames give 0.5 s of game time, which adds 2 x 0.5 = 1 to the 2
    // already there.
    EXPECT_NEAR(bg->x, 3, 1e-3);
}

TEST(FixedWidthCamera, KeepsTheVisibleWidth) {
    // The size is 9 divided by the aspect: 1280 / 720 is 1.778 and gives 5.0625, a square gives 9,
    // and 2400 / 1080 is 2.222 and gives 4.05.
    const struct { int w, h; float size; } cases[] = {{1280, 720, 5.0625f}, {1000, 1000, 9}, {2400, 1080, 4.05f}};
    for (auto c : cases) {
        Runtime rt;
        rt.app().screenWidth = c.w;
        rt.app().screenHeight = c.h;
        GameObject* obj = GameObject::Create("cam");
        auto* fixed = obj->AddComponent<FixedWidthCamera>();
        fixed->myCamera = obj->AddComponent<Camera>();
        rt.RunFrames(1);
        EXPECT_FLOAT_EQ(fixed->myCamera->orthographicSize, c.size) << c.w << "x" << c.h;
        EXPECT_NEAR(fixed->myCamera->orthographicSize * fixed->myCamera->aspect(), 9, 1e-4);
    }
}

TEST(BezierCollider2D, PointsRunFromFirstToSecond) {
    Runtime rt;
    auto* curve = GameObject::Create("curve")->AddComponent<BezierCollider2D>();
    curve->firstPoint = {0, 0};
    curve->secondPoint = {4, 0};
    curve->handlerFirstPoint = {0, 4};
    curve->handlerSecondPoint = {4, 4};
    EXPECT_EQ(curve->calculate2DPoints(), (std::vector<Vector2>{{0, 0}, {4, 0}}));
    curve->pointsQuantity = 4;
    const std::vector<Vector2> points = curve->calculate2DPoints();
    // The quantity counts the pieces, so 4 pieces have 5 points, at t = 0, 0.25, 0.5, 0.75 and 1.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), (Vector2{0, 0}));
    EXPECT_EQ(points.back(), (Vector2{4, 0}));
    // At t = 0.5 a cubic curve weighs its points 1/8, 3/8, 3/8, 1/8, so x = 3/8 x 4 + 1/8 x 4 = 2.
    EXPECT_FLOAT_EQ(points[2].x, 2);
    EXPECT_FLOAT_EQ(points[2].y, 3);  // the top of a symmetric arch: 3/4 of the handles' height
    EXPECT_FLOAT_EQ(points[1].y, points[3].y);
}

TEST(RigEffectAnimation, PlaysOnceEachShowingThenHides) {
    Runtime rt;
    auto data = SkeletonData::Make();
    // The clip runs 0.6 s, longer than the 0.5 s disableTime, so hiding after 30 frames shows that
    // the time decides and not the end of the clip.
    data->AddBone({"root", "", {0, 0}, 0, {1, 1}, 0, ""}).AddAnimation(AnimationClip::Make("Fx3", 0.6f));
    GameObject* fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto* skel = fx->AddComponent<Skeleton>();
    skel->SetSkeletonData(data);
    fx->AddComponent<RigEffectAnimation>()->disableTime = 0.5f;
    for (int showing = 0; showing < 2; ++showing) {
        fx->SetActive(true);
        // Read before any frame runs: activation itself has to start the animation, in the second
        // showing as in the first.
        TrackEntryPtr e = skel->GetCurrent(0);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->animation->name, "Fx3");
        EXPECT_FALSE(e->loop);
        EXPECT_NEAR(FramesUntil(rt, [&] { return !fx->activeSelf(); }), 30, 1);
    }
}

}  // namespace
