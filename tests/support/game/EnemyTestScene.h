#pragma once
// A small battlefield for enemy tests: physics, a flat ground with its top at y = 0, a
// fortress-sized damageable target on the "Fortress" layer at the left (its right face at
// x = kFortressFaceX), a spawn point with its LevelEnemyManager, a GameManager already Playing,
// a recording floating-text manager and the "HealthBar" resource. Enemies are minimal walking
// rigs built without content: a box collider, a Controller2D, an Animator with a tiny controller,
// a forward probe aimed at the fortress, and the body parts "body" and "head".

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/animation/AnimatorController.h"
#include "game/enemies/ICanTakeDamage.h"
#include "game/level_ui/FloatingTextManager.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold {
class Animator;
class CharacterBodyPart;
class GameManager;
class LevelEnemyManager;
class SmartEnemyGrounded;
}  // namespace bowhold

namespace bowhold::test {

inline constexpr int kGroundLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kFortressLayer = 10;
inline constexpr float kFortressFaceX = -8;
inline constexpr float kSpawnX = 10;

// The fortress stand-in: records every hit it takes.
class RecordingFortress : public Behaviour, public ICanTakeDamage {
public:
    std::vector<float> hits;
    void TakeDamage(float damage, Vector2, Vector2, GameObject*, BODYPART, const WeaponEffect*) override {
        hits.push_back(damage);
    }
};

struct ShownText {
    std::string message;
    Vector2 localOffset;
    Color color;
    Vector2 ownerPosition;
    int fontSize;
};

class RecordingFloatingText : public FloatingTextManager {
public:
    std::vector<ShownText> texts;
    void ShowText(const std::string& message, Vector2 localOffset, Color textColor, Vector2 ownerPosition,
                  int fontSize) override {
        texts.push_back({message, localOffset, textColor, ownerPosition, fontSize});
    }
};

// A walking enemy's parts, for the tests to reach into.
struct TestEnemy {
    SmartEnemyGrounded* enemy = nullptr;
    Animator* anim = nullptr;
    CharacterBodyPart* body = nullptr;
    CharacterBodyPart* head = nullptr;
    GameObject* object() const;
};

class EnemyTestScene : public RuntimeFixture {
protected:
    using Configure = std::function<void(SmartEnemyGrounded&)>;

    EnemyTestScene();
    ~EnemyTestScene() override;

    // The scene again in a fresh runtime, for each row of a table.
    void Rebuild();

    // A copy of a template named `templateName` (the copy's name gains "(Clone)"), standing on the
    // ground at x, facing left and walking left by default. `configure` runs inside the template's
    // builder, so Start sees its changes.
    TestEnemy Spawn(const std::string& templateName, float x = 0, const Configure& configure = {});
    const Prefab& EnemyTemplate(const std::string& templateName, const Configure& configure = {});
    // A copy standing still at x = 0 and looking for no target, one frame after it was made.
    TestEnemy Dummy(const std::string& templateName = "[Enemy] Dummy", const Configure& more = {});

    // The triggers and bools the rigs' controller declares; clips "Idle", "Die" (kDieClipLength s).
    static constexpr float kDieClipLength = 0.5f;
    static std::shared_ptr<AnimatorController> EnemyController();

    // Steps single frames until `done` holds; the game time that took, or -1 after maxSeconds.
    double FramesUntil(const std::function<bool()>& done, double maxSeconds);

    int Pref(const char* key) const;
    void SetPref(const char* key, int value) const;

    GameManager* gm = nullptr;
    LevelEnemyManager* spawner = nullptr;
    RecordingFortress* fortress = nullptr;
    RecordingFloatingText* texts = nullptr;
    uint32_t fortressMask = 0;
    uint32_t groundMask = 0;

private:
    void BuildScene();
    std::deque<Prefab> templates_;
    std::unique_ptr<Prefab> healthBar_;
};

}  // namespace bowhold::test
