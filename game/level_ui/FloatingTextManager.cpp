/*
 * ShowText turns a message into an estimated screen box and first tries to add it to a number
 * already on screen. Failing that, it takes a pooled copy, places it under FloatTextParent, fills
 * it, lifts it clear of the texts it would cover and activates it last. MergeNumber and StaggerFor
 * both walk the active children of FloatTextParent and compare boxes in screen pixels.
 */
#include "game/level_ui/FloatingTextManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/level_ui/FloatingText.h"

namespace bowhold {

FloatingTextManager* FloatingTextManager::Instance = nullptr;

void FloatingTextManager::Awake() { Instance = this; }

void FloatingTextManager::OnDestroy() {
    // Leaves the pointer alone when another manager has registered itself since.
    if (Instance == this) Instance = nullptr;
}

namespace {

// The whole message as a finite number, or false.
bool ParseNumber(const std::string& s, double& out) {
    // Without this check an empty message would pass as 0, since strtod stops at the start, which
    // is also the end.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole string must be consumed, so "30" is a number and "30 HP" is not. strtod also
    // accepts "inf" and "nan", which isfinite turns away.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

std::string FormatSum(double v) {
    char buf[32];
    // Whole sums print without a decimal point or exponent, and the bound keeps the cast within
    // long long. 30 + 12.5 takes the other branch and gives "42.5".
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    else std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

// A box for a line of bold digits and capitals, screen pixels.
float TextWidth(const std::string& s, float height) { return 0.65f * height * static_cast<float>(s.size()) + 4; }

constexpr int kDefaultSizeGuess = 18;  // a template's usual default, for a text that asks for it

bool Overlap(Vector2 a, float aw, float ah, Vector2 b, float bw, float bh) {
    // Both tests are strict, so a text lifted by exactly the taller height counts as clear.
    // Without that StaggerFor would keep moving it.
    return std::fabs(a.x - b.x) < (aw + bw) * 0.5f && std::fabs(a.y - b.y) < std::max(ah, bh);
}

}  // namespace

float FloatingTextManager::CanvasScale() const {
    const GameObject* parent = FloatTextParent.get();
    const RectTransform* rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const float s = rect ? std::fabs(rect->ScreenFrame().scale.y) : 1;
    // A canvas scaled to zero would shrink the text boxes to almost nothing, so 1 is used instead.
    return s > 0 ? s : 1;
}

// Visits the active texts whose label is already resolved. It cannot stop early, so a callback
// that needs only one match has to keep its own flag, as merged does in MergeNumber.
template <class F>
static void ForEachShown(const GameObject* parent, F f) {
    if (!parent) return;
    for (Transform* child : parent->transform().children())
        if (child->gameObject()->activeInHierarchy())
            if (auto* t = child->gameObject()->GetComponent<FloatingText>(); t && t->floatingText) f(*t);
}

bool FloatingTextManager::MergeNumber(const std::string& message, Color color, int fontSize, const Placing& at) {
    double add = 0;
    if (!ParseNumber(message, add)) return false;
    bool merged = false;
    ForEachShown(FloatTextParent.get(), [&](bowhold::FloatingText& t) {
        Text& label = *t.floatingText;
        double shown = 0;
        const int size = fontSize == -1 ? t.defaultFontSize : fontSize;
        // An alpha below 1 means the text is already fading, and a sum added to it would soon
        // vanish.
        if (merged || label.fontSize != size || label.color.r != color.r || label.color.g != color.g ||
            label.color.b != color.b || label.color.a < 1 || !ParseNumber(label.text, shown))
            return;
        const float h = static_cast<float>(label.fontSize) * CanvasScale();
        if (!Overlap(t.ScreenPoint(), TextWidth(label.text, h), h, at.screen, at.width, at.height)) return;
        // Only the text changes: age and position stay, so the sum lives no longer than the first
        // number would have.
        label.text = FormatSum(shown + add);
        merged = true;
    });
    return merged;
}

// Up past every shown text the new one would cover; texts rise together, so they stay apart.
float FloatingTextManager::StaggerFor(const Placing& at, const bowhold::FloatingText* self) const {
    float offset = 0;
    const float most = static_cast<float>(maxStaggerLines) * at.height;
    // Lifting past one text can land on another visited earlier, hence the repeated passes. With
    // heights of 18 and shown texts 20 and 0 pixels above the start, visited in that order, the
    // first pass lifts to 18 and the second to 38.
    for (int pass = 0; pass <= maxStaggerLines; ++pass) {
        bool moved = false;
        ForEachShown(FloatTextParent.get(), [&](bowhold::FloatingText& t) {
            if (&t == self) return;
            const float h = static_cast<float>(t.floatingText->fontSize) * CanvasScale();
            const Vector2 p = t.ScreenPoint(), mine{at.screen.x, at.screen.y + offset};
            if (!Overlap(p, TextWidth(t.floatingText->text, h), h, mine, at.width, at.height)) return;
            offset = p.y - at.screen.y + std::max(h, at.height);
            moved = true;
        });
        if (!moved || offset >= most) break;
    }
    // Four lines of height 18 cap the lift at 72 pixels; beyond that, overlap is accepted.
    return std::clamp(offset, 0.0f, most);
}

void FloatingTextManager::ShowText(const std::string& message, Vector2 localOffset, Color textColor,
                                   Vector2 ownerPosition, int fontSize) {
    if (!FloatingText) return;
    myCamera = Camera::main();
    const Vector2 anchor = ownerPosition + localOffset;
    Placing at{};
    if (const Camera* cam = myCamera.get()) {
        const Vector3 s = cam->WorldToScreenPoint({anchor.x, anchor.y, 0});
        at.screen = {s.x, s.y};
    }
    // The template's own default size is not read here, so a text asking for it is measured with
    // the guess.
    at.height = static_cast<float>(fontSize > 0 ? fontSize : kDefaultSizeGuess) * CanvasScale();
    at.width = TextWidth(message, at.height);
    // Tried before the pool is asked, so a merged number uses up no copy.
    if (MergeNumber(message, Color{textColor.r, textColor.g, textColor.b, 1}, fontSize, at)) return;
    GameObject* copy = SpawnSystemHelper::GetNextObject(FloatingText, false);
    if (!copy) return;
    if (GameObject* parent = FloatTextParent.get()) copy->transform().SetParent(&parent->transform(), false);
    if (auto* text = copy->GetComponent<bowhold::FloatingText>()) {
        text->SetText(message, textColor, anchor, fontSize);
        // Passes the text itself so that it is not stacked on its own box.
        text->Stagger(StaggerFor(at, text));
    }
    // Activation runs OnEnable, which resets the age but keeps the stagger set above.
    copy->SetActive(true);
}

}  // namespace bowhold
