#pragma once
// One level button of the story map: locked, open (the next level to play) or passed with its
// stars, read from the store at start and again whenever the developer codes change the progress.
// A press starts the level through the home scene's loading panel, once.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class Button;
class Text;

class Level : public Behaviour {
public:
    std::string levelSceneName;
    int world = 1;
    int level = 1;
    bool isUnlock = false;
    Ref<Text> numberTxt;
    Ref<GameObject> imgLock, imgOpen, imgPass;
    Ref<Button> myButton;
    Ref<GameObject> starGroup, star1, star2, star3;
    Ref<GameObject> objParticle1, objParticle2;
    int worldComimgSoon = 8;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void InitLevel();
    void Play();
    void Play(const std::string& sceneName);
};

}  // namespace bowhold
