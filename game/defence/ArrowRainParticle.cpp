/*
 * Sets up the particle system's collisions at creation, then turns each collision message into
 * body-part damage. Objects without the body-part interface, such as plain ground, are ignored.
 */
#include "game/defence/ArrowRainParticle.h"

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "game/enemies/ICanTakeDamageBodyPart.h"

namespace bowhold {

void ArrowRainParticle::Awake() {
    ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps) return;
    ps->collision.enabled = true;
    // The ground stops the arrows that miss; it takes no damage.
    ps->collision.collidesWith = LayerMask::GetMask({"Enemy", "Ground"});
    ps->collision.lifetimeLoss = 1;
    ps->collision.sendCollisionMessages = true;
}

void ArrowRainParticle::OnParticleCollision(GameObject* other) {
    if (!other) return;
    auto* part = other->GetComponent<ICanTakeDamageBodyPart>();
    if (!part) return;
    // The hit point handed on is the emitter's own position, not the spot the particle struck.
    const Vector3 p = transform()->position();
    part->TakeDamage(damage, {0, 0}, {p.x, p.y}, gameObject(), nullptr, 0, 0, 0);
}

}  // namespace bowhold
