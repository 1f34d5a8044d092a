#pragma once
// A home scene of bare objects: the controller with every panel it names, a black screen, and a
// sound manager whose click is recorded, so the screens' rules can be checked without the art.

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold {
class MainMenuHomeScene;
class Text;
}  // namespace bowhold

namespace bowhold::test {

class HomeSceneFixture : public RuntimeFixture {
protected:
    HomeSceneFixture();

    // Builds the scene and runs its first frame.
    void Build();
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    int Pref(const char* key) const;
    void SetPref(const char* key, int value) const;
    int Clicks() const { return rec->Starts("soundClick"); }
    void Back(KeyCode key = KeyCode::Escape);

    RecordingAudioBackend* rec = nullptr;
    MainMenuHomeScene* home = nullptr;
    Text* coins = nullptr;
    int clicksAtCreation = 0;  // clicks during creation and the first frame
};

}  // namespace bowhold::test
