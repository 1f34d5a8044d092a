/*
 * Times an enemy's blows and opens a damage zone while one lands. AllowAction and CheckPlayer tell
 * whether a blow may start, and Action restarts the pause between blows. Check4Hit then shows the
 * zone with a sound and an impact effect, and EndCheck4Hit hides it and schedules EndAttack. The
 * effect's offset comes from a table keyed by the enemy's name.
 */
#include "game/enemies/EnemyMeleeAttack.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/enemies/RosterNames.h"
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
        {{roster::kBoss1, roster::kBoss2, roster::kPig1}, {-1.25f, 1.3f}},
        {{roster::kBoss6, roster::kBoss23, roster::kBoss11}, {-1.35f, 1.75f}},
        {{roster::kBoss3, roster::kBoss21}, {-1.9f, 1.25f}},
        {{roster::kE4_2, roster::kBarbarian}, {-2, 1.3f}},
        {{roster::kBoss1Mega, roster::kBoss22, roster::kBoss7, roster::kSkeletonKing}, {-2.5f, 1.75f}},
        {{roster::kGiantHand}, {-3, 1}},
        {{roster::kBoss7_24}, {-3.85f, 1.75f}},
        {{roster::kE4, roster::kEvilMage, roster::kMysteriousMage}, {-1.25f, 0.5f}},
        {{roster::kMiniWarrior}, {-0.45f, 0.2f}},
        {{roster::kBasicSkeleton, roster::kHeavyWarrior, roster::kLeightWarrior, roster::kNightmareRider,
          roster::kPeasant, roster::kUndeadSummoner, roster::kGrimReaper},
         {-2.5f, 0.75f}},
        {{roster::kBossM17, roster::kBossM18}, {-5.5f, 1.5f}},
    }};
    return rules;
}

}  // namespace

// Looks up the result of TemplateNameOf, not the raw object name. The first rule holding that name
// wins, and a name in no rule gets the default at the end.
Vector2 EnemyMeleeAttack::DestroyEffectOffset(const std::string& enemyName) {
    const std::string_view of = TemplateNameOf(enemyName);
    for (const EffectOffsetRule& rule : EffectOffsetRules())
        for (std::string_view name : rule.names)
            if (name == of) return rule.offset;
    return {-0.75f, 0.5f};
}

// EndCheck4Hit invokes EndAttack by this name, so the binding has to exist before the first blow
// ends.
void EnemyMeleeAttack::Awake() { Bind("EndAttack", [this] { EndAttack(); }); }

bool EnemyMeleeAttack::AllowAction() const { return Time::time() - lastShoot > meleeRate; }

bool EnemyMeleeAttack::CheckPlayer(bool isFacingRight) const {
    const Vector3 origin = (checkPoint ? *checkPoint : *transform()).position();
    const Vector2 facing = isFacingRight ? Vector2::right() : Vector2::left();
    return static_cast<bool>(Physics2D::Raycast(origin, facing, detectDistance, targetPlayer));
}

// Only restarts the pause that AllowAction measures; the damage zone stays shut until Check4Hit.
void EnemyMeleeAttack::Action() { lastShoot = static_cast<float>(Time::time()); }

void EnemyMeleeAttack::Check4Hit() {
    if (meleeDamageObj) meleeDamageObj->SetActive(true);
    SoundManager::PlaySfx(soundAttacks, soundAttacksVol);
    PlaceDestroyEffect();
    if (IsCopyOf(gameObject()->name, roster::kBossM17)) PlayerPrefs::SetInt("isAttackEnemyBossM17", 1);
}

void EnemyMeleeAttack::EndCheck4Hit() {
    if (meleeDamageObj) meleeDamageObj->SetActive(false);
    // Drops an EndAttack still pending from an earlier blow, so that the 1 s counts from the
    // latest one.
    CancelInvoke();
    Invoke("EndAttack", 1);
}

void EnemyMeleeAttack::PlaceDestroyEffect() {
    if (!DestroyEffect) return;
    GameObject* fx = SpawnSystemHelper::GetNextObject(DestroyEffect, false);
    if (!fx) return;
    const Vector2 offset = DestroyEffectOffset(gameObject()->name);
    const Vector3 p = transform()->position();
    // With the default offset, an enemy at x = 10, y = 2 gets its effect at 9.25, 2.5, whichever
    // way it faces.
    fx->transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z});
    fx->SetActive(true);  // placed first, so that it starts where it is seen
}

}  // namespace bowhold
