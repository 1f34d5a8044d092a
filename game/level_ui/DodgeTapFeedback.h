#pragma once
// What the dodge game shows for a tap: a ring that opens and fades where the finger landed, since
// every tap turns every enemy around; and its timer, which turns red for the last ten seconds.
// Only while the dodge game runs ("isMinigameDodge" = 1, the game not paused and not ended).

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class SpriteRenderer;

class DodgeTapFeedback : public Behaviour {
public:
    Ref<SpriteRenderer> ring;  // a world sprite, hidden between taps
    float ringSeconds = 0.35f;
    float ringFrom = 0.4f, ringTo = 1.6f;  // scale at the tap and when it has faded
    float warnBelow = 10;                   // seconds left when the timer turns red
    Color timerColor = Color::white(), timerWarnColor{1, 0.4f, 0.35f, 1};

    void Awake() override;
    void Update() override;

    // The ring's age in seconds since the last tap; negative while none shows.
    float ringAge() const { return age_; }

private:
    void ShowRing(Vector2 screenPoint);
    void AgeRing();
    void TintTimer();

    float age_ = -1;
};

}  // namespace bowhold
