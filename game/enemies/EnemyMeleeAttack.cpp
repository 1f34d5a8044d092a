#include "game/enemies/EnemyMeleeAttack.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

struct EffectOffsetRule {
    std::vector<std::string_view> names;
    Vector2 offset;
};

// Tested in this order; the offsets do not depend on the facing.
const std::array<EffectOffsetRule, 11>& EffectOffsetRules() {
    static const std::array<EffectOffsetRule, 11> rules{{
        {{"[BOSS] BOSS 1(Clone)", "[BOSS] BOSS 2(Clone)", "[Enemy] Pig 1(Clone)"}, {-1.25f, 1.3f}},
        {{"[BOSS] BOSS 6(Clone)", "[BOSS] BOSS 23(Clone)", "[BOSS] BOSS 11(Clone)"}, {-1.35f, 1.75f}},
        {{"[BOSS] BOSS 3(Clone)", "[BOSS] BOSS 21(Clone)"}, {-1.9f, 1.25f}},
        {{"[Enemy] E4_2(Clone)", "[Enemy] M2 Barbarian(Clone)"}, {-2, 1.3f}},
        {{"[BOSS] BOSS 1 (mega)(Clone)", "[BOSS] BOSS 22(Clone)", "[BOSS] BOSS 7(Clone)",
          "[BOSS] BOSS M11 The Skeleton King(Clone)"},
         {-2.5f, 1.75f}},
        {{"[Enemy] Giant hand(Clone)"}, {-3, 1}},
        {{"[BOSS] BOSS 7 (24)(Clone)"}, {-3.85f, 1.75f}},
        {{"[Enemy] E4(Clone)", "[Enemy] M7 Evil Mage(Clone)", "[Enemy] M8 Mysterious Mage(Clone)"}, {-1.25f, 0.5f}},
        {{"[Enemy] Mini Warrior(Clone)"}, {-0.45f, 0.2f}},
        {{"[Enemy] M1 Basic Skeleton(Clone)", "[Enemy] M3 Heavy Warrior(Clone)", "[Enemy] M4 Leight Warrior(Clone)",
          "[BOSS] BOSS M5 Nightmare Rider(Clone)", "[Enemy] M6 Peasant(Clone)", "[BOSS] BOSS M9 Undead Summoner(Clone)",
          "[BOSS] BOSS M10 The Grim Reaper(Clone)"},
         {-2.5f, 0.75f}},
        {{"[BOSS] BOSS M17(Clone)", "[BOSS] BOSS M18(Clone)"}, {-5.5f, 1.5f}},
    }};
    return rules;
}

}  // namespace

Vector2 EnemyMeleeAttack::DestroyEffectOffset(const std::string& enemyName) {
    for (const EffectOffsetRule& rule : EffectOffsetRules())
        for (std::string_view name : rule.names)
            if (name == enemyName) return rule.offset;
    return {-0.75f, 0.5f};
}

void EnemyMeleeAttack::Awake() { Bind("EndAttack", [this] { EndAttack(); }); }

bool EnemyMeleeAttack::AllowAction() const { return Time::time() - lastShoot > meleeRate; }

bool EnemyMeleeAttack::CheckPlayer(bool isFacingRight) const {
    const Vector3 origin = (checkPoint ? *checkPoint : *transform()).position();
    const Vector2 facing = isFacingRight ? Vector2::right() : Vector2::left();
    return static_cast<bool>(Physics2D::Raycast(origin, facing, detectDistance, targetPlayer));
}

void EnemyMeleeAttack::Action() { lastShoot = static_cast<float>(Time::time()); }

void EnemyMeleeAttack::Check4Hit() {
    if (meleeDamageObj) meleeDamageObj->SetActive(true);
    SoundManager::PlaySfx(soundAttacks, soundAttacksVol);
    PlaceDestroyEffect();
    if (gameObject()->name == "[BOSS] BOSS M17(Clone)") PlayerPrefs::SetInt("isAttackEnemyBossM17", 1);
}

void EnemyMeleeAttack::EndCheck4Hit() {
    if (meleeDamageObj) meleeDamageObj->SetActive(false);
    CancelInvoke();
    Invoke("EndAttack", 1);
}

void EnemyMeleeAttack::PlaceDestroyEffect() {
    if (!DestroyEffect) return;
    GameObject* fx = SpawnSystemHelper::GetNextObject(DestroyEffect, false);
    if (!fx) return;
    const Vector2 offset = DestroyEffectOffset(gameObject()->name);
    const Vector3 p = transform()->position();
    fx->transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z});
    fx->SetActive(true);  // placed first, so that it starts where it is seen
}

}  // namespace bowhold
