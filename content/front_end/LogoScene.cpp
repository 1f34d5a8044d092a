/*
 * Puts up the splash picture and a FlashScene component that is told which scene comes next and
 * how long to wait.
 */
#include "content/front_end/LogoScene.h"

#include "content/front_end/FrontEndText.h"
#include "content/front_end/FrontEndWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/FlashScene.h"

namespace bowhold::content {

void BuildLogoScene() {
    GameObject* canvas = GameObject::Create("LogoCanvas");
    canvas->AddComponent<Canvas>();
    MakeFill("Sky", canvas)->AddComponent<Image>()->color = {0.09f, 0.12f, 0.24f, 1};
    // Shares the emblem's centre and is made before it, so the larger light lies behind and shows
    // around it.
    MakeImage("Glow", canvas, {kCentre, {0, 90}, {620, 620}}, "front.halo", {0.45f, 0.55f, 1, 0.3f});
    MakeImage("Emblem", canvas, {kCentre, {0, 90}, {260, 260}}, "front.emblem", Color::white());
    MakeLabel("Title", canvas, {kCentre, {0, -100}, {900, 110}}, "BOWHOLD", 96, kGold);
    MakeLabel("Tagline", canvas, {kCentre, {0, -175}, {900, 50}}, Say(front::kTagline), 30);
    auto* splash = GameObject::Create("FlashScene")->AddComponent<FlashScene>();
    // Set after the component is added, so its constructor cannot see these values.
    splash->sceneLoad = "Menu";
    splash->delay = 2;
}

}  // namespace bowhold::content
