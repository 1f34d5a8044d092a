#pragma once
// Fills two labels with their Portuguese or English wording, by the system language.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class Text;

class LanguageController : public Behaviour {
public:
    std::string PTtext1, PTtext2, ENtext1, ENtext2;
    Ref<Text> text1, text2;

    void Start() override;
};

}  // namespace bowhold
