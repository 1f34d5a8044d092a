#pragma once
// A boss's arrival and fight on the HUD: when a boss walks (or flies) onto the screen its name
// comes up as a banner for a moment, and a wide bar at the top shows its health until it dies.
// With several bosses alive the bar follows the first that arrived, then the next.

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class Enemy;
class Image;
class Text;

class BossHealthBar : public Behaviour {
public:
    Ref<GameObject> objBar;  // hidden while no boss is on screen
    Ref<Image> imageFill;    // filled horizontally with the health fraction
    Ref<Text> textName, textHealth;
    Ref<GameObject> objBanner;
    Ref<Text> textBanner;
    float bannerSeconds = 2.5f;  // game time
    float arriveX = 9.5f;        // world x of the screen's right edge, with half a body's grace
    // Shown titles by template name; a boss without one shows its template's name.
    std::vector<std::pair<std::string, std::string>> titles;

    void Awake() override;
    void Update() override;

    std::string TitleOf(const std::string& objectName) const;
    static bool IsBoss(const std::string& objectName);

private:
    Enemy* FindArrivedBoss() const;
    void Track(Enemy* boss);
    Ref<GameObject> tracked_;
    std::vector<int> announced_;  // object ids whose banner has been shown
    float bannerLeft_ = 0;
};

}  // namespace bowhold
