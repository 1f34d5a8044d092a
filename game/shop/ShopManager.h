#pragma once
// One shop panel: its three tab pages (0 upgrades, 1 specials and epic weapons, 2 arrow items),
// the tab headers that show which is open, a horizontal swipe that turns the pages round, and the
// free-coins entries, which only a phone (with rewarded videos) acts on.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Image;

class ShopManager : public Behaviour {
public:
    std::vector<Ref<GameObject>> shopPanels;  // in tab order
    SpritePtr buttonActiveImage, buttonInActiveImage;
    Ref<Image> upgradeBut, specialBut, boostBut;
    bool isAndroidDevice = false;
    float minSwipeLength = 50;  // screen pixels
    Vector2 currentSwipe, firstClickPos, secondClickPos;
    int indexPanels = 0;
    Ref<GameObject> objShop1;  // shown again when the get-coins page closes

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // A tab header pressed, with its page.
    void SwichPanel(GameObject* obj);
    // Shows the page indexPanels.
    void SwichPanel();
    void ActivePanel(GameObject* obj);
    void ActivePanel();
    void SetActiveBut(int i);
    void OpenGetCoin(GameObject* obj);
    void CloseGetCoin(GameObject* obj);
    void MyGetFreeCoin();

private:
    void HideAllPages();
    void Click() const;
    void Swipe();
    bool pressSeen_ = false;  // the press of the swipe in progress began while the shop was shown
};

}  // namespace bowhold
