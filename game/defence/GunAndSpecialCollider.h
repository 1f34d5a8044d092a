#pragma once
// A super gun's blast zone ("GunFireCollider" or "GunEletricCollider"): the first enemy body
// part it meets takes the blast directly, then the zone switches itself off until its gun
// switches it on again. Other zone names deal nothing.

#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"
#include "game/defence/DamageZone.h"

namespace bowhold {

class Collider2D;

class GunAndSpecialCollider : public DamageZone {
public:
    struct Zone {
        std::string_view name;
        int (*multiplier)();  // the shop's elixir, applied in every mode
        Color color;
    };
    // The zone of that object name, or null.
    static const Zone* Find(std::string_view zoneName);

    Ref<Collider2D> fireCollider;
    int myDamageExplode = 0;

    float BlastDamage() const;

private:
    float StrikeDamage() const override { return BlastDamage(); }
    // Off until the gun fires again; each blast shows its number.
    void Struck() override;
    std::optional<Number> ShownHit() const override;
};

}  // namespace bowhold
