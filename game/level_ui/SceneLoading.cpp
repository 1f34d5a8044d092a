#include "game/level_ui/SceneLoading.h"

#include <cmath>
#include <memory>

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace bowhold::SceneLoading {

namespace {

constexpr float kReadyProgress = 0.9f;

void ShowProgress(float progress, const Ref<Slider>& bar, const Ref<Text>& label) {
    const float value = BarValue(progress);
    if (Slider* s = bar.get()) s->SetValue(value);
    if (Text* t = label.get()) t->text = Percent(value);
}

}  // namespace

float BarValue(float progress) {
    if (!(progress > 0)) return 0;
    return std::min(progress / kReadyProgress, 1.0f);
}

std::string Percent(float barValue) {
    const float clamped = barValue > 0 ? std::min(barValue, 1.0f) : 0.0f;
    // A hair over the value, so 0.29 of float rounding still reads 29%.
    return std::to_string(static_cast<int>(std::floor(clamped * 100 + 1e-3f))) + "%";
}

Routine LoadCo(std::string scene, Ref<GameObject> panel, Ref<Slider> bar, Ref<Text> label) {
    if (!Runtime::Current().HasScene(scene)) co_return;
    if (GameObject* p = panel.get()) p->SetActive(true);
    ShowProgress(0, bar, label);
    // The frame under way is drawn with the panel before the first build step, which may take a while.
    const uint64_t shownAt = Time::frameCount();
    co_await WaitUntil([shownAt] { return Time::frameCount() > shownAt; });
    const std::shared_ptr<AsyncOperation> op = Runtime::Current().LoadSceneAsync(scene);
    if (!op) {
        if (GameObject* p = panel.get()) p->SetActive(false);
        co_return;
    }
    while (!op->isDone()) {
        ShowProgress(op->progress(), bar, label);
        co_await NextFrame();
    }
}

}  // namespace bowhold::SceneLoading
