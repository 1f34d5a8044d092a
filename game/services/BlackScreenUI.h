#pragma once
// The one full-screen black fade, used around scene and panel changes.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class CanvasGroup;
class Image;

class BlackScreenUI : public Behaviour {
public:
    static BlackScreenUI* instance;

    Ref<CanvasGroup> canvas;  // the group whose alpha is faded
    Ref<Image> image;         // full-screen image that gets the fade colour

    void Awake() override;
    void OnDestroy() override;

    // Fades in from clear; the fade is started, not awaited.
    void Show(float seconds);
    void Show(float seconds, Color color);
    // Fades out from opaque.
    void Hide(float seconds);
};

}  // namespace bowhold
