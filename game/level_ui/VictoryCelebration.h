#pragma once
// The moment between the last kill and the victory panel: a banner that springs up, confetti
// that bursts from the top and falls, and a star's chime over the game's victory jingle. It also
// writes the coins line the panel shows: what the run won, and whether the level's cap stopped it.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class RectTransform;
class Text;

class VictoryCelebration : public Behaviour {
public:
    Ref<GameObject> banner;                 // scaled from small to full in its first moments
    std::vector<Ref<GameObject>> confetti;  // widgets thrown and dropped by this behaviour
    Ref<Text> textCoinsWon;                 // on the victory panel
    Ref<RectTransform> iconCoinsWon;        // kept right beside the coins line
    std::string coinsFormat = "+%d";        // %d: the coins of the run
    std::string coinCapNote;                // added after the coins when the cap was reached
    float popSeconds = 0.35f;

    void OnEnable() override;
    void Update() override;

    // The coins line for `coins` won under `cap` (0: no cap).
    std::string CoinsLine(int coins, int cap) const;

private:
    struct Piece {
        Vector2 at, velocity;
        float spin = 0;
    };
    std::vector<Piece> pieces_;
    float age_ = 0;
};

}  // namespace bowhold
