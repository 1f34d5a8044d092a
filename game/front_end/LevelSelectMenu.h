#pragma once
// The home scene "Menu" while the full front end is still to come: the story levels as buttons in
// a scroll view, each locked, open (the next to play) or passed with its stars, read from the
// store; a click starts the level through the loading panel. It also carries the sound and music
// switches, and clears the mode flags as the home scene does, so a level started here is a
// story run.

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {
class Button;
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace bowhold

namespace bowhold {

class LevelSelectMenu : public Behaviour {
public:
    enum class Mark { Locked, Open, Passed };
    struct LevelState {
        Mark mark = Mark::Locked;
        int stars = 0;  // shown on passed story levels only
    };

    struct LevelButton {
        int level = 0;
        Ref<Button> button;
        Ref<GameObject> imgLock, imgOpen, imgPass;
        std::array<Ref<GameObject>, 3> stars;
    };

    // The story finale and the final mode, after the last story level.
    static constexpr int kFinaleLevel = 201;
    static constexpr int kFinalModeLevel = 202;

    std::vector<LevelButton> levels;
    Ref<ScrollRect> scroll;
    Ref<GameObject> Loading;
    Ref<Slider> slider;
    Ref<Text> progressText;
    Ref<Image> soundImage, musicImage;
    SpritePtr soundImageOn, soundImageOff, musicImageOn, musicImageOff;

    // What the store says of a level: the story levels open one after another, the finale once the
    // story is done and the final mode once the finale is won.
    static LevelState StateOf(int level);

    void Awake() override;
    void Start() override;

    // Shows every button as the store says.
    void Refresh();
    // GlobalValue::levelPlaying := level, then the level's scene through the loading panel. Once.
    void PlayLevel(int level);
    void TurnSound();
    void TurnMusic();

private:
    void ShowLevel(const LevelButton& entry);
    void ApplySoundSettings();
    void ScrollToNextLevel();
    bool loading_ = false;
};

}  // namespace bowhold
