#pragma once
// Recorders for the level core's tests.

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "game/core/IListener.h"
#include "game/level_ui/MenuManager.h"
#include "game/services/AdService.h"

namespace bowhold::test {

// Appends "<tag>.<operation>" to a shared log for every listener call.
class RecordingListener : public Behaviour, public IListener {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void IPlay() override { Note("IPlay"); }
    void ISuccess() override { Note("ISuccess"); }
    void IPause() override { Note("IPause"); }
    void IUnPause() override { Note("IUnPause"); }
    void IGameOver() override { Note("IGameOver"); }

private:
    void Note(const char* op) {
        if (log) log->push_back(tag + "." + op);
    }
};

// Records the spawn progress the HUD is given.
class RecordingMenu : public MenuManager {
public:
    std::vector<std::pair<float, float>> progress;
    // The spawner starts and ends the runs here: no opening, and the speed keys stay as written.
    void Start() override {}
    void Update() override {}
    void UpdateEnemyWavePercent(float current, float total) override { progress.emplace_back(current, total); }
};

}  // namespace bowhold::test
