#include "game/shop/Upgrade_Longshoot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/services/GameMode.h"

namespace bowhold {

// The price comes from GameMode like every other card's: left at its default, a level of long
// shot would cost one coin.
void Upgrade_Longshoot::Start() {
    const int level = GlobalValue::UpgradeLongShoot();
    shootCurrentUpgrade = level;
    if (GameMode::Instance) coinPrice = GameMode::Instance->upgradeLongShootrice;
    if (level < maxUpgrade) {
        SetDots(level);
        if (GameMode::Instance) ShowPrice();
        return;
    }
    if (Text* coins = coinTxt.get()) coins->text = FullText();
    if (Button* button = upgradeButton.get()) button->interactable = false;
    SetDots(maxUpgrade);
}

}  // namespace bowhold
