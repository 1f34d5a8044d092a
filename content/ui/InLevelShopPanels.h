#pragma once
// The potions panel and the two in-level shops (the armoury and the magic panel) of a level scene,
// on the help canvas, wired into the shop behaviour and the in-level menu.

namespace bowhold {
class GameObject;
class InLevelShop;
class MenuManager;
}  // namespace bowhold

namespace bowhold::content {

void BuildInLevelShopPanels(GameObject* canvas, MenuManager& menu, InLevelShop& shop);

}  // namespace bowhold::content
