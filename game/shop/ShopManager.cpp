/*
 * Turns the shop's pages and keeps the tab headers in step with them. A header press arrives with
 * its page and a swipe works out an index; both end by hiding all pages, showing one and marking
 * its header, with indexPanels as the shared record of the open page. Awake makes the operations
 * callable by name, and Update looks for a finished swipe in each frame.
 */
#include "game/shop/ShopManager.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/SwipeGesture.h"
#include "game/services/GameMode.h"
#include "game/services/SoundManager.h"
#include "game/shop/NotEnoughCoins.h"

namespace bowhold {

void ShopManager::Awake() {
    isAndroidDevice = Application::platform() == RuntimePlatform::Android;
    PlayerPrefs::SetInt("isMyGetFreeCoin", 0);
    PlayerPrefs::SetInt("randomValueFreeCoin", 0);
    Bind("SwichPanel", [this](GameObject* page) { SwichPanel(page); });
    Bind("ActivePanel", [this](GameObject* page) { ActivePanel(page); });
    Bind("OpenGetCoin", [this](GameObject* page) { OpenGetCoin(page); });
    Bind("CloseGetCoin", [this](GameObject* page) { CloseGetCoin(page); });
    Bind("MyGetFreeCoin", [this] { MyGetFreeCoin(); });
}

void ShopManager::Start() {
    HideAllPages();
    if (!shopPanels.empty() && shopPanels[0]) shopPanels[0]->SetActive(true);
    SetActiveBut(0);
}

void ShopManager::Update() { Swipe(); }

// Forgets a press still held when the shop is hidden, so its release cannot turn a page after the
// next opening.
void ShopManager::OnDisable() { pressSeen_ = false; }

void ShopManager::HideAllPages() {
    for (const Ref<GameObject>& page : shopPanels)
        if (page) page->SetActive(false);
}

void ShopManager::Click() const {
    if (SoundManager::Instance) SoundManager::Instance->ClickBut();
}

void ShopManager::SetActiveBut(int i) {
    Image* headers[] = {upgradeBut.get(), specialBut.get(), boostBut.get()};
    for (int k = 0; k < 3; ++k)
        if (headers[k]) headers[k]->sprite = k == i ? buttonActiveImage : buttonInActiveImage;
}

void ShopManager::SwichPanel() {
    // Everything goes off first, so at most one page is on; an index outside the list leaves none
    // on.
    HideAllPages();
    if (indexPanels >= 0 && indexPanels < static_cast<int>(shopPanels.size()) && shopPanels[indexPanels])
        shopPanels[indexPanels]->SetActive(true);
    SetActiveBut(indexPanels);
}

void ShopManager::SwichPanel(GameObject* obj) {
    for (size_t i = 0; i < shopPanels.size(); ++i) {
        GameObject* page = shopPanels[i].get();
        // A null obj is skipped here, since otherwise it would match an empty slot and the next
        // line would call through null.
        if (!obj || page != obj) continue;
        if (!page->activeSelf()) {
            indexPanels = static_cast<int>(i);
            HideAllPages();
            page->SetActive(true);
            SetActiveBut(indexPanels);
        }
        break;
    }
    Click();
}

void ShopManager::ActivePanel(GameObject* obj) { SwichPanel(obj); }

void ShopManager::ActivePanel() { SwichPanel(); }

// Only a press made while the shop was shown starts a swipe: the release of the press that opened
// the shop must not turn its pages.
void ShopManager::Swipe() {
    if (Input::GetMouseButtonDown(0)) {
        firstClickPos = Input::mousePosition();
        pressSeen_ = true;
    }
    if (!Input::GetMouseButtonUp(0) || !pressSeen_) return;
    // Cleared before the length is judged, so a drag that is too short is used up as well.
    pressSeen_ = false;
    secondClickPos = Input::mousePosition();
    currentSwipe = secondClickPos - firstClickPos;
    const int sideways = SwipeGesture::Sideways(currentSwipe, minSwipeLength);
    if (sideways == 0 || shopPanels.empty()) return;
    // Made a unit vector only now, because the test above needs the length in pixels.
    currentSwipe = currentSwipe.normalized();
    const int last = static_cast<int>(shopPanels.size()) - 1;
    // Turns round at the ends: with three pages, 2 goes on to 0 and, the other way, 0 goes back to
    // 2.
    if (sideways < 0) indexPanels = indexPanels >= last ? 0 : indexPanels + 1;
    else indexPanels = indexPanels <= 0 ? last : indexPanels - 1;
    SwichPanel();
}

void ShopManager::OpenGetCoin(GameObject*) {
    if (!isAndroidDevice) return;
    PlayerPrefs::SetInt("isLoadAdVideo", 1);
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundNotEnoughCoin, 0.9f);
}

void ShopManager::CloseGetCoin(GameObject* obj) {
    if (objShop1) objShop1->SetActive(true);
    if (obj) obj->SetActive(false);
    Click();
}

void ShopManager::MyGetFreeCoin() {
    if (!isAndroidDevice) return;
    PlayerPrefs::SetInt("isLoadAdVideo", 1);
    if (GameMode::Instance && NotEnoughCoins::Instance) NotEnoughCoins::Instance->ShowUp();
    Click();
}

}  // namespace bowhold
