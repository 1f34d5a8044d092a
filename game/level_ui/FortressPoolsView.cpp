/*
 * Draws the pool that the main health bar is not showing, choosing it each frame by
 * MenuManager::isRealLife(). The shown fields remember what was last drawn, so labels and fill are
 * rewritten only on a change.
 */
#include "game/level_ui/FortressPoolsView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/UI_UI.h"

namespace bowhold {

void FortressPoolsView::LateUpdate() {
    const TheFortrest* fortress = TheFortrest::Instance;
    const MenuManager* menu = MenuManager::Instance;
    if (!fortress || !menu) return;
    const bool real = menu->isRealLife();
    if (static_cast<int>(real) != shownRealLife_) {
        shownRealLife_ = real;
        if (Text* t = caption.get()) t->text = Say(real ? realCaption : grayCaption);
        if (Image* fill = otherFill.get()) fill->color = real ? grayColor : realColor;
        // Forces a redraw after a switch: if both pools stood at 100/100, the comparison below
        // would otherwise leave the old pool's name beside the numbers.
        shownCurrent_ = shownMax_ = -1;
    }
    const float current = real ? fortress->currentLifeGray : fortress->currentHealth;
    const float max = real ? fortress->maxLifeGray : fortress->maxHealth;
    if (current == shownCurrent_ && max == shownMax_) return;
    shownCurrent_ = current;
    shownMax_ = max;
    // A pool without a maximum shows an empty bar instead of dividing by zero.
    if (Image* fill = otherFill.get()) fill->SetFillAmount(max > 0 ? current / max : 0);
    if (Text* t = otherNumbers.get())
        t->text = Say(real ? grayCaption : realCaption) + " " + UI_UI::FormatHealth(current < 0 ? 0 : current) + "/" +
                  UI_UI::FormatHealth(max);
}

}  // namespace bowhold
