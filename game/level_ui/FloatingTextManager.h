#pragma once
// Damage numbers and short texts floating over the battlefield. Each text is a pooled copy of the
// FloatingText template, placed under FloatTextParent on a screen canvas over the world point it
// belongs to; the copy hides itself when its rise and fade are over.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class Camera;
class Canvas;
class FloatingText;
struct Prefab;

class FloatingTextManager : public Behaviour {
public:
    static FloatingTextManager* Instance;

    const Prefab* FloatingText = nullptr;  // the template of one text; preloaded by the pool
    Ref<Camera> myCamera;                  // the camera the texts follow, refreshed on every use
    Ref<Canvas> myCanvas;
    Ref<GameObject> FloatTextParent;

    void Awake() override;
    void OnDestroy() override;

    // fontSize -1 keeps the template's default. Nothing shows without a template or a pooled copy.
    // Texts never overprint one another: a number that would land on a young number of the same
    // colour and size is added to it ("30" and "30" read "60"), and any other text that would land
    // on a shown one goes just above it (at most maxStaggerLines lines up).
    virtual void ShowText(const std::string& message, Vector2 localOffset, Color textColor, Vector2 ownerPosition,
                          int fontSize);

    int maxStaggerLines = 4;

private:
    struct Placing {
        Vector2 screen;       // where the new text starts
        float width, height;  // its box, screen pixels
    };
    bool MergeNumber(const std::string& message, Color color, int fontSize, const Placing& at);
    float StaggerFor(const Placing& at, const bowhold::FloatingText* self) const;
    float CanvasScale() const;
};

}  // namespace bowhold
