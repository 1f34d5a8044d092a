#pragma once
// The stage of a level scene: the main camera (orthographic, about 18 x 10 world units, the
// fortress at the left edge and the enemies' entry at the right), the parallax backdrop, the
// ground every walker stands on, and the fortress wall the enemies attack.

namespace bowhold {
class Camera;
class Scene;
class ShakeCamera;
class TheFortrest;
}  // namespace bowhold

namespace bowhold::content {

struct DefenceData;

inline constexpr const char* kCameraObject = "Main Camera";
inline constexpr const char* kGroundObject = "Ground";
inline constexpr const char* kFortressObject = "TheFortrest";

inline constexpr float kCameraX = 0;
inline constexpr float kCameraY = 3.5f;
inline constexpr float kCameraWidth = 18;  // world units across, on every screen shape

struct Stage {
    Camera* camera = nullptr;
    ShakeCamera* shake = nullptr;  // switched off; switching it on shakes once
    TheFortrest* fortress = nullptr;
};

Stage BuildStage(const DefenceData& data);

// Repaints the backdrop and the soil of a story level (1-70, 201, 202) in its world's theme;
// other levels keep theirs.
void ApplyStoryWorld(const Scene& scene, int level);

}  // namespace bowhold::content
