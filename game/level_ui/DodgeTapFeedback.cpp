/*
 * Each frame tints the timer, starts the ring on a tap and then ages it, so a new ring gets its
 * scale and alpha in the frame of its tap. The steps share age_: ShowRing sets it to 0, and
 * AgeRing advances it and puts it back to -1 when the ring has faded.
 */
#include "game/level_ui/DodgeTapFeedback.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold {

namespace {

bool DodgeRunning() {
    // A time scale below 1 refuses taps, while a sped-up game still accepts them.
    return PlayerPrefs::GetInt("isMinigameDodge", 0) == 1 && PlayerPrefs::GetInt("isGameEnd", 0) == 0 &&
           Time::timeScale() >= 1;
}

}  // namespace

void DodgeTapFeedback::Awake() {
    if (SpriteRenderer* r = ring.get()) r->gameObject()->SetActive(false);
}

void DodgeTapFeedback::Update() {
    TintTimer();
    if (DodgeRunning() && Input::GetMouseButtonDown(0)) ShowRing(Input::mousePosition());
    AgeRing();
}

void DodgeTapFeedback::ShowRing(Vector2 screenPoint) {
    SpriteRenderer* r = ring.get();
    const Camera* camera = Camera::main();
    if (!r || !camera) return;
    const Vector3 at = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    r->transform()->localPosition = {at.x, at.y, 0};
    r->gameObject()->SetActive(true);
    age_ = 0;
}

void DodgeTapFeedback::AgeRing() {
    SpriteRenderer* r = ring.get();
    if (!r || age_ < 0) return;
    // Unscaled time keeps the ring's pace the same at any game speed, and lets it finish during a
    // pause.
    age_ += Time::unscaledDeltaTime();
    // With the default values, an age of 0.175 gives t = 0.5, so scale 1.0 and alpha 0.5.
    const float t = Mathf::Clamp01(age_ / ringSeconds);
    const float scale = Mathf::Lerp(ringFrom, ringTo, t);
    r->transform()->localScale = {scale, scale, 1};
    r->color.a = 1 - t;
    if (t >= 1) {
        r->gameObject()->SetActive(false);
        age_ = -1;
    }
}

void DodgeTapFeedback::TintTimer() {
    const MenuManager* menu = MenuManager::Instance;
    Text* text = menu ? menu->textTime.get() : nullptr;
    if (!text || PlayerPrefs::GetInt("isMinigameDodge", 0) != 1) return;
    text->color = menu->myTimer <= warnBelow ? timerWarnColor : timerColor;
}

}  // namespace bowhold
