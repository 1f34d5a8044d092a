#pragma once
// The special cannon balls "b1" to "b6": extra effects of a body-part hit, chosen by the ball's
// object name. Each deals its extra damage directly (Enemy::CheckDamagePerFrame) and shows it as
// a floating number; "b1" slows the enemy instead when it can be slowed, "b3" heals the fortress
// instead while its real life is hurt.

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace bowhold {

class SmartEnemyGrounded;

class SpecialCannonBall {
public:
    enum class Effect { Damage, SlowOrDamage, StealOrDamage };
    enum class Multiplier { None, Weapons, EletricElixir };

    struct Ball {
        std::string_view name;   // the ball's object name
        Effect effect;
        float baseDamage;
        Multiplier multiplier;
        bool multiplierInEveryMode;  // else only while upgrades apply
        Color color;
        int fontSize;
    };

    static constexpr float kSlowSpeed = 0.5f;

    // The ball of that object name, or null for an ordinary arrow.
    static const Ball* Find(std::string_view objectName);
    // Whether "b1" slows this enemy rather than damaging it.
    static bool CanBeSlowed(const SmartEnemyGrounded& enemy);
    static bool IsSlowImmune(std::string_view objectName);
    // The extra damage of the ball in the current mode.
    static float ExtraDamage(const Ball& ball);
    // Applies the effect of the ball named `objectName` (if it is one) to the enemy that was hit.
    static void Apply(std::string_view objectName, SmartEnemyGrounded& enemy);

private:
    static bool TryLifeSteal();
    static void ShowText(const SmartEnemyGrounded& enemy, const std::string& message, Color color, int fontSize);
};

}  // namespace bowhold
