/*
 * Looks for a target by casting a fan of lines from one point to a vertical edge detectDistance
 * ahead. Start replaces detectDistance once with a reach drawn for this copy, and each CheckTarget
 * call then works with that value. A cheap circle test comes first and skips the fan when the area
 * holds nothing on the target layers.
 */
#include "game/defence/CheckTargetHelper.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/RosterNames.h"

namespace bowhold {

namespace {

// Reach drawn per copy, so that a crowd of the same template does not stop in one line.
float DrawnReach(const std::string& name, float detectDistance) {
    // Dropping the fraction gives the integer draws whole-number reaches: a distance of 6.5
    // becomes 6, so the d - 1 case below yields 5.
    const int d = static_cast<int>(detectDistance);
    const std::string_view of = TemplateNameOf(name);
    if (of == roster::kArcherman) return Random::Range(detectDistance - 1.5f, detectDistance);
    if (of == roster::kSharpshooter || of == roster::kMarksmen)
        return static_cast<float>(Random::Range(d - 3, d + 3));
    if (of == roster::kRobot2 || of == roster::kRobot6 || of == roster::kRobot7 || of == roster::kRobot9) {
        const int r = Random::Range(1, 11);
        if (r <= 3) return static_cast<float>(d - 1);
        if (r <= 6) return static_cast<float>(d + 1);
        return static_cast<float>(d);
    }
    return detectDistance;
}

}  // namespace

void CheckTargetHelper::Start() { detectDistance = DrawnReach(gameObject()->name, detectDistance); }

bool CheckTargetHelper::CheckTarget(int direction) {
    dir = direction;
    const Transform& origin = checkPoint ? *checkPoint : *transform();
    const Vector3 p = origin.position();
    const Vector3 up = origin.up();
    // Any direction other than 1 counts as left.
    const Vector3 ahead = dir == 1 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
    const Vector3 e = p + ahead * detectDistance;
    limitUp = e + up * (width * 0.5f);
    // Zero lines would divide by zero below; with 1 here the loop still casts a single line, to
    // the upper limit.
    const int steps = numberLineCheck > 0 ? numberLineCheck : 1;
    // Nothing of the target's layers anywhere near the band: no line can hit (the common case, cheap).
    const Vector3 lo = limitUp - up * width;
    // The circle is centred on the fan's triangle and reaches its farthest corner, so it covers
    // every line. From (0, 0) with reach 6 and width 2 the corners are (6, 1) and (6, -1), the
    // centre is (4, 0) and the radius 4.01.
    const Vector2 centre = (Vector2(p) + Vector2(limitUp) + Vector2(lo)) / 3.0f;
    const float radius = std::max({Vector2::Distance(centre, p), Vector2::Distance(centre, limitUp),
                                   Vector2::Distance(centre, lo)}) + 0.01f;
    // An overlap alone is not a target, as the circle also covers space outside the fan; the lines
    // decide.
    if (!Physics2D::OverlapCircle(centre, radius, targetLayer)) return false;
    for (int i = 0; i <= numberLineCheck; ++i) {
        // Width 2 with numberLineCheck 4 casts five lines, ending 1, 0.5, 0, -0.5 and -1 from the
        // middle of the edge.
        const Vector3 end = limitUp - up * (width * static_cast<float>(i) / static_cast<float>(steps));
        if (Physics2D::Linecast(p, end, targetLayer)) return true;
    }
    return false;
}

}  // namespace bowhold
