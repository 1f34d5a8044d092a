#pragma once
// The shop's two floating notices: the coins a watched video granted, and "not enough coins".
// Each is raised by a flag in the store ("isRewardedVideo", "isMyShowNotEnough") that it clears
// the frame it shows the notice, so each press or reward floats one notice.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class Animator;
class Text;

class GCTextRewarded : public Behaviour {
public:
    Ref<GameObject> objRewarded;
    Ref<Animator> animTextRewarded;
    Ref<Text> textRewarded;
    Ref<GameObject> objNotEnoughCoin;
    Ref<Animator> animTextNotEnoughCoin;

    void Update() override;

    // What the reward notice reads: the coins a video grants ("+500" by default).
    static std::string RewardText();
};

}  // namespace bowhold
