/*
 * Moves a strip of map pages and keeps the dots and the particles in step with it. currentPos
 * (page index from 0) and newPosX (strip offset, 0 or negative) are the shared state and have to
 * change together; SetMapPosition and SetDots only draw them. Enabling the panel sets both from
 * the store. After that, swipes and buttons meet in Next and Pre, which start TurnCo unless
 * allowPressButton says a turn is still running.
 */
#include "game/front_end/MapControllerUI.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SwipeGesture.h"
#include "game/services/BlackScreenUI.h"
#include "game/services/SoundManager.h"

namespace bowhold {
namespace {

constexpr float kTurnSeconds = 0.15f;
constexpr Color kDot{1, 1, 1, 0.75f};
constexpr Color kCurrentDot{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Vector2 kDotSize{15, 15}, kCurrentDotSize{35, 35};

bool IsWinter(int world) { return world == 3 || world == 6 || world == 9; }

}  // namespace

void MapControllerUI::Awake() {
    Bind("Next", [this] { Next(); });
    Bind("Pre", [this] { Pre(); });
    Bind("OpenUnlockWorld", [this](bool open) { OpenUnlockWorld(open); });
}

void MapControllerUI::OnEnable() {
    // A turn cut short by the panel closing leaves the buttons locked otherwise.
    allowPressButton = true;
    pressSeen_ = false;
    SetCurrentMap();
}

void MapControllerUI::SetCurrentMap() {
    newPosX = 0;
    currentPos = 0;
    // Worlds count from 1, so the number of dots is also the number of the last world.
    const int world = PlayerPrefs::GetInt("isFnishAndGoToNextGame", 0) == 1 ? static_cast<int>(Dots.size())
                                                                             : PlayerPrefs::GetInt("currentWord", 1);
    SetCurrentWorld(world);
    EnableParticleWorlds(world);
}

void MapControllerUI::SetCurrentWorld(int world) {
    // Both values move relative to where they stand, so SetCurrentMap zeroes them first. With step
    // 720 and three blocks, world 3 gives currentPos 2 and newPosX -1440; the clamp holds the
    // strip there for any higher world.
    currentPos += world - 1;
    newPosX = std::clamp(newPosX - step * static_cast<float>(world - 1), -step * static_cast<float>(howManyBlocks - 1), 0.0f);
    SetMapPosition();
    SetDots();
}

void MapControllerUI::SetMapPosition() {
    if (RectTransform* strip = BlockLevel.get()) strip->anchoredPosition.x = newPosX;
}

void MapControllerUI::SetDots() {
    // Every dot goes back to plain first, since the one marked before is not remembered.
    for (const Ref<Image>& dot : Dots) {
        if (Image* d = dot.get()) {
            d->color = kDot;
            if (RectTransform* rect = d->rectTransform()) rect->sizeDelta = kDotSize;
        }
    }
    // A page index past the dots (a store edited by hand) marks none rather than reading past them.
    if (currentPos < 0 || currentPos >= static_cast<int>(Dots.size())) return;
    if (Image* d = Dots[static_cast<size_t>(currentPos)].get()) {
        d->color = kCurrentDot;
        if (RectTransform* rect = d->rectTransform()) rect->sizeDelta = kCurrentDotSize;
    }
}

void MapControllerUI::Update() { DetectSwipe(); }

void MapControllerUI::DetectSwipe() {
    if (Input::GetMouseButtonDown(0)) {
        firstClickPos = Input::mousePosition();
        pressSeen_ = true;
    }
    // The release of the press that opened the map is no swipe: its start was never seen here.
    if (!Input::GetMouseButtonUp(0) || !pressSeen_) return;
    pressSeen_ = false;
    secondClickPos = Input::mousePosition();
    currentSwipe = secondClickPos - firstClickPos;
    // The raw vector goes in because minSwipeLength is in pixels; normalising it before this would
    // shrink the swipe to length 1.
    const int sideways = SwipeGesture::Sideways(currentSwipe, minSwipeLength);
    if (sideways == 0) return;
    currentSwipe = currentSwipe.normalized();
    if (sideways < 0) Next();
    else Pre();
}

void MapControllerUI::Next() {
    if (allowPressButton) StartRoutine(TurnCo(true));
}

void MapControllerUI::Pre() {
    if (allowPressButton) StartRoutine(TurnCo(false));
}

Routine MapControllerUI::TurnCo(bool forward) {
    allowPressButton = false;
    // This is -1440 with the default fields. The exact float comparisons below work because
    // newPosX moves by whole steps from 0 and is clamped to these same ends.
    const float last = -step * static_cast<float>(howManyBlocks - 1);
    const int dots = static_cast<int>(Dots.size());
    if (forward) {
        if (newPosX != last) {
            currentPos += 1;
            newPosX -= step;
        } else {
            currentPos = 0;
            newPosX = 0;
        }
    } else if (newPosX != 0) {
        currentPos -= 1;
        newPosX += step;
    } else {
        // Going back from the first page wraps to the last: with three dots currentPos becomes 2
        // and newPosX -1440. This jump is counted in dots but the forward limit in howManyBlocks,
        // so the two have to agree.
        currentPos += dots - 1;
        newPosX -= step * static_cast<float>(dots - 1);
    }
    newPosX = std::clamp(newPosX, last, 0.0f);
    if (BlackScreenUI* black = BlackScreenUI::instance) black->Show(kTurnSeconds);
    co_await WaitSeconds(kTurnSeconds);
    // The strip jumps only now, after the fade has had its full time, so the black screen covers
    // the move.
    SetMapPosition();
    if (BlackScreenUI* black = BlackScreenUI::instance) black->Hide(kTurnSeconds);
    SetDots();
    allowPressButton = true;
    EnableParticleWorlds(currentPos + 1);
}

void MapControllerUI::EnableParticleWorlds(int world) {
    ParticleSystem* on = (IsWinter(world) ? particleSnow : particleSpirits).get();
    ParticleSystem* off = (IsWinter(world) ? particleSpirits : particleSnow).get();
    if (off) off->Stop();
    if (on) {
        on->Stop();  // so Play starts its cycle again from 0
        on->Play();
    }
}

void MapControllerUI::OpenUnlockWorld(bool open) {
    if (SoundManager* sound = SoundManager::Instance) {
        if (open) sound->NotEnoughCoinSound();
        else sound->ClickBut();
    }
    if (GameObject* dialog = objMapDialog.get()) dialog->SetActive(open);
}

}  // namespace bowhold
