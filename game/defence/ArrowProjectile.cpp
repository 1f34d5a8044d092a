#include "game/defence/ArrowProjectile.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/SpecialCannonBall.h"
#include "game/enemies/ICanTakeDamageBodyPart.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr float kMinTurnSqr = 1e-10f;  // squared world units moved before the arrow turns
constexpr float kFlameDamage = 500;

int Pref(std::string_view key) { return PlayerPrefs::GetInt(key, 0); }

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Enemies get their hit sounds with the sound feature; until then a hit plays none.
template <class E>
void PlayHitSound(const E& enemy) {
    if constexpr (requires { enemy.soundHit; enemy.soundHitVol; }) SoundManager::PlaySfx(enemy.soundHit, enemy.soundHitVol);
}

}  // namespace

bool ArrowProjectile::UpgradesApply() {
    if (Pref("isLevelHistoryMode") == 1 || Pref("isDiscoveredLevel2") == 1) return true;
    const int level = ArcherManager::Instance ? ArcherManager::Instance->currentLevel : 0;
    return level == 201 || level == 202;
}

void ArrowProjectile::Init(Vector2 velocityForce, float gravityScale, std::shared_ptr<const WeaponEffect> _weaponEffect) {
    weaponEffect = std::move(_weaponEffect);
    if (!rig) rig = GetComponent<Rigidbody2D>();
    if (rig) {
        rig->SetGravityScale(gravityScale);
        rig->SetVelocity(velocityForce);
    }
    // The first line cast starts where the shooter let go, not where the first physics step left it.
    oldPos = Flat(transform()->position());
    initialised_ = true;
}

void ArrowProjectile::Awake() {
    if (!rig) rig = GetComponent<Rigidbody2D>();
}

void ArrowProjectile::OnEnable() {
    isHit = false;
    lifeSpent_ = false;
    timeToLiveCounter = timeToLive;
    if (rig) rig->SetIsKinematic(false);
}

void ArrowProjectile::Start() {
    if (!initialised_) oldPos = Flat(transform()->position());
    if (GameManager::Instance) GameManager::Instance->listeners.emplace_back(static_cast<IListener*>(this), this);
}

void ArrowProjectile::Update() {
    if (isHit) return;
    const Vector2 pos = Flat(transform()->position());
    const Vector2 moved = pos - oldPos;
    if (moved.sqrMagnitude() >= kMinTurnSqr) {
        const Vector2 dir = moved.normalized();
        transform()->SetEulerAngles({0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg});
    }
    RaycastHit2D hit;
    if (CastFlight(oldPos, pos, hit)) {
        isHit = true;
        HandleHit(hit);
        return;
    }
    oldPos = pos;
    timeToLiveCounter -= Time::deltaTime();
    if (timeToLiveCounter <= 0 && !lifeSpent_) {
        lifeSpent_ = true;
        DestroyProjectile(0);
    }
}

// A collider that already holds the previous position counts first, at that position: an enemy
// that walked onto the arrow between two frames is hit, not passed through. The arrow's own
// colliders lie on its path and are never a hit.
bool ArrowProjectile::CastFlight(Vector2 from, Vector2 to, RaycastHit2D& hit) const {
    const auto own = [this](const Collider2D* c) {
        const Transform& t = c->gameObject()->transform();
        return &t == transform() || t.IsChildOf(transform());
    };
    Physics2D::OverlapPointAll(from, LayerCollision, overlaps_);
    for (Collider2D* c : overlaps_) {
        if (own(c)) continue;
        hit = RaycastHit2D{};
        hit.point = hit.centroid = from;
        hit.collider = c;
        return true;
    }
    Physics2D::LinecastAll(from, to, LayerCollision, hits_);
    for (const RaycastHit2D& h : hits_) {
        if (own(h.collider)) continue;
        hit = h;
        return true;
    }
    return false;
}

// The tip lands on the hit point; then the body-part contract comes first.
void ArrowProjectile::HandleHit(const RaycastHit2D& hit) {
    const Vector3 pos = transform()->position();
    Vector3 tip = pos;
    if (Transform* head = transform()->Find("head")) tip = head->position();
    transform()->SetPosition({hit.point.x + pos.x - tip.x, hit.point.y + pos.y - tip.y, 0});
    Collider2D* c = hit.collider;
    GameObject* obj = c->gameObject();
    if (auto* part = obj->GetComponent<ICanTakeDamageBodyPart>()) OnCollideTakeDamageBodyPart(c, part);
    else if (auto* whole = obj->GetComponent<ICanTakeDamage>()) OnCollideTakeDamage(c, whole);
    else OnCollideOther(c);
}

void ArrowProjectile::OnCollideTakeDamage(Collider2D* /*other*/, ICanTakeDamage* takedamage) {
    takedamage->TakeDamage(std::numeric_limits<float>::max(), {0, 0}, Flat(transform()->position()), Owner.get(),
                           BODYPART::NONE, nullptr);
    DestroyProjectile(0);
}

void ArrowProjectile::OnCollideOther(Collider2D* other) {
    DestroyProjectile(kStuckInOtherSeconds);
    if (parentToHitObject) transform()->SetParent(&other->gameObject()->transform());
}

void ArrowProjectile::OnCollideTakeDamageBodyPart(Collider2D* other, ICanTakeDamageBodyPart* takedamage) {
    GameObject& part = *other->gameObject();
    Ref<SmartEnemyGrounded> enemy = part.GetComponentInParent<SmartEnemyGrounded>();
    if (enemy) PlayHitSound(*enemy);
    const float damage = FlameBonus() + BaseDamage();
    takedamage->TakeDamage(damage, force, Flat(transform()->position()), Owner.get(), weaponEffect.get(), 0, 0, 0);
    if (enemy) SpecialCannonBall::Apply(gameObject()->name, *enemy);
    DestroyProjectile(kStuckInEnemySeconds);
    if (parentToHitObject) StickToBodyPart(part);
    // Bone, stone and metal leave the arrow clean: only a body that bleeds stains it.
    if (arrowImage && hitImageBlood && (!enemy || enemy->bloodPuddleFX)) arrowImage->sprite = hitImageBlood;
}

// Only the archer's own arrow burns, and only while the archer special is in force.
float ArrowProjectile::FlameBonus() {
    damageExtraArowFlame = 0;
    if (gameObject()->name != kArcherArrowName || Pref("isSpecialArcher") != 1) return 0;
    if (transform()->childCount() > 1) transform()->GetChild(1)->gameObject()->SetActive(true);
    damageExtraArowFlame = kFlameDamage * static_cast<float>(GlobalValue::isIncreasesFireElixir());
    return damageExtraArowFlame;
}

float ArrowProjectile::BaseDamage() const {
    if (!weaponEffect) return 0;
    return std::trunc(Random::Range(weaponEffect->normalDamageMin, weaponEffect->normalDamageMax));
}

// The part's first child tells how the arrow sits in it.
void ArrowProjectile::StickToBodyPart(GameObject& part) {
    const Transform& t = part.transform();
    const std::string_view mark = t.childCount() > 0 ? std::string_view(t.GetChild(0)->gameObject()->name) : "";
    if (mark == "Zeus") {
        Release();
        return;
    }
    LetGoOldestIfFull(part);
    transform()->SetParent(&part.transform());
    Vector3& local = transform()->localPosition;
    if (mark == "Eye") local = {-0.3f, Random::Range(-0.05f, 0.09f), local.z};
    else if (mark == "Stone") local.x += 0.25f;
}

// A part holds a few arrows: the one stuck longest goes when another comes, so a target under
// heavy fire is not a pincushion and a body carries a bounded number of arrows.
void ArrowProjectile::LetGoOldestIfFull(GameObject& part) {
    int stuck = 0;
    ArrowProjectile* oldest = nullptr;
    for (Transform* child : part.transform().children()) {
        auto* arrow = child->gameObject()->GetComponent<ArrowProjectile>();
        if (!arrow || !arrow->isHit || !child->gameObject()->activeSelf()) continue;
        if (!oldest) oldest = arrow;  // children keep the order they were stuck in
        ++stuck;
    }
    if (oldest && stuck >= kMaxStuckPerPart) oldest->Release();
}

void ArrowProjectile::TakeDamage(float /*damage*/, Vector2 /*force*/, Vector2 /*hitPoint*/, GameObject* /*instigator*/,
                                 BODYPART /*bodyPart*/, const WeaponEffect* /*weaponEffect*/) {
    DestroyProjectile(0);
}

void ArrowProjectile::DestroyProjectile(float delay) {
    if (!gameObject()->activeInHierarchy()) return;
    if (destroying_) StopRoutine(destroying_);
    destroying_ = StartRoutine(DestroyProjectileCo(delay));
}

Routine ArrowProjectile::DestroyProjectileCo(float delay) {
    if (rig) {
        rig->SetVelocity({0, 0});
        rig->SetAngularVelocity(0);
        rig->SetIsKinematic(true);
    }
    if (!destroyWhenContact && delay > 0) co_await WaitSeconds(delay);
    if (DestroyEffect)
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(DestroyEffect, false)) {
            fx->transform().SetPosition(transform()->position());
            fx->SetActive(true);
        }
    SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
    Release();
}

void ArrowProjectile::Release() {
    gameObject()->SetActive(false);
    Destroy(gameObject());
}

}  // namespace bowhold
