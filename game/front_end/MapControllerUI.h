#pragma once
// The story map: a strip of pages, one per world, turned by swipes or the arrow buttons with a
// short black fade, a row of dots showing the page, and snow instead of spirits on the winter
// worlds. It opens on the world the store names ("currentWord"), or on the last page after the
// story was finished from a level.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Image;
class ParticleSystem;
class RectTransform;

class MapControllerUI : public Behaviour {
public:
    Ref<RectTransform> BlockLevel;
    int howManyBlocks = 3;
    float step = 720;  // canvas units from one page to the next
    std::vector<Ref<Image>> Dots;
    float newPosX = 0;
    int currentPos = 0;
    Ref<ParticleSystem> particleSpirits, particleSnow;
    float minSwipeLength = 25;  // screen pixels
    Vector2 currentSwipe, firstClickPos, secondClickPos;
    bool allowPressButton = true;
    Ref<GameObject> objMapDialog;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Next();
    void Pre();
    void SetCurrentWorld(int world);
    void SetMapPosition();
    void SetDots();
    void EnableParticleWorlds(int world);
    void OpenUnlockWorld(bool open);

private:
    void SetCurrentMap();
    void DetectSwipe();
    Routine TurnCo(bool forward);
    bool pressSeen_ = false;
};

}  // namespace bowhold
