/*
 * Gates onClick on AcceptsPointer, for direct Click calls too.
 */
#include "engine/ui/Button.h"

namespace bowhold {

bool Button::Click() {
    if (!AcceptsPointer()) return false;
    return onClick.Invoke();
}

}  // namespace bowhold
