/*
 * Enabling restarts the whole show: the age goes back to zero, each confetti entry gets fresh
 * motion state, the banner shrinks and the coins line is written. Update then moves everything by
 * unscaled time, so a game time scale of zero does not freeze it. Pieces and confetti widgets are
 * paired by index.
 */
#include "game/level_ui/VictoryCelebration.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/level_ui/IconLine.h"
#include "game/services/SoundManager.h"

namespace bowhold {
namespace {

constexpr float kGravity = -900;  // canvas units per second squared
constexpr float kIconGap = 8;     // canvas units between the coin and its number

// Its own scatter, so a celebration never moves the game's random draws.
float Scatter(int i, int salt) {
    // Unsigned arithmetic wraps by definition, so large products are fine here. The result runs
    // from 0 to 1 inclusive and depends only on the arguments: i = 0, salt = 1 gives 40503 >> 8 =
    // 158, so 158 / 999, about 0.158, and piece 0 starts near x = -410 in every celebration.
    const unsigned h = (static_cast<unsigned>(i) * 2654435761u) ^ (static_cast<unsigned>(salt) * 40503u);
    return static_cast<float>((h >> 8) % 1000) / 999.0f;
}

float EaseOutBack(float t) {
    // Gives 0 at t = 0 and 1 at t = 1, but peaks near 1.1 around t = 0.58; that overshoot takes
    // the banner to about 1.08 before it settles.
    const float c = 1.7f, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

void VictoryCelebration::OnEnable() {
    age_ = 0;
    pieces_.clear();
    for (size_t i = 0; i < confetti.size(); ++i) {
        const int k = static_cast<int>(i);
        pieces_.push_back({{-600 + 1200 * Scatter(k, 1), 380 + 60 * Scatter(k, 2)},
                           {-160 + 320 * Scatter(k, 3), -40 - 200 * Scatter(k, 4)},
                           -360 + 720 * Scatter(k, 5)});
    }
    if (GameObject* b = banner.get()) b->transform().localScale = {0.2f, 0.2f, 1};
    if (SoundManager* sound = SoundManager::Instance) sound->Star3();
    if (Text* coins = textCoinsWon.get()) {
        const GameManager* game = GameManager::Instance;
        std::string line = CoinsLine(game ? game->CoinBattle : 0, PlayerPrefs::GetInt("maxCoin", 0));
        if (RectTransform* icon = iconCoinsWon.get())
            SetIconLine(*icon, *coins, std::move(line), kIconGap);
        else
            coins->text = std::move(line);
    }
}

std::string VictoryCelebration::CoinsLine(int coins, int cap) const {
    char line[96];
    // coinsFormat is used as a printf format with one int argument, so its conversion must match.
    // Longer text is cut at 95 bytes; the cap note is appended afterwards and escapes that limit.
    std::snprintf(line, sizeof line, coinsFormat.c_str(), coins);
    std::string out = line;
    // Reaching the cap exactly counts: 50 coins under a cap of 50 get the note, 49 do not.
    if (cap > 0 && coins >= cap && !coinCapNote.empty()) out += "  \u00B7  " + coinCapNote;
    return out;
}

void VictoryCelebration::Update() {
    const float dt = Time::unscaledDeltaTime();
    age_ += dt;
    if (GameObject* b = banner.get()) {
        // The clamp holds the curve at its end, so the scale stays at 1 once popSeconds have
        // passed.
        const float s = 0.2f + 0.8f * EaseOutBack(std::fmin(age_ / popSeconds, 1.0f));
        b->transform().localScale = {s, s, 1};
    }
    // Both sizes are checked because confetti is public and may change after OnEnable built the
    // pieces.
    for (size_t i = 0; i < pieces_.size() && i < confetti.size(); ++i) {
        GameObject* obj = confetti[i].get();
        if (!obj) continue;
        Piece& p = pieces_[i];
        p.velocity.y += kGravity * 0.25f * dt;  // paper falls slowly
        p.velocity.x *= 1 - 0.8f * dt;
        p.at = p.at + p.velocity * dt;
        if (auto* rect = obj->GetComponent<RectTransform>()) rect->anchoredPosition = p.at;
        Vector3 angles = obj->transform().localEulerAngles;
        angles.z += p.spin * dt;
        obj->transform().localEulerAngles = angles;
    }
}

}  // namespace bowhold
