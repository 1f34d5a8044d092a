#pragma once
// The shared enemy battlefield plus what the damage dealers' tests need: an object pool, boxes on
// named layers, and targets that record who hit them and where.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/enemies/ICanTakeDamage.h"
#include "game/enemies/ICanTakeDamageBodyPart.h"
#include "tests/support/game/EnemyTestScene.h"

namespace bowhold::test {

class DamageRecorder : public Behaviour, public ICanTakeDamage {
public:
    struct Hit {
        float damage;
        Vector2 hitPoint;
        GameObject* instigator;
    };
    std::vector<Hit> hits;
    void TakeDamage(float damage, Vector2 /*force*/, Vector2 hitPoint, GameObject* instigator, BODYPART /*part*/,
                    const WeaponEffect* /*effect*/) override {
        hits.push_back({damage, hitPoint, instigator});
    }
};

class BodyPartRecorder : public Behaviour, public ICanTakeDamageBodyPart {
public:
    int hits = 0;
    void TakeDamage(float, Vector2, Vector2, GameObject*, const WeaponEffect*, float, float, float) override { ++hits; }
};

class BattlefieldFixture : public EnemyTestScene {
protected:
    BattlefieldFixture() { pool = Add<SpawnSystemHelper>("SpawnSystemHelper"); }

    static GameObject* Box(const std::string& name, Vector2 at, Vector2 size, int layer, GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->layer = layer;
        g->transform().SetPosition(at);
        g->AddComponent<BoxCollider2D>()->size = size;
        return g;
    }
    // A wall 1 unit wide and 4 high on the "Fortress" layer whose face toward +x is at `faceX`.
    DamageRecorder* Wall(float faceX) {
        return Box("Wall", {faceX - 0.5f, 2}, {1, 4}, kFortressLayer)->AddComponent<DamageRecorder>();
    }
    int Shown(const std::string& copyName) const {
        int n = 0;
        for (GameObject* o : rt->activeScene().Objects())
            if (o->name == copyName && o->activeInHierarchy()) ++n;
        return n;
    }

    SpawnSystemHelper* pool = nullptr;
};

}  // namespace bowhold::test
