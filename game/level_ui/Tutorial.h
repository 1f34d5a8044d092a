#pragma once
// The tutorial card of the early levels: for a player who has not passed level 7 it appears some
// seconds into the level and holds the game still until the player dismisses it; later players
// get only the impulse button it would have shown.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class CanvasGroup;
class Text;

class Tutorial : public Behaviour {
public:
    static constexpr int kShownUpToLevelPass = 7;

    Ref<CanvasGroup> canvasG;
    Ref<Text> textTutorial;
    Ref<GameObject> objTutorial;  // the card
    float timeDelay = 12;         // seconds of game time
    Ref<GameObject> objButtonImpulse;

    void Awake() override;
    void Start() override;
    void ShowTutorial();
    // The card's own button: puts the card away and lets the game run again.
    void HideTutorial();
};

}  // namespace bowhold
