/*
 * Checks the system language once at start; any language but Portuguese gets the English texts,
 * and an unset label is skipped.
 */
#include "game/front_end/LanguageController.h"

#include "engine/Application.h"
#include "engine/ui/Text.h"

namespace bowhold {

void LanguageController::Start() {
    const bool pt = Application::systemLanguage() == SystemLanguage::Portuguese;
    if (Text* t = text1.get()) t->text = pt ? PTtext1 : ENtext1;
    if (Text* t = text2.get()) t->text = pt ? PTtext2 : ENtext2;
}

}  // namespace bowhold
