/*
 * Checks which camera counts as the main one, how points map between world and screen, and how a
 * sprite's two tints combine. Each test starts its own Runtime before creating any objects, and
 * cameras come from a helper that places and tags them. Positions are compared axis by axis with a
 * small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace bowhold;

namespace {

Camera* MakeCamera(const char* name, Vector3 at, const char* tag = "Untagged") {
    GameObject* obj = GameObject::Create(name);
    obj->tag = tag;
    obj->transform().localPosition = at;
    return obj->AddComponent<Camera>();
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(RenderCamera, MainIsTheTaggedEnabledCameraElseTheFirst) {
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("a", {});
    Camera* tagged = MakeCamera("b", {}, "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // Disabling the component and deactivating its object each take a camera out of the choice, so
    // the result falls from tagged to first to null.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(RenderCamera, OrthographicProjectionMapsTheViewOntoTheScreen) {
    Runtime rt;
    Camera* cam = MakeCamera("cam", {2, 1, -10});
    EXPECT_EQ(cam->pixelWidth(), 1280);
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
    // Half the view is 5 units high, so it is 5 * 1280 / 720, about 8.89, wide. Screen z is the
    // depth from the camera: 3 - (-10) = 13 for the last point.
    const float halfWidth = 5 * cam->aspect();
    ExpectNear(cam->WorldToScreenPoint({2, 1, 0}), {640, 360, 10}, "centre");
    ExpectNear(cam->WorldToScreenPoint({2 - halfWidth, 1 - 5, 0}), {0, 0, 10}, "bottom-left");
    ExpectNear(cam->WorldToScreenPoint({2 + halfWidth, 1 + 5, 3}), {1280, 720, 13}, "top-right");
    rt.app().screenWidth = 1000;
    rt.app().screenHeight = 1000;
    // With aspect 1 the half width is also 8, so a point 8 units right of centre lands on x =
    // 1000.
    cam->orthographicSize = 8;
    ExpectNear(cam->WorldToScreenPoint({2 + 8, 1, 0}), {1000, 500, 10}, "square screen");
}

TEST(RenderCamera, WorldAndScreenRoundTrip) {
    Runtime rt;
    Camera* cam = MakeCamera("cam", {-3, 4, -10});
    cam->orthographicSize = 7.5f;
    const Vector3 points[] = {{0, 0, 0}, {-12.5f, 9, 0}, {20, -3, 5}};
    for (bool ortho : {true, false}) {
        cam->orthographic = ortho;
        for (Vector3 p : points) {
            // The z of s carries the depth, which the way back needs to recover p.
            const Vector3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p, ortho ? "orthographic" : "perspective");
        }
    }
    // A screen point at distance 10 lands on the z = 0 plane the game plays on.
    cam->orthographic = true;
    ExpectNear(cam->ScreenToWorldPoint({640, 360, 10}), {-3, 4, 0}, "plane");
}

TEST(RenderData, EachRendererHasItsOwnMaterialAndTintsBoth) {
    Runtime rt;
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    ASSERT_NE(a->material, b->material);
    a->material->textureOffset = {0.5f, 0};
    EXPECT_EQ(b->material->textureOffset, Vector2{});
    a->color = {1, 0.5f, 1, 0.5f};
    a->material->color = {0.5f, 1, 1, 1};
    // The tints multiply per channel: red is 1 * 0.5, green 0.5 * 1 and alpha 0.5 * 1.
    EXPECT_EQ(a->FinalColor(), (Color{0.5f, 0.5f, 1, 0.5f}));
}

}  // namespace
