/*
 * The object's name selects a table row with the elixir getter and the text colour, and both the
 * damage and the number shown come from that row. For one hit the base class asks for the damage,
 * then calls Struck, then ShownHit, so the zone is already off when its number is made.
 */
#include "game/defence/GunAndSpecialCollider.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

namespace {

constexpr std::array<GunAndSpecialCollider::Zone, 2> kZones{{
    {"GunFireCollider", &GlobalValue::isIncreasesFireElixir, Color::FromBytes(255, 215, 0, 1)},
    {"GunEletricCollider", &GlobalValue::isIncreasesEletricElixir, Color::FromBytes(0, 255, 255, 1)},
}};

constexpr int kTextSize = 26;
constexpr float kShownFactor = 2;

}  // namespace

const GunAndSpecialCollider::Zone* GunAndSpecialCollider::Find(std::string_view zoneName) {
    for (const Zone& z : kZones)
        if (z.name == zoneName) return &z;
    return nullptr;
}

float GunAndSpecialCollider::BlastDamage() const {
    const Zone* zone = Find(gameObject()->name);
    if (!zone) return 0;
    // A myDamageExplode of 500 with a multiplier of 2 deals 1000 and shows 2000.
    return static_cast<float>(myDamageExplode) * static_cast<float>(zone->multiplier());
}

void GunAndSpecialCollider::Struck() {
    if (Collider2D* zone = fireCollider.get()) zone->SetEnabled(false);
    // Set before the base class tests it, which lets this same blast float its number.
    showTextDamage = true;
}

std::optional<DamageZone::Number> GunAndSpecialCollider::ShownHit() const {
    const Zone* zone = Find(gameObject()->name);
    if (!zone) return std::nullopt;
    return Number{kShownFactor * BlastDamage(), zone->color, kTextSize};
}

}  // namespace bowhold
