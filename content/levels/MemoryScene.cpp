/*
 * Assembles the memory game's scene in code: the sound manager, a canvas with the MiniGameMemory
 * component, the backdrop, timer, cards and two result panels. The canvas stays inactive while the
 * component's fields are filled and is activated as the last step, which starts the game. Cards
 * and panel buttons call back into the component by method name. CardOffset is the one source of
 * the grid's geometry, used for placing the cards and for reporting their screen positions.
 */
#include "content/levels/MemoryScene.h"

#include <string>

#include "content/audio/ContentSounds.h"
#include "content/audio/SoundManagerClips.h"
#include "content/defence/HudWidgets.h"
#include "content/enemies/EnemyArt.h"
#include "content/front_end/ModeMapText.h"
#include "content/ui/UiText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level_ui/MiniGameMemory.h"
#include "game/services/SoundManager.h"

namespace bowhold::content {
namespace {

constexpr Phrase kTitle{"MEMORY", "MEMÓRIA"};
constexpr Phrase kPeek{"Remember the cards!", "Memorize as cartas!"};
constexpr Phrase kRule{"Find every pair before the time runs out.", "Encontre todos os pares antes do tempo acabar."};
constexpr Phrase kWon{"ALL PAIRS FOUND!", "TODOS OS PARES!"};
constexpr Phrase kTimeUp{"TIME'S UP", "TEMPO ESGOTADO"};
constexpr Phrase kPairsFound{"Pairs found", "Pares encontrados"};
constexpr Color kGold{1, 0.9f, 0.5f, 1};
constexpr Color kStrip{0.08f, 0.08f, 0.12f, 0.8f};
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr float kCard = 130;
constexpr float kGap = 22;
constexpr float kGridCentreY = -30;  // below the screen's centre, under the title and timer

Place At(Vector2 anchor, Vector2 offset, Vector2 size) { return {anchor, offset, size, {0.5f, 0.5f}}; }

// Cards count from the top left, row by row. The step is 130 + 22 = 152 and the grid is centred,
// so with four columns the first stands at -1.5 * 152 = -228. The row is subtracted because y
// grows upwards.
Vector2 CardOffset(int index) {
    const int column = index % kMemoryColumns, row = index / kMemoryColumns;
    const float step = kCard + kGap;
    return {(static_cast<float>(column) - (kMemoryColumns - 1) * 0.5f) * step,
            kGridCentreY + ((kMemoryRows - 1) * 0.5f - static_cast<float>(row)) * step};
}

// Builds a result panel and leaves it hidden. With `retry` there are three buttons at -170, 0 and
// 170, and without it two at -90 and 90, so the row stays centred either way.
GameObject* BuildPanel(const char* name, GameObject* canvas, const Phrase& title, MiniGameMemory& game, bool retry) {
    GameObject* screen = MakeFill(name, canvas);
    // Fills the screen behind the panel and darkens the cards. It has to come before the panel
    // picture, or it would dim that too.
    MakeFill("Dim", screen)->AddComponent<Image>()->color = kDim;
    MakeImage("Panel", screen, At(kCentre, {0, 0}, {560, 380}), "ui.panel", Color::white());
    MakeLabel("Title", screen, At(kCentre, {0, 120}, {520, 60}), Say(title), 44, kGold);
    GameObject* row = MakeRect("Buttons", screen, At(kCentre, {0, -110}, {520, 70}));
    MakeButton("ButtonHome", row, At(kCentre, {retry ? -170.0f : -90.0f, 0}, {160, 60}), "ui.button",
               game.gameObject(), "LoadHomeMenuScene", Say(phrase::kHome));
    if (retry)
        MakeButton("ButtonRetry", row, At(kCentre, {0, 0}, {160, 60}), "ui.button", game.gameObject(), "RestarLevel",
                   Say(phrase::kRetry));
    MakeButton("LoadMainMenu2", row, At(kCentre, {retry ? 170.0f : 90.0f, 0}, {160, 60}), "ui.button",
               game.gameObject(), "LoadMainMenu2", Say(modes::kModes));
    screen->SetActive(false);
    return screen;
}

void BuildBackdrop(GameObject* canvas) {
    MakeImage("Sky", canvas, At(kCentre, {0, 0}, {1280, 720}), nullptr, Color::white())->sprite =
        ArtSprite("levels.sky_night", {20, 11});
    // The same blue light that the night look gives the hills in a level, so the daytime picture
    // suits the night sky.
    MakeImage("Hills", canvas, {kBottom, {0, 0}, {1280, 256}, {0.5f, 0}}, nullptr, {0.42f, 0.48f, 0.7f, 1})->sprite =
        ArtSprite("scenery.hills", {20, 4});
}

}  // namespace

// Turns the offset from the centre into a point on a 1280 by 720 screen measured from the bottom
// left, hence 640 and 360. Offset (0, -30) gives (640, 330).
MemoryCardAt MemoryCardCentre(int index) {
    const Vector2 offset = CardOffset(index);
    return {640 + offset.x, 360 + offset.y};
}

void BuildMemoryScene() {
    // The sound manager is set up before the canvas is activated, so it exists by the time the
    // game starts.
    AssignSoundManagerClips(*GameObject::Create("SoundManager")->AddComponent<SoundManager>());
    GameObject* canvas = GameObject::Create(kMemoryObject);
    canvas->AddComponent<Canvas>();
    canvas->SetActive(false);  // Awake deals once every field is set
    auto* game = canvas->AddComponent<MiniGameMemory>();
    BuildBackdrop(canvas);
    MakeLabel("Title", canvas, At(kTop, {0, -40}, {600, 60}), Say(kTitle), 48, kGold);
    MakeLabel("Rule", canvas, At(kTop, {0, -88}, {900, 36}), Say(kRule), 24);
    GameObject* timer = MakeRect("TimerInfo", canvas, At(kTopRight, {-120, -50}, {180, 56}));
    auto* back = timer->AddComponent<Image>();
    back->color = kStrip;
    back->raycastTarget = false;
    // The text is a starting value; the component rewrites it through this reference.
    game->textTime = MakeLabel("Time", timer, At(kCentre, {0, 0}, {180, 56}), "00:45", 36);
    GameObject* hint = MakeRect("PeekHint", canvas, At(kBottom, {0, 40}, {520, 46}));
    hint->AddComponent<Image>()->color = kStrip;
    MakeLabel("Text", hint, At(kCentre, {0, 0}, {500, 44}), Say(kPeek), 28, kGold);
    game->objPeekHint = hint;
    game->spriteBack = ArtSprite("levels.card_back", {1, 1});
    // One face for each pair, so the product of columns and rows must be even. Faces are numbered
    // from 0 and need a registered picture for each number.
    for (int face = 0; face < kMemoryColumns * kMemoryRows / 2; ++face)
        game->spriteFaces.push_back(ArtSprite("levels.card_" + std::to_string(face), {1, 1}));
    for (int i = 0; i < kMemoryColumns * kMemoryRows; ++i) {
        Button* card = MakeButton("Card " + std::to_string(i + 1), canvas, At(kCentre, CardOffset(i), {kCard, kCard}),
                                  "levels.card_back", nullptr, "");
        // The card's index travels as a float argument and equals its place in cardImages, which
        // is filled in the same loop. Reordering one without the other would turn the wrong card.
        card->onClick.calls.push_back({game->gameObject(), "FlipCard", MessageArg(static_cast<float>(i))});
        game->cardImages.push_back(card->GetComponent<Image>());
    }
    // The panels are made after the cards so that they are drawn over them.
    game->objVictory = BuildPanel("VictoryUI", canvas, kWon, *game, false);
    // The label goes inside the panel just stored, so the panel must exist first; it is hidden and
    // shown along with it.
    game->textPrize = MakeLabel("Prize", game->objVictory.get(), At(kCentre, {0, 30}, {400, 60}), "+0", 44);
    game->objFail = BuildPanel("FailUI", canvas, kTimeUp, *game, true);
    game->textPairs = MakeLabel("Pairs", game->objFail.get(), At(kCentre, {0, 30}, {480, 50}), "", 34);
    game->pairsCaption = Say(kPairsFound);
    const ContentSounds& sounds = Sounds();
    game->soundFlip = sounds.click;
    game->soundMatch = sounds.star2;
    game->soundMiss = sounds.switchItem;
    // Awake runs here and deals from the card images and faces, so a new field has to be set above
    // this line.
    canvas->SetActive(true);
}

}  // namespace bowhold::content
