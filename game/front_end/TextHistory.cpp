/*
 * Types the two story paragraphs one after the other and then dresses the button as PLAY. Awake
 * picks the language and, if the saved flag says the story was read, opens the menu and hides the
 * panel; otherwise Start begins the typing. The first PlayText starts the second, and the second
 * calls Finish.
 */
#include "game/front_end/TextHistory.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace bowhold {
namespace {
constexpr const char* kRead = "IsShowHistoryOfGame";
bool Portuguese() { return Application::systemLanguage() == SystemLanguage::Portuguese; }
}  // namespace

void TextHistory::Awake() {
    Bind("StartGame", [this] { StartGame(); });
    if (!PlayerPrefs::HasKey(kRead)) PlayerPrefs::SetInt(kRead, 0);
    isRecursive = true;
    story1 = Portuguese() ? storyPortuguese1 : storyEnglish1;
    story2 = Portuguese() ? storyPortuguese2 : storyEnglish2;
    if (PlayerPrefs::GetInt(kRead, 0) == 1) {
        if (GameObject* menu = objMenu.get()) menu->SetActive(true);
        gameObject()->SetActive(false);
    }
}

void TextHistory::Start() {
    if (PlayerPrefs::GetInt(kRead, 0) != 0) return;
    StopRoutine(myPlayText);
    myPlayText = StartRoutine(PlayText(textHistory1, story1));
}

// One code point a frame, so an accented letter never shows half drawn.
Routine TextHistory::PlayText(Ref<Text> text, std::string story) {
    // Text and story are taken by value because the coroutine keeps its own copies across the
    // frames it waits.
    if (Text* t = text.get()) t->text.clear();
    for (size_t at = 0; at < story.size();) {
        // At least one byte is taken, so the loop moves on even for a length of 0. An "é" is two
        // UTF-8 bytes and appears in one step.
        const size_t length = std::max<size_t>(Utf8::SequenceLength(story, at), 1);
        if (Text* t = text.get()) t->text.append(story, at, length);
        at += length;
        co_await NextFrame();
    }
    // True only for the first paragraph; clearing it before the second starts keeps that one from
    // starting a third.
    if (isRecursive) {
        isRecursive = false;
        myPlayText = StartRoutine(PlayText(textHistory2, story2));
        co_return;
    }
    Finish();
}

void TextHistory::Finish() {
    if (Button* button = buttonPlay.get())
        if (Image* face = button->GetComponent<Image>()) face->sprite = spriteButtonGreen;
    if (Animator* anim = animButton.get()) anim->SetEnabled(true);
    if (Text* label = textButton.get()) label->text = Portuguese() ? "JOGAR" : "PLAY";
}

void TextHistory::StartGame() {
    PlayerPrefs::SetInt(kRead, 1);
    if (GameObject* menu = objMenu.get()) menu->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace bowhold
