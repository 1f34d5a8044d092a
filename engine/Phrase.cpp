/*
 * Picks the Portuguese text on a Portuguese system and the English otherwise.
 */
#include "engine/Phrase.h"

#include "engine/Application.h"

namespace bowhold {

std::string Say(const Phrase& phrase) {
    return Application::systemLanguage() == SystemLanguage::Portuguese ? phrase.pt : phrase.en;
}

}  // namespace bowhold
