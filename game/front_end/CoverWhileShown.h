#pragma once
// A full-screen panel that hides what it covers while it is shown, so a software renderer does
// not fill the screen again for pictures no one can see. Only what it hid comes back.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class CoverWhileShown : public Behaviour {
public:
    std::vector<Ref<GameObject>> covered;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<GameObject>> hidden_;
};

}  // namespace bowhold
