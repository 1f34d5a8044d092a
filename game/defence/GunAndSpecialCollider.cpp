#include "game/defence/GunAndSpecialCollider.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GlobalValue.h"
#include "game/defence/EnemyPartHit.h"
#include "game/enemies/SmartEnemyGrounded.h"

namespace bowhold {

namespace {

constexpr std::array<GunAndSpecialCollider::Zone, 2> kZones{{
    {"GunFireCollider", &GlobalValue::isIncreasesFireElixir, Color::FromBytes(255, 215, 0, 1)},
    {"GunEletricCollider", &GlobalValue::isIncreasesEletricElixir, Color::FromBytes(0, 255, 255, 1)},
}};

constexpr int kTextSize = 26;
constexpr float kTextOffsetScale = 0.9f;
constexpr float kShownFactor = 2;

}  // namespace

const GunAndSpecialCollider::Zone* GunAndSpecialCollider::Find(std::string_view zoneName) {
    for (const Zone& z : kZones)
        if (z.name == zoneName) return &z;
    return nullptr;
}

Transform* GunAndSpecialCollider::enemyTransform() const { return enemy_ ? enemy_->transform() : nullptr; }

float GunAndSpecialCollider::BlastDamage() const {
    const Zone* zone = Find(gameObject()->name);
    if (!zone) return 0;
    return static_cast<float>(myDamageExplode) * static_cast<float>(zone->multiplier());
}

void GunAndSpecialCollider::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject& part = *other->gameObject();
    const EnemyPartHit::Part kind = EnemyPartHit::Classify(part.name);
    if (kind == EnemyPartHit::Part::None) return;
    Hit(part);
    Transform* at = enemyTransform();
    if (kind != EnemyPartHit::Part::Body || !showTextDamage || !at) return;
    showTextDamage = false;
    if (const Zone* zone = Find(gameObject()->name))
        EnemyPartHit::ShowNumber(kShownFactor * BlastDamage(), myHealthBarOffset * kTextOffsetScale, zone->color,
                                 at->position(), kTextSize);
}

void GunAndSpecialCollider::Hit(GameObject& part) {
    SmartEnemyGrounded* enemy = EnemyPartHit::EnemyOf(part);
    enemy_ = enemy;
    if (!enemy) return;
    enemy->CheckDamagePerFrame(BlastDamage());
    myHealthBarOffset = enemy->healthBarOffset;
    if (Collider2D* zone = fireCollider.get()) zone->SetEnabled(false);
    showTextDamage = true;
}

}  // namespace bowhold
