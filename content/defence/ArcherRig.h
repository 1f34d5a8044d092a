#pragma once
// One archer of the fortress's row: a hooded bowman drawn by a Skeleton whose bones carry the
// "bowman.*" art, a bow arm that follows the aim bone, an animator for the shot, the reload and
// the victory pose, and its Player_Archer wired to the arrow template and its own effect record.
// The rig is drawn facing left and the archer is turned (y angle 180) to face the enemies.

namespace bowhold {
class Player_Archer;
}

namespace bowhold::content {

struct ArcherData;

inline constexpr const char* kArcherFireBone = "arrow_nock";
inline constexpr const char* kArcherAimBone = "aim";

// An archer standing with its feet at (x, y), named "Archer <index>".
Player_Archer* BuildArcher(int index, float x, float y, const ArcherData& data);

}  // namespace bowhold::content
