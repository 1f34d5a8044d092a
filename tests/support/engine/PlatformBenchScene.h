/*
 * Builds a battle whose load stays level however long it runs. The PlatformBenchScene constructor
 * creates the objects, and from then on their Update methods do the work each frame. Walkers and
 * arrows that leave the field are put back at its other side, so their number doesn't change. The
 * arrows meet the enemies only through line casts on the enemy layer.
 */
#pragma once
// A busy battle on the platform alone, shared by tests and benchmarks: 200 enemy-sized kinematic
// bodies with four body-part colliders each walking left over the ground, 300 arrows in ballistic
// flight each doing one line cast per frame against the enemies, and one one-shot sound a frame.

#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace bowhold::bench {

inline constexpr int kBenchGroundLayer = 8;
inline constexpr int kBenchEnemyLayer = 9;

class BenchWalker : public Behaviour {
public:
    // Walks left at 2 units a second and jumps back to x = 30 once past -12, so one lap of 42
    // units takes about 21 seconds.
    void Update() override {
        Vector3 p = transform()->localPosition;
        p.x = p.x < -12 ? 30.0f : p.x - 2.0f * Time::deltaTime();
        transform()->localPosition = p;
    }
};

class BenchArrow : public Behaviour {
public:
    bool castEachFrame = true;
    int hits = 0;
    Vector2 velocity{14, 6};
    void Update() override {
        const float dt = Time::deltaTime();
        Vector2 from = transform()->position();
        velocity.y -= 9.81f * dt;
        Vector2 to = from + velocity * dt;
        // The cast covers the whole step, so a fast arrow can't skip over an enemy between frames.
        // The mask holds the enemy layer's bit alone, which leaves the ground out. A hit doesn't
        // stop the arrow, so hits counts frames with a hit, not enemies.
        if (castEachFrame && Physics2D::Linecast(from, to, 1u << kBenchEnemyLayer)) ++hits;
        if (to.y < 0 || to.x > 30) {  // back to the wall for another shot
            // The reset comes after the cast, so no cast spans the jump back. From the second shot
            // on, an arrow flies at this velocity and not the one the scene gave it.
            to = {-10, 3};
            velocity = {14, 6};
        }
        transform()->SetPosition(to);
    }
};

class BenchSounds : public Behaviour {
public:
    AudioClipPtr clip;
    AudioSource* channel = nullptr;
    void Update() override { channel->PlayOneShot(clip, 0.5f); }  // 60 a second
};

struct PlatformBenchScene {
    Runtime rt;
    std::vector<BenchArrow*> arrows;

    explicit PlatformBenchScene(bool arrowsCast = true) {
        Physics2D::EnsureWorld(rt);
        AudioSystem::InstallRecording(rt);
        GameObject* ground = GameObject::Create("ground");
        ground->layer = kBenchGroundLayer;
        ground->transform().SetPosition({0, -0.5f});
        ground->AddComponent<BoxCollider2D>()->size = {200, 1};
        // Spreads the enemies from x = -5 to 28.83, inside the range the walkers loop through.
        for (int i = 0; i < 200; ++i) AddEnemy(-5.0f + 0.17f * static_cast<float>(i));
        for (int i = 0; i < 300; ++i) {
            GameObject* a = GameObject::Create("arrow");
            // Three rows of 100: arrows 0, 100 and 200 share x = -10 but start at y = 3, 4 and 5.
            a->transform().SetPosition({-10.0f + 0.1f * static_cast<float>(i % 100), 3.0f + 0.01f * static_cast<float>(i)});
            auto* arrow = a->AddComponent<BenchArrow>();
            arrow->castEachFrame = arrowsCast;
            arrow->velocity = {10.0f + 0.02f * static_cast<float>(i), 4.0f + 0.01f * static_cast<float>(i)};
            arrows.push_back(arrow);
        }
        GameObject* sound = GameObject::Create("sound");
        auto* s = sound->AddComponent<BenchSounds>();
        // The channel and the clip must both be set before the first frame, because Update uses
        // them unchecked.
        s->channel = sound->AddComponent<AudioSource>();
        s->clip = AudioClip::FromFloat("hit", std::vector<float>(2205, 0.25f));
    }

    void AddEnemy(float x) {
        GameObject* e = GameObject::Create("enemy");
        e->layer = kBenchEnemyLayer;
        // Half the box height of 1.8, which puts the feet at y = 0, the top of the ground.
        e->transform().SetPosition({x, 0.9f});
        e->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
        e->AddComponent<BoxCollider2D>()->size = {0.8f, 1.8f};
        e->AddComponent<BenchWalker>();
        const struct { const char* name; Vector2 at; Vector2 size; } parts[] = {
            {"body", {0, 0.1f}, {0.5f, 0.7f}}, {"head", {0, 0.7f}, {0.35f, 0.35f}},
            {"bone_001", {-0.15f, -0.6f}, {0.2f, 0.5f}}, {"bone_002", {0.15f, -0.6f}, {0.2f, 0.5f}}};
        for (auto& p : parts) {
            GameObject* part = GameObject::Create(p.name, e);
            part->layer = kBenchEnemyLayer;
            part->transform().localPosition = p.at;
            part->AddComponent<BoxCollider2D>()->size = p.size;
        }
    }
};

}  // namespace bowhold::bench
