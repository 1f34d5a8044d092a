/*
 * Fills the mode choice with two rows of buttons, and fills the challenge, epic and legendary
 * panels with their maps. MakeModeButton makes each card switched off and returns its parts, which
 * the row builders store in the controller's fields. One routine, BuildMap, lays out both portal
 * maps from a MapSpec, while the challenge map places its own cards. The map builders take their
 * panels from the controller, so those must be stored there beforehand. Several results are
 * appended to lists in the controller, so running a builder twice on one controller would double
 * the entries.
 */
#include "content/front_end/ModeMaps.h"

#include <array>
#include <string>
#include <vector>

#include "content/enemies/EnemyArt.h"
#include "content/front_end/FrontEndWidgets.h"
#include "content/front_end/ModeMapText.h"
#include "content/levels/ModeLevels.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/front_end/MainMenuHomeScene.h"

namespace bowhold::content {
namespace {

constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kDimText{0.8f, 0.8f, 0.85f, 1};
constexpr Color kHint{1, 0.85f, 0.3f, 1};

// With the default pivot the offset places the item's middle: kBottom with {0, -16} centres a
// label 16 units below its parent's lower edge.
Place At(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {anchor, offset, size, pivot};
}

SpritePtr Art(const char* name) { return ArtSprite(name, {1, 1}); }

// Children draw in order: the panel's own title, back button and parts go back over what was just
// put behind them.
void RaiseAllBut(GameObject* panel, const GameObject* behind) {
    // Copied before the loop, because the calls below change the panel's list of children while it
    // is being walked.
    const std::vector<Transform*> children = panel->transform().children();
    for (Transform* child : children)
        if (child->gameObject() != behind) {
            // Leaving the panel and coming back puts a child at the end of the list. Title, back
            // button, map, with the map as the one behind, become map, title, back button; the
            // raised ones keep their order among themselves.
            child->SetParent(nullptr, false);
            child->SetParent(&panel->transform(), false);
        }
}

// A mode button: its face, an icon, a caption; disabled, with its attention pulse off, until the
// unlock rules open it.
struct ModeButton {
    // Plain pointers into the objects just built; the struct only carries them from MakeModeButton
    // to the controller's fields.
    Button* button = nullptr;
    Animator* anim = nullptr;
    GameObject* locked = nullptr;  // the lock and what it waits for
};

// The launcher is the name of the method called on the target. With a scene, the press passes it
// as the argument; with a null scene the press carries none. Icon and caption scale with the
// card's height: 130 gives a 65 unit icon and a caption of size 22, and 96 gives 48 and 16, the
// fraction being cut off.
ModeButton MakeModeButton(const char* name, GameObject* parent, Vector2 at, Vector2 size, const char* icon,
                          const Phrase& caption, GameObject* target, const char* launcher, const char* scene,
                          const std::string& lockText) {
    ModeButton out;
    out.button = scene ? MakeCall(name, parent, At(kCentre, at, size), "mode.button_locked", target, launcher, scene, "")
                       : MakeButton(name, parent, At(kCentre, at, size), "mode.button_locked", target, launcher);
    GameObject* obj = out.button->gameObject();
    // Made before the caption and the lock on purpose: BuildModeRow takes the infernal card's
    // first child to be its closed portal.
    MakeImage("Icon", obj, At(kCentre, {0, size.y * 0.12f}, {size.y * 0.5f, size.y * 0.5f}), icon, Color::white());
    MakeLabel("Caption", obj, At(kBottom, {0, size.y * 0.18f}, {size.x - 10, size.y * 0.26f}), Say(caption),
              static_cast<int>(size.y * 0.17f), kCream);
    // Must come before the animator is fetched, which is then used without a null check.
    AddPulse(*obj, "Pulse", true);
    out.anim = obj->GetComponent<Animator>();
    out.anim->SetEnabled(false);
    out.button->SetEnabled(false);
    // The lock is visible from the start. An empty text leaves the locked field null.
    if (!lockText.empty()) {
        out.locked = MakeFill("Locked", obj);
        MakeImage("Lock", out.locked, At(kTopLeft, {22, -22}, {28, 28}), "ui.icon_lock", Color::white());
        MakeLabel("Text", out.locked, At(kBottom, {0, -16}, {size.x + 10, 24}), lockText, 17, kDimText);
    }
    return out;
}

// Under the button, where its lock text was: above it stands the mode choice's title.
GameObject* HintArrow(const char* name, GameObject* button, const Phrase& text) {
    // Takes the very place of the lock text, so the two would overlap if both were shown; the hint
    // starts hidden. It has a pulse of its own, apart from the card's.
    GameObject* hint = MakeRect(name, button, At(kBottom, {0, -16}, {220, 40}));
    MakeLabel("Text", hint, At(kCentre, {0, 0}, {224, 30}), Say(text), 18, kHint);
    AddPulse(*hint, "Pulse", true);
    hint->SetActive(false);
    return hint;
}

// --- the mode choice

void BuildModeRow(GameObject* row, GameObject* story, MainMenuHomeScene& m) {
    GameObject* self = m.gameObject();
    constexpr Vector2 kSize{200, 130};
    // The five cards stand at x = -450, -225, 0, 225 and 450; being 200 wide, they leave 25 units
    // between neighbours.
    constexpr float kY = -28, kStep = 225;
    // The story card already exists and is only moved to the first place and resized. With a null
    // story that place stays empty and the other four cards are built as usual.
    if (story) {
        if (auto* rect = story->GetComponent<RectTransform>()) {
            rect->anchoredPosition = {-2 * kStep, kY};
            rect->sizeDelta = kSize;
        }
        // Its caption was sized for a wider card: "HISTÓRIA" must stay on one line.
        for (Transform* child : story->transform().children())
            if (auto* caption = child->gameObject()->GetComponent<Text>(); caption && child->gameObject()->name == "Caption")
                caption->fontSize = 34;
    }
    // The level numbers joined to this word below are only shown on the locks, as in "Level 91";
    // they set no gate here, so they have to agree with the unlock rules.
    const std::string from = Say(modes::kUnlocksAt);
    ModeButton challenge = MakeModeButton("OpenChallengeMap", row, {-kStep, kY}, kSize, "mode.icon_challenge",
                                          modes::kChallengeMode, self, "OpenChallengeMap", nullptr,
                                          from + " 91");
    // MakeModeButton wired a call without an argument. It is replaced by one that passes true;
    // without the clearing, a press would make both calls.
    challenge.button->onClick.calls.clear();
    challenge.button->onClick.AddCall(self, "OpenChallengeMap", true);
    m.buttonChallenge = challenge.button;
    m.animButtonChallenge = challenge.anim;
    m.objLockedChallenge = challenge.locked;
    Image* badge = MakeImage("imageToButtonChallenge", challenge.button->gameObject(), At(kTopRight, {-14, -14}, {40, 40}),
                             "ui.star_empty", Color::white());
    // Only the image is switched off, and the badge's object stays active. It holds the empty
    // star, and the full one goes into spriteStar below.
    badge->SetEnabled(false);
    m.imageToButtonChallenge = badge;
    m.spriteStar = Art("ui.star");
    m.objTutorialToShowChallende_1 = HintArrow("objTutorialToShowChallende_1", challenge.button->gameObject(), modes::kNew);
    // The glow is 24 units larger than the card both ways, 224 by 154, so it shows 12 units past
    // each edge.
    m.objTutorialToShowChallende_2 = MakeImage("objTutorialToShowChallende_2", challenge.button->gameObject(),
                                               At(kCentre, {0, 0}, kSize + Vector2{24, 24}), "mode.glow", kHint)->gameObject();
    // This object and the next have no picture or text; they only give the controller's fields
    // something to switch on and off.
    m.objTutorialToShowChallende_3 = MakeRect("objTutorialToShowChallende_3", challenge.button->gameObject(), At(kCentre, {0, 0}, {1, 1}));
    m.objTutorialToShowChallende_4 = MakeRect("objTutorialToShowChallende_4", challenge.button->gameObject(), At(kCentre, {0, 0}, {1, 1}));
    for (const Ref<GameObject>* hint : {&m.objTutorialToShowChallende_2, &m.objTutorialToShowChallende_3, &m.objTutorialToShowChallende_4})
        (*hint)->SetActive(false);

    ModeButton epic = MakeModeButton("OpenEpicMap", row, {0, kY}, kSize, "mode.icon_epic", modes::kEpicMode, self,
                                     "OpenEpicMap", nullptr, from + " 95");
    // Swapped for a call with true, as on the challenge card.
    epic.button->onClick.calls.clear();
    epic.button->onClick.AddCall(self, "OpenEpicMap", true);
    m.buttonEpic = epic.button;
    m.animButtonEpic = epic.anim;
    m.objLockedEpic = epic.locked;
    m.objTutorialToShowEpic_1 = HintArrow("objTutorialToShowEpic_1", epic.button->gameObject(), modes::kNew);
    m.objTutorialToShowEpic_2 = MakeImage("objTutorialToShowEpic_2", epic.button->gameObject(),
                                          At(kCentre, {0, 0}, kSize + Vector2{24, 24}), "mode.glow", kHint)->gameObject();
    m.objTutorialToShowEpic_2->SetActive(false);

    ModeButton legendary = MakeModeButton("OpenLedengaryMap", row, {kStep, kY}, kSize, "mode.icon_legendary",
                                          modes::kLegendaryMode, self, "OpenLedengaryMap", nullptr, from + " 141");
    legendary.button->onClick.calls.clear();
    legendary.button->onClick.AddCall(self, "OpenLedengaryMap", true);
    m.buttonLegendary = legendary.button;
    m.animButtonLegendary = legendary.anim;
    m.objLockedLegendary = legendary.locked;
    m.objTutorialToShowLegendary_1 = HintArrow("objTutorialToShowLegendary_1", legendary.button->gameObject(), modes::kNew);
    m.objTutorialToShowLegendary_2 = MakeImage("objTutorialToShowLegendary_2", legendary.button->gameObject(),
                                               At(kCentre, {0, 0}, kSize + Vector2{24, 24}), "mode.glow", kHint)->gameObject();
    m.objTutorialToShowLegendary_3 = MakeRect("objTutorialToShowLegendary_3", legendary.button->gameObject(), At(kCentre, {0, 0}, {1, 1}));
    m.objTutorialToShowLegendary_2->SetActive(false);
    m.objTutorialToShowLegendary_3->SetActive(false);

    // Unlike the three map cards, this one gets its argument, "202", when it is made, so its call
    // is left as it is.
    ModeButton final = MakeModeButton("LoadSceneInfernalMode", row, {2 * kStep, kY}, kSize, "mode.portal_closed",
                                      modes::kFinalMode, self, "LoadSceneInfernalMode", "202", Say(modes::kFinishStory));
    GameObject* fin = final.button->gameObject();
    m.buttonFinal = final.button;
    m.animButtonFinal = final.anim;
    m.objLockedFinal = final.locked;
    // The closed portal is the icon the button was made with; the open one lies over it.
    m.objPortal1LevelInfernal = fin->transform().children().front()->gameObject();
    // Lies exactly over the closed portal: 15.6 units above the middle, and 65 across, which is
    // half the card's height of 130. The 65 is written out, so it must follow if kSize changes.
    m.objPortal2LevelInfernal = MakeImage("objPortal2LevelInfernal", fin, At(kCentre, {0, kSize.y * 0.12f}, {65, 65}),
                                          "mode.portal_final", Color::white())->gameObject();
    m.objPortal2LevelInfernal->SetActive(false);
    Image* finalBadge = MakeImage("imageToButtonFinal", fin, At(kTopRight, {-14, -14}, {40, 40}), "ui.star_empty", Color::white());
    finalBadge->SetEnabled(false);
    m.imageToButtonFinal = finalBadge;
    m.sriteToButtonFinalDone = Art("ui.star");
    m.objTutorialToShowFinal_1 = HintArrow("objTutorialToShowFinal_1", fin, modes::kFinalAwaits);
    m.objTutorialToShowFinal_2 = MakeImage("objTutorialToShowFinal_2", fin, At(kCentre, {0, 0}, kSize + Vector2{24, 24}),
                                           "mode.glow", Color{1, 0.4f, 0.2f, 1})->gameObject();
    m.objTutorialToShowFinal_2->SetActive(false);
    m.particle1 = MakeImage("particle1", fin, At(kCentre, {-70, 40}, {30, 30}), "mode.ember", Color::white())->gameObject();
    m.particle2 = MakeImage("particle2", fin, At(kCentre, {70, 30}, {24, 24}), "mode.ember", Color::white())->gameObject();
    m.imageButtonChallengeOn = Art("mode.button_open");
}

// Single levels, one press each, each opening at a level reached along the story; the mini-games wait
// for their levels reached and cool down after a win.
void BuildExtrasRow(GameObject* row, MainMenuHomeScene& m) {
    GameObject* self = m.gameObject();
    constexpr Vector2 kSize{140, 96};
    // Lock texts are 10 units wider than their cards, 150 here, so the step of 158 still keeps
    // neighbours apart.
    constexpr float kY = -175, kStep = 158;  // the lock texts clear the BACK button
    struct Single {
        const char* launcher;
        const char* scene;
        const char* icon;
        Phrase caption;
        int levelPass;
    };
    // In the order they open: the gentler ones first, the long march with the upgrades last.
    const Single singles[] = {
        {"LoadSceneLevelSwitch", kSceneSwitchLevel, "mode.icon_switch", modes::kSwitch, 10},
        {"LoadSceneLevelPremium", kScenePremiumLevel, "mode.icon_premium", modes::kPremium, 20},
        {"LoadSceneDiscoveredLevel1", kSceneDiscoveredLevel1, "mode.icon_hidden", modes::kHidden1, 30},
        {"LoadSceneSpecialLevel", kSceneSpecialLevel, "mode.icon_special", modes::kSpecial, 40},
        {"LoadSceneDiscoveredLevel2", kSceneDiscoveredLevel2, "mode.icon_hidden", modes::kHidden2, 50},
    };
    // The row has seven places, from -474 to 474. The five single levels take -474 to 158, and x
    // ends the loop at 316, where the mini-games begin.
    float x = -3 * kStep;
    for (const Single& s : singles) {
        ModeButton b = MakeModeButton(s.launcher, row, {x, kY}, kSize, s.icon, s.caption, self, s.launcher, s.scene,
                                      Say(modes::kUnlocksAt) + " " + std::to_string(s.levelPass));
        // The same levelPass goes into the lock text and into this list, so what the card says and
        // what the controller is given agree.
        m.singleLevels.push_back({b.button, b.anim, b.locked, s.levelPass});
        // Compares addresses, not letters, so the table above must keep using the named constants
        // themselves. Only the two hidden levels get a star mark, each in its own field.
        if (s.scene == kSceneDiscoveredLevel1 || s.scene == kSceneDiscoveredLevel2) {
            Image* mark = MakeImage("Mark", b.button->gameObject(), At(kTopRight, {-12, -12}, {30, 30}), "ui.star_empty",
                                    Color::white());
            (s.scene == kSceneDiscoveredLevel1 ? m.imageHiddenLevel1 : m.imageHiddenLevel2) = mark;
        }
        x += kStep;
    }
    m.spriteHiddenLevelCompleted = Art("ui.star");

    // With x at 316, the group's middle is 395 and it is two steps wide. Its buttons sit 79 to
    // either side, at 316 and 474, which carries on the row's even spacing.
    GameObject* games = MakeRect("objMinigame2", row, At(kCentre, {x + kStep * 0.5f, kY}, {2 * kStep, kSize.y}));
    m.objMinigame2 = games;
    struct Game {
        const char* launcher;
        const char* scene;
        Phrase caption;
        int gate;
    };
    const Game list[] = {{"LoadSceneMiniGameMemory", kSceneMiniGameMemory, modes::kMemory, 114},
                         {"LoadSceneMiniGameDodge", kSceneMiniGameDodge, modes::kDodge, 137}};
    // The index chooses the icon and the controller fields as well as the entry, so the memory
    // game must stay first in the list.
    for (size_t i = 0; i < 2; ++i) {
        const Game& g = list[i];
        ModeButton b = MakeModeButton(g.launcher, games, {(static_cast<float>(i) - 0.5f) * kStep, 0}, kSize,
                                      i == 0 ? "mode.icon_memory" : "mode.icon_dodge", g.caption, self, g.launcher,
                                      g.scene, Say(modes::kUnlocksAt) + " " + std::to_string(g.gate));
        Text* time = MakeLabel("Time", b.button->gameObject(), At(kTop, {0, 14}, {kSize.x, 22}), "", 16, kHint);
        Image* won = MakeImage("Won", b.button->gameObject(), At(kTopRight, {-12, -12}, {30, 30}), "ui.star", Color::white());
        // The star is already the full one; switching its image on is enough to show the win.
        won->SetEnabled(false);
        Image* face = b.button->GetComponent<Image>();
        (i == 0 ? m.objLockedMiniGameMemory : m.objLockedMiniGameDodge) = b.locked;
        if (i == 0) {
            // The controller has two names for each mini-game's button and animator. Both refer to
            // one object, so a change through one name shows through the other.
            m.buttonMiniGameMemory = m.buttonMinigame3 = b.button;
            m.animMiniGameMemory = m.animMinigame3 = b.anim;
            m.textTimeMiniGameMemory = time;
            m.imageMinigame3 = face;
            m.imageFinishMiniGameMemory = won;
        } else {
            m.buttonMiniGameDodge = m.buttonMinigame4 = b.button;
            m.animMiniGameDodge = m.animMinigame4 = b.anim;
            m.textTimeMiniGameDodge = time;
            m.imageMinigame4 = face;
            m.imageFinishMiniGameDodge = won;
        }
    }
    m.imageButtonOn = Art("mode.button_open");
    m.imageButtonOff = Art("mode.button_locked");
    // Hides both mini-games together, whatever their own locks say.
    games->SetActive(false);
}

// --- the maps

struct Portal {
    // Measured from the middle of the map area, which BuildMap sets 30 units below the middle of
    // the panel.
    Vector2 at;
    int level;
};

// Stepping stones from one portal to the next.
void Path(GameObject* map, Vector2 from, Vector2 to) {
    // Five parts give four stones, at 0.2, 0.4, 0.6 and 0.8 of the way, and leave both ends free
    // for the portals. From {-460, -90} to {-240, 10} the first stone lies at {-416, -70}.
    constexpr int kStones = 5;
    for (int i = 1; i < kStones; ++i) {
        const float t = static_cast<float>(i) / kStones;
        MakeImage("Stone", map, At(kCentre, Vector2::Lerp(from, to, t), {16, 11}), "mode.stone", Color::white());
    }
}

// The level serves twice: it is the text passed to the launcher and part of the object's name, as
// in "LoadSceneEpicMode 501". The caption is separate, since players see 1, 2, 3 and not the
// level.
GameObject* PortalButton(GameObject* map, const Portal& p, const char* art, const char* launcher, GameObject* target,
                         const std::string& caption) {
    Button* b = MakeCall(std::string(launcher) + " " + std::to_string(p.level), map, At(kCentre, p.at, {140, 150}), art,
                         target, launcher, std::to_string(p.level), "");
    MakeLabel("Caption", b->gameObject(), At(kBottom, {0, -14}, {200, 28}), caption, 22, kCream);
    return b->gameObject();
}

// Needs at least two portals, because BuildMap takes the last as the special one and searches the
// others for its nearest neighbour.
struct MapSpec {
    const char* portalArt;
    const char* wonArt;
    const char* launcher;
    std::vector<Portal> portals;  // the special portal last
    Phrase specialCaption, lockText, intro;
    const char* glow;  // the map's effect over its sky
};

// Hands its results back through the references, which are fields of the controller. The portals
// list gets the ordinary portals in order, then the special portal's open picture, then its won
// picture; the success list gets one check mark for each ordinary portal. The epic map thus yields
// seven and five entries, the legendary map six and four. Code that reads the lists by index
// depends on this order.
void BuildMap(GameObject* panel, MainMenuHomeScene& m, const MapSpec& spec, std::vector<Ref<GameObject>>& portals,
              std::vector<Ref<GameObject>>& success, Ref<GameObject>& specialButton, Ref<GameObject>& lock,
              Ref<GameObject>& effect, const char* backdrop) {
    GameObject* self = m.gameObject();
    GameObject* map = MakeRect("Map", panel, At(kCentre, {0, -30}, {1280, 600}));
    // The map was just added last and would cover the title and the back button; this puts them in
    // front again.
    RaiseAllBut(panel, map);
    // Raised by 30 to cancel the map's own shift of -30, so the backdrop is centred on the panel.
    MakeImage("Backdrop", map, At(kCentre, {0, 30}, {1280, 720}), backdrop, Color::white());
    effect = MakeImage("Effect", map, At(kCentre, {0, 60}, {1000, 560}), spec.glow, Color::white())->gameObject();
    MakeLabel("Intro", map, At(kBottom, {0, 40}, {1100, 30}), Say(spec.intro), 22, kCream);
    const size_t special = spec.portals.size() - 1;
    // Joins the ordinary portals one after another and leaves out the special one. The stones are
    // made before the portals, so the portals draw over them.
    for (size_t i = 0; i + 1 < special; ++i) Path(map, spec.portals[i].at, spec.portals[i + 1].at);
    const Vector2 gate = spec.portals[special].at;
    // The special portal's path starts from the ordinary portal closest to it; squared distances
    // are enough for comparing, and a tie keeps the earlier one. On the epic map the third portal
    // wins: from {-10, -80} to {0, 170} is 62600, against 70900 for the fourth and 83200 for the
    // second.
    size_t nearest = 0;
    for (size_t i = 1; i < special; ++i)
        if ((spec.portals[i].at - gate).sqrMagnitude() < (spec.portals[nearest].at - gate).sqrMagnitude()) nearest = i;
    Path(map, spec.portals[nearest].at, gate);
    for (size_t i = 0; i < special; ++i) {
        GameObject* portal = PortalButton(map, spec.portals[i], spec.portalArt, spec.launcher, self, std::to_string(i + 1));
        portals.push_back(portal);
        GameObject* won = MakeImage("Won", portal, At(kTopRight, {-10, -10}, {44, 44}), "mode.check", Color::white())->gameObject();
        won->SetActive(false);
        success.push_back(won);
    }
    const Portal& s = spec.portals[special];
    // Four objects share the special portal's spot: the open picture, the won picture, the button
    // and the lock. Only the lock starts active.
    GameObject* open = MakeImage("SpecialPortal", map, At(kCentre, s.at, {170, 180}), spec.portalArt, Color{1, 0.8f, 1, 1})->gameObject();
    GameObject* won = MakeImage("SpecialPortalWon", map, At(kCentre, s.at, {170, 180}), spec.wonArt, Color::white())->gameObject();
    open->SetActive(false);
    won->SetActive(false);
    portals.push_back(open);
    portals.push_back(won);
    // Has no art of its own, so whichever portal picture is active shows through; only its caption
    // is drawn.
    Button* button = MakeCall(std::string(spec.launcher) + " " + std::to_string(s.level), map, At(kCentre, s.at, {170, 180}),
                              nullptr, self, spec.launcher, std::to_string(s.level), "");
    MakeLabel("Caption", button->gameObject(), At(kBottom, {0, -14}, {240, 28}), Say(spec.specialCaption), 22, kHint);
    button->gameObject()->SetActive(false);
    specialButton = button->gameObject();
    // Made last, so the closed portal and its lock draw over the other three.
    GameObject* locked = MakeRect("Locked", map, At(kCentre, s.at, {260, 180}));
    MakeImage("Portal", locked, At(kCentre, {0, 0}, {150, 160}), "mode.portal_closed", Color::white());
    MakeImage("Lock", locked, At(kCentre, {0, 0}, {54, 54}), "ui.icon_lock", Color::white());
    MakeLabel("Text", locked, At(kTop, {0, 12}, {300, 26}), Say(spec.lockText), 20, kDimText);
    lock = locked;
}

}  // namespace

// Both rows go under the same parent, the large cards at y = -28 and the small ones at -175. The
// story card may be null.
void BuildModeButtons(GameObject* modeChoice, GameObject* story, MainMenuHomeScene& menu) {
    BuildModeRow(modeChoice, story, menu);
    BuildExtrasRow(modeChoice, menu);
}

// The panel and its first button group are required, and without them nothing is built. The second
// group and the dialog are optional, and each is skipped when null.
void BuildChallengeMap(MainMenuHomeScene& m) {
    GameObject* panel = m.MapChallendeUI.get();
    GameObject* buttons = m.objButtonsChallenge.get();
    if (!panel || !buttons) return;
    GameObject* self = m.gameObject();
    // Only the backdrop stays behind; the button groups and the dialog made earlier are raised
    // along with the title.
    RaiseAllBut(panel, MakeImage("Backdrop", panel, At(kCentre, {0, 0}, {1280, 720}), "mode.map_challenge", Color::white())
                           ->gameObject());
    for (size_t i = 0; i < 6; ++i) {
        // Gives 705, 707 and so on up to 715. It names the button and finds the title and
        // description, while the scene comes from kSceneChallenge, so both must run in the same
        // order.
        const int level = 705 + 2 * static_cast<int>(i);
        // Two rows of three cards, 400 units apart: i = 0 stands at {-400, 90} and i = 4 at {0,
        // -120}.
        const Vector2 at{-400.0f + 400.0f * static_cast<float>(i % 3), i < 3 ? 90.0f : -120.0f};
        Button* b = MakeCall("LoadSceneChallenge " + std::to_string(level), buttons, At(kCentre, at, {300, 170}),
                             "mode.card_challenge", self, "LoadSceneChallenge", kSceneChallenge[i], "");
        Image* warrior = MakeImage("imageWarrior" + std::to_string(i + 1), b->gameObject(), At({0, 0.5f}, {56, 8}, {80, 110}),
                                   "mode.warrior_off", Color::white());
        // Appended in card order, so a warrior's index is its challenge's place.
        m.imageWarrior.push_back(warrior);
        const ModeLevel* info = FindModeLevel(level);
        // "Challenge 1: The Swarm" reads "The Swarm" under the number the card's place already gives.
        std::string title = info ? Say(info->title) : Say(modes::kChallengeMode);
        // In that example the colon is at position 11, so the title is kept from 13 on. A title
        // without a colon followed by a space stays whole.
        if (const size_t colon = title.find(": "); colon != std::string::npos) title = title.substr(colon + 2);
        MakeLabel("Number", b->gameObject(), At(kTopLeft, {26, -22}, {40, 30}), std::to_string(i + 1), 24, kHint);
        // Inside the card's rim, right of the warrior.
        MakeLabel("Title", b->gameObject(), At(kCentre, {40, 50}, {180, 30}), title, 20, kCream);
        // A level that isn't found still gets its card, with the general challenge title and no
        // description.
        if (info)
            MakeParagraph("Text", b->gameObject(), At(kCentre, {40, -18}, {178, 92}), Say(info->description), 15, kCream);
    }
    m.spriteWarriorOn = Art("mode.warrior_on");
    GameObject* victory = MakeRect("objVictory", panel, At(kTop, {0, -140}, {700, 50}));
    MakeLabel("Text", victory, At(kCentre, {0, 0}, {700, 44}), Say(modes::kAllChallengesWon), 30, kHint);
    victory->SetActive(false);
    m.objVictory = victory;
    GameObject* hidden = MakeRect("objVictory2", panel, At(kBottomRight, {-150, 110}, {220, 150}));
    hidden->SetActive(false);
    m.objVictory2 = hidden;
    GameObject* secret = m.objButtonsChallenge2.get();
    if (secret) {
        // The hidden challenge's group moves into objVictory2, which is inactive, so its button
        // can't be seen until that parent is switched on, whatever the group's own state.
        secret->transform().SetParent(&hidden->transform());
        Button* b = MakeCall("LoadSceneChallengeHiddenLevel", secret, At(kCentre, {0, 0}, {150, 150}), "mode.portal_challenge",
                             self, "LoadSceneChallengeHiddenLevel", kSceneChallengeHidden, "");
        MakeLabel("Caption", b->gameObject(), At(kBottom, {0, -14}, {220, 26}), Say(modes::kHiddenChallenge), 20, kHint);
    }
    if (GameObject* dialog = m.objDialogChallenge.get()) {
        // MakeDialog sets this to the box inside the dialog, which is the parent for the contents;
        // the object it returns isn't needed.
        GameObject* box = nullptr;
        GameObject* inner = MakeDialog("Info", dialog, {720, 380}, box);
        MakeLabel("Title", box, At(kTop, {0, -50}, {640, 50}), Say(modes::kChallengeMode), 38, kGold);
        MakeParagraph("Text", box, At(kCentre, {0, 10}, {600, 170}), Say(modes::kChallengeInfo), 24, kCream)->alignment =
            TextAnchor::MiddleCenter;
        MakeCall("CloseDialogChallenge", box, At(kBottom, {0, 60}, {200, 64}), "ui.button_green", self,
                 "CloseDialogChallenge", true, Say(phrase::kOk));
        (void)inner;
    }
}

void BuildEpicMap(MainMenuHomeScene& m) {
    GameObject* panel = m.MapEpicUI.get();
    if (!panel) return;
    // The five portals along the way are levels 501 to 509, and 511, placed last, is the special
    // one above them. Adding a portal also means changing the wording of kWinAllFive.
    const MapSpec spec{"mode.portal_epic", "mode.portal_epic_won", "LoadSceneEpicMode",
                       {{{-460, -90}, 501}, {{-240, 10}, 503}, {{-10, -80}, 505}, {{220, 20}, 507}, {{450, -70}, 509},
                        {{0, 170}, 511}},
                       modes::kEpicSpecial, modes::kWinAllFive, modes::kEpicIntro, "mode.map_glow_epic"};
    BuildMap(panel, m, spec, m.objPortals, m.objImageSuccess, m.objButtonEpicSpecial, m.objImageLockEpicSpecial,
             m.objEffectEpicMap, "mode.map_epic");
}

void BuildLegendaryMap(MainMenuHomeScene& m) {
    GameObject* panel = m.MapLegendaryUI.get();
    if (!panel) return;
    // Four ordinary portals, 513 to 519, and the special one, 521. The path to the special portal
    // starts at the second, {-140, 10}, the nearest to {0, 170}.
    const MapSpec spec{"mode.portal_legendary", "mode.portal_legendary_won", "LoadSceneLegendaryMode",
                       {{{-420, -80}, 513}, {{-140, 10}, 515}, {{140, -80}, 517}, {{420, 10}, 519}, {{0, 170}, 521}},
                       modes::kLegendarySpecial, modes::kWinAllFour, modes::kLegendaryIntro, "mode.map_glow_legendary"};
    BuildMap(panel, m, spec, m.objPortalsLegendary, m.objImageSuccessLegendary, m.objButtonLegendarySpecial,
             m.objImageLockLegendarySpecial, m.objEffectLegendaryMap, "mode.map_legendary");
}

}  // namespace bowhold::content
