/*
 * Runs a game of finding pairs against the clock. Awake deals shuffled pairs, Start shows them all
 * for a while, and playing_ then opens the board to FlipCard and the timer. Finding the last pair
 * wins and a timer at 0 loses; ended_ closes the board in both cases. Cards are addressed by one
 * index shared by deal_, up_, matched_ and cardImages.
 */
#include "game/level_ui/MiniGameMemory.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/services/SoundManager.h"

namespace bowhold {

MiniGameMemory* MiniGameMemory::Instance = nullptr;

namespace {

void ShowObj(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

}  // namespace

void MiniGameMemory::Awake() {
    Instance = this;
    Bind("FlipCard", [this](int index) { FlipCard(index); });
    Bind("LoadMainMenu2", [this] { LoadMainMenu2(); });
    Bind("LoadHomeMenuScene", [this] { LoadHomeMenuScene(); });
    Bind("RestarLevel", [this] { RestarLevel(); });
    ShowObj(objVictory, false);
    ShowObj(objFail, false);
    const int cards = static_cast<int>(cardImages.size());
    // Limited by faces and by cards: 8 faces and 7 cards make 3 pairs, dealt as 0 0 1 1 2 2 before
    // the shuffle, and the seventh card is hidden.
    const int pairs = std::min(static_cast<int>(spriteFaces.size()), cards / 2);
    deal_.clear();
    for (int i = 0; i < pairs * 2; ++i) deal_.push_back(i / 2);
    // Swaps each place, from the last down, with a random one from 0 up to and including itself,
    // which gives every order the same chance.
    for (int i = static_cast<int>(deal_.size()) - 1; i > 0; --i) std::swap(deal_[i], deal_[Random::Range(0, i + 1)]);
    up_.assign(deal_.size(), false);
    matched_.assign(deal_.size(), false);
    for (size_t i = deal_.size(); i < cardImages.size(); ++i)  // a card without a partner is not dealt
        if (Image* image = cardImages[i].get()) image->gameObject()->SetActive(false);
}

void MiniGameMemory::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MiniGameMemory::Start() {
    Time::SetTimeScale(1);
    ShowTime();
    StartRoutine(PeekCo());
}

Routine MiniGameMemory::PeekCo() {
    ShowObj(objPeekHint, true);
    for (int i = 0; i < static_cast<int>(deal_.size()); ++i) Show(i, true);
    co_await WaitSeconds(peekSeconds);
    for (int i = 0; i < static_cast<int>(deal_.size()); ++i) Show(i, false);
    ShowObj(objPeekHint, false);
    // Set only after the cards are turned back, so the peek costs no time and accepts no flips.
    playing_ = true;
}

void MiniGameMemory::Update() {
    // The back key leaves for the home scene's modes, as the result panels do.
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::B)) {
        LoadMainMenu2();
        return;
    }
    if (!playing_ || ended_) return;
    // Stopped at 0, so the display never gets a negative time.
    myTimer = std::max(0.0f, myTimer - Time::deltaTime());
    ShowTime();
    if (myTimer <= 0) Lose();
}

void MiniGameMemory::ShowTime() {
    Text* text = textTime.get();
    if (!text) return;
    // Rounded up, so 0.3 seconds still shows 00:01 and 00:00 appears only when the time is really
    // gone.
    const int seconds = static_cast<int>(std::ceil(myTimer));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "00:%02d", std::min(seconds, 99));
    text->text = buffer;
    text->color = seconds <= 10 ? Color{1, 0.45f, 0.35f, 1} : Color::white();
}

bool MiniGameMemory::IsFaceUp(int index) const {
    return index >= 0 && index < static_cast<int>(up_.size()) && up_[index];
}

// Does not check the index: callers must pass a dealt card.
void MiniGameMemory::Show(int index, bool faceUp) {
    up_[index] = faceUp;
    if (Image* image = cardImages[index].get())
        image->sprite = faceUp ? spriteFaces[deal_[index]] : spriteBack;
}

// Ignores taps while a wrong pair is on view and taps on cards already face up, so a card cannot
// be matched with itself.
void MiniGameMemory::FlipCard(int index) {
    if (!playing_ || ended_ || looking_) return;
    if (index < 0 || index >= static_cast<int>(deal_.size()) || up_[index]) return;
    Show(index, true);
    SoundManager::PlaySfx(soundFlip);
    if (first_ < 0) {
        first_ = index;
        return;
    }
    // Forgets the first card before the comparison, so the next flip starts a new pair whatever
    // the outcome.
    const int a = std::exchange(first_, -1);
    if (deal_[a] != deal_[index]) {
        StartRoutine(TurnBackCo(a, index));
        return;
    }
    matched_[a] = matched_[index] = true;
    ++pairsFound_;
    SoundManager::PlaySfx(soundMatch);
    if (pairsFound_ * 2 == static_cast<int>(deal_.size())) Win();
}

Routine MiniGameMemory::TurnBackCo(int a, int b) {
    looking_ = true;
    SoundManager::PlaySfx(soundMiss);
    co_await WaitSeconds(lookSeconds);
    looking_ = false;
    // If the clock ran out during the look, the two cards stay as they are behind the fail panel.
    if (ended_) co_return;
    Show(a, false);
    Show(b, false);
}

// A win during the cooldown still shows the victory panel, but pays nothing and reads "+0"; the
// stored end of the cooldown is not pushed back.
void MiniGameMemory::Win() {
    ended_ = true;
    const bool coolingDown = PlayerPrefs::GetInt("miniGameMemoryDone", 0) == 1;
    const int paid = coolingDown ? 0 : prize;
    if (!coolingDown) {
        // Added in 64 bits and capped at the largest int, so a huge balance cannot wrap to a
        // negative one.
        const int64_t coins = static_cast<int64_t>(GlobalValue::SavedCoins()) + prize;
        GlobalValue::SetSavedCoins(static_cast<int>(std::min<int64_t>(coins, INT32_MAX)));
        PlayerPrefs::SetInt("finishMiniGameMemory", 1);
        PlayerPrefs::SetInt("miniGameMemoryDone", 1);
        PlayerPrefs::SetString("miniGameMemoryDate", std::to_string(runtime().clock().NowTicks() + kCooldownTicks));
    }
    if (Text* text = textPrize.get()) text->text = "+" + std::to_string(paid);
    if (SoundManager* sound = SoundManager::Instance) sound->Victory();
    ShowObj(objVictory, true);
}

void MiniGameMemory::Lose() {
    ended_ = true;
    if (Text* text = textPairs.get())
        text->text = pairsCaption + ": " + std::to_string(pairsFound_) + "/" + std::to_string(deal_.size() / 2);
    // Lose here is the sound manager's method, not this class's own.
    if (SoundManager* sound = SoundManager::Instance) sound->Lose();
    ShowObj(objFail, true);
}

void MiniGameMemory::LoadMainMenu2() {
    // Set before loading, since LoadHomeMenuScene opens the same scene and only this flag
    // distinguishes the two exits.
    PlayerPrefs::SetInt("LoadMainMenu2", 1);
    runtime().LoadScene("Menu");
}

void MiniGameMemory::LoadHomeMenuScene() { runtime().LoadScene("Menu"); }

void MiniGameMemory::RestarLevel() { runtime().LoadScene(runtime().ActiveSceneName()); }

}  // namespace bowhold
