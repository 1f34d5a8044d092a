#pragma once
// The "Memory" scene: the memory mini-game on a night sky, with its timer, its hint, the cards and
// its two result panels.

namespace bowhold::content {

inline constexpr const char* kMemoryObject = "MiniGameMemory";
inline constexpr int kMemoryColumns = 4;
inline constexpr int kMemoryRows = 3;

void BuildMemoryScene();

// The centre of card `index`, in pixels of the 1280 x 720 screen (origin bottom-left).
struct MemoryCardAt {
    float x, y;
};
MemoryCardAt MemoryCardCentre(int index);

}  // namespace bowhold::content
