#pragma once
// The story finale's button on the map's last page: open once every story level is passed,
// marked once the finale is won, and it starts the finale like a level button.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class Button;

class FinaleButton : public Behaviour {
public:
    int level = 201;
    Ref<Button> myButton;
    Ref<GameObject> imgLock, imgOpen, imgPass;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void InitLevel();
    void Play();
};

}  // namespace bowhold
