/*
 * Mirrors a particle system onto a fixed pool of images. Awake creates the pool hidden, and each
 * LateUpdate gives image i the place, size and colour of particle i, hiding the rest. Particles
 * beyond the pool are not drawn: 100 live with 80 images leaves 20 out.
 */
#include "game/front_end/UIParticleView.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace bowhold {

void UIParticleView::Awake() {
    for (int i = 0; i < maxImages; ++i) {
        GameObject* obj = GameObject::Create("Particle" + std::to_string(i), gameObject());
        auto* image = obj->AddComponent<Image>();
        image->sprite = sprite;
        // The images must not catch taps meant for the panels beneath.
        image->raycastTarget = false;
        obj->SetActive(false);
        images_.push_back(image);
    }
}

void UIParticleView::LateUpdate() {
    const ParticleSystem* system = source.get();
    // A missing or inactive system gives no list, so every image is hidden below.
    const std::vector<Particle>* live = system && system->isActiveAndEnabled() ? &system->particles() : nullptr;
    const size_t shown = live ? std::min(live->size(), images_.size()) : 0;
    for (size_t i = 0; i < images_.size(); ++i) {
        Image* image = images_[i].get();
        if (!image) continue;
        GameObject* obj = image->gameObject();
        if (i >= shown) {
            if (obj->activeSelf()) obj->SetActive(false);
            continue;
        }
        const Particle& p = (*live)[i];
        RectTransform* rect = RectTransform::Of(*obj);
        // At 64 units, a particle at (1.5, -2) lands at (96, -128) plus origin.
        rect->anchoredPosition = origin + Vector2{p.position.x, p.position.y} * pixelsPerUnit;
        rect->sizeDelta = Vector2{p.size, p.size} * pixelsPerUnit;
        // Fades in and out over the first and last fifth of its life.
        const float age = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
        // With a tenth of its life gone, min(0.1, 0.9) * 5 gives half alpha.
        const float fade = std::clamp(std::min(age, 1 - age) * 5, 0.0f, 1.0f);
        image->color = {p.color.r, p.color.g, p.color.b, p.color.a * fade};
        if (!obj->activeSelf()) obj->SetActive(true);
    }
}

}  // namespace bowhold
