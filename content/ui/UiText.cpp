#include "content/ui/UiText.h"

#include "engine/Application.h"

namespace bowhold::content {

std::string Say(const Phrase& phrase) {
    return Application::systemLanguage() == SystemLanguage::Portuguese ? phrase.pt : phrase.en;
}

}  // namespace bowhold::content
