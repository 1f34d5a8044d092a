/*
 * Bursts a bomb once per activation, on a collision or at the end of its fuse, whichever comes
 * first. OnEnable clears the flag and starts the fuse through the name bound in the constructor.
 * Both triggers end in Explode, which deals the damage, shows the effect and deactivates the
 * object.
 */
#include "game/enemies/ThrownBomb.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/Projectile.h"
#include "game/enemies/ICanTakeDamage.h"
#include "game/services/SoundManager.h"

namespace bowhold {

ThrownBomb::ThrownBomb() { Bind("Explode", [this] { Explode(); }); }

void ThrownBomb::OnEnable() {
    exploded = false;
    Invoke("Explode", fuse);
}

void ThrownBomb::OnCollisionEnter2D(const Collision2D&) { Explode(); }

void ThrownBomb::Explode() {
    if (exploded) return;
    exploded = true;
    const Vector3 at = transform()->position();
    std::vector<ICanTakeDamage*> struck;
    for (Collider2D* c : Physics2D::OverlapCircleAll(at, radius, targetLayer)) {
        ICanTakeDamage* target = Projectile::DamageTargetOf(*c);
        // One target can own several colliders inside the circle, so the list keeps it from being
        // hurt once per collider.
        if (!target || std::find(struck.begin(), struck.end(), target) != struck.end()) continue;
        struck.push_back(target);
        target->TakeDamage(static_cast<float>(damage), {0, 0}, at, gameObject());
    }
    if (explosionFX)
        if (GameObject* fx = SpawnSystemHelper::GetNextObject(explosionFX, true)) fx->transform().SetPosition(at);
    SoundManager::PlaySfx(soundExplosion, soundExplosionVolume);
    gameObject()->SetActive(false);
}

}  // namespace bowhold
