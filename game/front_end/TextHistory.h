#pragma once
// The first-run story panel: types the two paragraphs of the back-story letter by letter, one
// character a frame, then turns its button into a green PLAY. The button works at any time; once
// pressed the story counts as read and the panel never shows again.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Animator;
class Button;
class Text;

class TextHistory : public Behaviour {
public:
    Ref<Text> textHistory1, textHistory2;
    std::string story1, story2;
    bool isRecursive = true;
    Ref<GameObject> objMenu;
    Ref<Text> textButton;
    Ref<Button> buttonPlay;
    SpritePtr spriteButtonGreen;
    Ref<Animator> animButton;
    RoutineHandle myPlayText;

    // The paragraphs in both languages; the scene sets them.
    std::string storyEnglish1, storyEnglish2, storyPortuguese1, storyPortuguese2;

    void Awake() override;
    void Start() override;
    void StartGame();

private:
    Routine PlayText(Ref<Text> text, std::string story);
    void Finish();
};

}  // namespace bowhold
