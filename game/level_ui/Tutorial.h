#pragma once
// The tutorial card of the early levels: for a player who has not passed level 7 it appears some
// seconds into the level and holds the game still until the player dismisses it; later players
// get only the impulse button it would have shown.

#include <vector>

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
    // Panels the card never opens over (the arrow items, the shops, other tutorials): while one is
    // shown the card waits for it to go.
    std::vector<Ref<GameObject>> objOtherPanels;
    static constexpr float kRetrySeconds = 0.5f;  // game time

    void Awake() override;
    void Start() override;
    void ShowTutorial();
    // The card's own button: puts the card away and lets the game run again.
    void HideTutorial();
};

}  // namespace bowhold
