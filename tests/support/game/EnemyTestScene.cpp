/*
 * Builds the battlefield and the enemy rigs that enemy tests run on. BuildScene fills a runtime
 * with the ground, the fortress and the managers, and Rebuild does it again after a restart. Spawn
 * registers a template whose builder assembles a rig, instantiates it and hands back pointers to
 * the parts; Dummy is Spawn with walking and targeting switched off. FramesUntil then moves game
 * time on until a test's condition holds.
 */
#include "tests/support/game/EnemyTestScene.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/CheckTargetHelper.h"
#include "game/enemies/CharacterBodyPart.h"
#include "game/enemies/Controller2D.h"
#include "game/enemies/HealthBarEnemyNew.h"
#include "game/enemies/SmartEnemyGrounded.h"

namespace bowhold::test {

namespace {

GameObject* Box(const char* name, int layer, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->layer = layer;
    // The centre is relative to the parent when there is one, and a world position otherwise.
    g->transform().localPosition = Vector3(centre);
    g->AddComponent<BoxCollider2D>()->size = size;
    return g;
}

CharacterBodyPart* BodyPart(const char* name, GameObject* owner, Vector2 at, Vector2 size, BODYPART part) {
    GameObject* g = Box(name, kEnemyLayer, at, size, owner);
    g->GetComponent<BoxCollider2D>()->isTrigger = true;
    auto* p = g->AddComponent<CharacterBodyPart>();
    p->owner = owner;
    p->_bodyPart = part;
    return p;
}

GameObject* BuildHealthBar() {
    GameObject* root = GameObject::Create("HealthBar");
    auto* bar = root->AddComponent<HealthBarEnemyNew>();
    bar->backgroundImage = GameObject::Create("bg", root)->AddComponent<SpriteRenderer>();
    GameObject* fill = GameObject::Create("fill", root);
    bar->barImage = fill->AddComponent<SpriteRenderer>();
    bar->barImage->color = Color::red();
    bar->healthBar = &fill->transform();
    return root;
}

}  // namespace

GameObject* TestEnemy::object() const { return enemy->gameObject(); }

EnemyTestScene::EnemyTestScene() {
    healthBar_ = std::make_unique<Prefab>("HealthBar", BuildHealthBar);
    BuildScene();
}

// The resource is a static pointer to this fixture's prefab, so it must be cleared before
// healthBar_ is destroyed.
EnemyTestScene::~EnemyTestScene() { HealthBarEnemyNew::resource = nullptr; }

void EnemyTestScene::Rebuild() {
    Restart();
    BuildScene();
}

void EnemyTestScene::BuildScene() {
    HealthBarEnemyNew::resource = healthBar_.get();
    Physics2D::EnsureWorld(*rt);
    rt->layers().Set(kGroundLayer, "Ground");
    rt->layers().Set(kEnemyLayer, "Enemy");
    rt->layers().Set(kFortressLayer, "Fortress");
    groundMask = 1u << kGroundLayer;
    fortressMask = 1u << kFortressLayer;

    Box("Ground", kGroundLayer, {0, -0.5f}, {100, 1});
    // With a width of 2, a centre one unit left of kFortressFaceX puts the right face exactly
    // there: -9 + 1 = -8. The height of 6 around y = 3 stands it on the ground.
    fortress = Box("Fortress", kFortressLayer, {kFortressFaceX - 1, 3}, {2, 6})->AddComponent<RecordingFortress>();
    gm = Add<GameManager>("GameManager");
    gm->State = GameState::Playing;  // without IPlay: the spawner has no waves to run
    GameObject* spawn = Make("LevelEnemyManager");
    spawn->transform().SetPosition({kSpawnX, 0, 0});
    spawner = spawn->AddComponent<LevelEnemyManager>();
    spawner->spawnPosition = {kSpawnX, 0};
    texts = Add<RecordingFloatingText>("FloatingTextManager");
}

std::shared_ptr<AnimatorController> EnemyTestScene::EnemyController() {
    auto c = AnimatorController::Make("TestEnemy");
    for (const char* t : {"spawn", "throw", "melee", "shoot", "stun", "callMinion", "hit", "die2", "skill"}) c->AddTrigger(t);
    for (const char* b : {"isDead", "isRunning", "isStunning", "isPoisoning", "isFreezing"}) c->AddBool(b);
    c->AddFloat("speed");
    c->AddState("Idle", AnimationClip::Make("Idle", 1, true));
    c->AddState("Die", AnimationClip::Make("Die", kDieClipLength));
    // isDead stays true after death, so without NotToSelf the transition would keep restarting
    // Die.
    c->AddAnyStateTransition("Die").When("isDead").NotToSelf();
    return c;
}

// Adds a new template on each call, even for a name used before. The deque keeps earlier templates
// in place as it grows, so returned references stay valid for the fixture's life.
const Prefab& EnemyTestScene::EnemyTemplate(const std::string& templateName, const Configure& configure) {
    // Local copies let the builder capture the masks by value, along with the name and configure,
    // so it doesn't depend on this call's arguments still existing.
    const uint32_t ground = groundMask, target = fortressMask;
    return templates_.emplace_back(templateName, [=] {
        GameObject* root = GameObject::Create(templateName);
        root->layer = kEnemyLayer;
        auto* box = root->AddComponent<BoxCollider2D>();
        box->size = {1, 2};
        // Lifts the two-unit box by half its height, so the root's position is the enemy's feet.
        box->offset = {0, 1};
        auto* mover = root->AddComponent<Controller2D>();
        mover->collisionMask = ground;
        auto* anim = root->AddComponent<Animator>();
        anim->SetController(EnemyController());
        auto* e = root->AddComponent<SmartEnemyGrounded>();
        e->anim = anim;
        e->controller = mover;
        e->toNameEnemy = e;
        e->attackType = ATTACKTYPE::NONE;
        GameObject* probe = GameObject::Create("probe", root);
        probe->transform().localPosition = {0, 1, 0};
        auto* sensor = probe->AddComponent<CheckTargetHelper>();
        sensor->targetLayer = target;
        sensor->detectDistance = 3;
        sensor->width = 2;
        e->checkTarget = sensor;
        // The two parts stack without overlap to the box's full height: the body spans y = 0 to
        // 1.4 and the head 1.4 to 2.
        BodyPart("body", root, {0, 0.7f}, {1, 1.4f}, BODYPART::BODY);
        BodyPart("head", root, {0, 1.7f}, {0.6f, 0.6f}, BODYPART::HEAD);
        // Runs last so that it can override any default above. The check is needed because calling
        // an empty std::function throws.
        if (configure) configure(*e);
        return root;
    });
}

TestEnemy EnemyTestScene::Spawn(const std::string& templateName, float x, const Configure& configure) {
    GameObject* root = Instantiate(EnemyTemplate(templateName, configure));  // keeps the template's rotation
    // Starts just above the ground's top at y = 0, so the box doesn't begin inside the ground.
    root->transform().SetPosition({x, 0.01f, 0});
    TestEnemy t;
    t.enemy = root->GetComponent<SmartEnemyGrounded>();
    t.anim = root->GetComponent<Animator>();
    // Found by child name, so these must match the names the template's builder gives, and
    // configure must leave both parts in place.
    t.body = root->transform().Find("body")->gameObject()->GetComponent<CharacterBodyPart>();
    t.head = root->transform().Find("head")->gameObject()->GetComponent<CharacterBodyPart>();
    return t;
}

TestEnemy EnemyTestScene::Dummy(const std::string& templateName, const Configure& more) {
    TestEnemy t = Spawn(templateName, 0, [=](SmartEnemyGrounded& e) {
        e.walkSpeed = 0;
        e.checkTarget = nullptr;
        // Runs after the two defaults, so a test can give the dummy a speed or a sensor again.
        if (more) more(e);
    });
    Frames(1);
    return t;
}

// Steps before it checks, so a condition that already holds still costs one frame. The limit is
// tested before each frame: the last one may end slightly past maxSeconds, and a limit of 0
// returns -1 without stepping.
double EnemyTestScene::FramesUntil(const std::function<bool()>& done, double maxSeconds) {
    const double start = rt->time().time;
    while (rt->time().time - start < maxSeconds) {
        Frames(1);
        if (done()) return rt->time().time - start;
    }
    return -1;
}

// A key that was never set reads as 0, the same as one set to 0.
int EnemyTestScene::Pref(const char* key) const { return PlayerPrefs::GetInt(key, 0); }
void EnemyTestScene::SetPref(const char* key, int value) const { PlayerPrefs::SetInt(key, value); }

}  // namespace bowhold::test
