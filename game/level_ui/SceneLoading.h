#pragma once
// The loading panel's side of a background scene load, shared by every screen that has one: the
// bar and the percentage follow the load, whose progress reaches 0.9 once the scene is ready, so
// the bar reads full from there.

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Slider;
class Text;

namespace SceneLoading {

// clamp(progress / 0.9, 0, 1)
float BarValue(float progress);
// The whole part of barValue x 100 followed by "%".
std::string Percent(float barValue);

// Shows `panel` at 0%, lets it be drawn once, then loads `scene` in the background and keeps `bar`
// and `label` up to date every frame until the scene replaces the current one. Run it as a
// routine of the screen's behaviour. An unknown scene never shows the panel, so the screen stays
// usable.
Routine LoadCo(std::string scene, Ref<GameObject> panel, Ref<Slider> bar, Ref<Text> label);

}  // namespace SceneLoading
}  // namespace bowhold
