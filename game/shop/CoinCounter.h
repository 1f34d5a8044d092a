#pragma once
// Shows the saved coins on its text, kept up to date every frame while shown.

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class Text;

class CoinCounter : public Behaviour {
public:
    Ref<Text> text;  // this object's Text when unset

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    int shown_ = -1;
};

}  // namespace bowhold
