/*
 * Show and Hide set the starting alpha at once, then leave the rest to a fade coroutine; without a
 * canvas they do nothing. Hide keeps whatever colour the last Show set.
 */
#include "game/services/BlackScreenUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/MMFade.h"

namespace bowhold {

BlackScreenUI* BlackScreenUI::instance = nullptr;

void BlackScreenUI::Awake() { instance = this; }

void BlackScreenUI::OnDestroy() {
    // A later Awake may have taken the pointer over, so only its current holder clears it.
    if (instance == this) instance = nullptr;
}

void BlackScreenUI::Show(float seconds) { Show(seconds, Color::black()); }

void BlackScreenUI::Show(float seconds, Color color) {
    if (!canvas) return;
    if (image) image->color = color;
    canvas->alpha = 0;
    StartRoutine(MMFade::FadeCanvasGroup(canvas, seconds, 1));
}

void BlackScreenUI::Hide(float seconds) {
    if (!canvas) return;
    canvas->alpha = 1;
    StartRoutine(MMFade::FadeCanvasGroup(canvas, seconds, 0));
}

}  // namespace bowhold
