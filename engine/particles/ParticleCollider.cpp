/*
 * Reduces a particle's move over one step to at most one hit. A single linecast settles most
 * cases; the full list of hits is searched when that first hit is a trigger the module ignores.
 */
#include "engine/particles/ParticleCollider.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace bowhold {

GameObject* ParticleHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

ParticleHit CastParticle(Vector2 from, Vector2 to, const ParticleCollisionModule& collision) {
    if ((to - from).sqrMagnitude() <= 0) return {};
    auto accept = [&](const RaycastHit2D& h) { return h && (collision.collideWithTriggers || !h.collider->isTrigger); };
    RaycastHit2D hit = Physics2D::Linecast(from, to, collision.collidesWith);
    if (hit && !accept(hit)) {
        hit = {};
        // A solid collider may lie behind the ignored trigger, so the first acceptable hit counts.
        for (const RaycastHit2D& h : Physics2D::LinecastAll(from, to, collision.collidesWith)) {
            if (accept(h)) {
                hit = h;
                break;
            }
        }
    }
    if (!hit) return {};
    return {hit.collider, hit.point, hit.normal};
}

}  // namespace bowhold
