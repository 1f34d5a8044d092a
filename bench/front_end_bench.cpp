// The front end's costs headless, beside a level's: building the home scene "Menu" and drawing
// its first frame with the software renderer (cold art caches, as on a real visit), the splash
// likewise, and one page turn of the story map (the fade's frames and the drawing of the page).
#include <benchmark/benchmark.h>

#include <string>

#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/MainMenuHomeScene.h"
#include "game/front_end/MapControllerUI.h"

using namespace bowhold;

namespace {

void LoadAndDrawFirstFrame(benchmark::State& state, const char* scene) {
    Runtime rt;
    content::RegisterContent(rt);
    content::CreateBootObjects();
    PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);
    GlobalValue::levelPlaying = 1;
    for (auto _ : state) {
        gfx::OffscreenRenderer screen(1280, 720);
        if (!screen.ok()) {
            state.SkipWithError(screen.error().c_str());
            return;
        }
        rt.LoadSceneNow(scene);
        rt.RunFrames(1);
        screen.Draw(rt);
    }
}

void BM_SplashLoadAndFirstFrame(benchmark::State& state) { LoadAndDrawFirstFrame(state, "Logo"); }
void BM_MenuLoadAndFirstFrame(benchmark::State& state) { LoadAndDrawFirstFrame(state, "Menu"); }
void BM_LevelLoadAndFirstFrame(benchmark::State& state) { LoadAndDrawFirstFrame(state, "1"); }

// The home scene loaded with the story already seen, and a software screen to draw it on.
struct MenuOnScreen {
    Runtime rt;
    gfx::OffscreenRenderer screen{1280, 720};

    bool Load(benchmark::State& state) {
        content::RegisterContent(rt);
        content::CreateBootObjects();
        PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);
        if (!screen.ok()) {
            state.SkipWithError(screen.error().c_str());
            return false;
        }
        rt.LoadSceneNow("Menu");
        rt.RunFrames(1);
        return true;
    }
};

// One turn forward, from the press to the page drawn, the map's pages already drawn once.
void BM_MapPageTurn(benchmark::State& state) {
    MenuOnScreen menu;
    if (!menu.Load(state)) return;
    MainMenuHomeScene::Instance->OpenMap(true);
    auto* map = MainMenuHomeScene::Instance->MapUI->GetComponent<MapControllerUI>();
    for (int page = 0; page < 8; ++page) {
        map->Next();
        menu.rt.RunFrames(20);
        menu.screen.Draw(menu.rt);
    }
    for (auto _ : state) {
        map->Next();
        for (int frame = 0; frame < 12; ++frame) {
            menu.rt.RunFrames(1);
            menu.screen.Draw(menu.rt);
        }
    }
}

// A steady frame with the story map open, beside one of the home screen.
void MenuFrame(benchmark::State& state, bool mapOpen) {
    MenuOnScreen menu;
    if (!menu.Load(state)) return;
    if (mapOpen) MainMenuHomeScene::Instance->OpenMap(true);
    menu.rt.RunFrames(60);
    menu.screen.Draw(menu.rt);
    for (auto _ : state) {
        menu.rt.RunFrames(1);
        menu.screen.Draw(menu.rt);
    }
}

void BM_MenuHomeFrame(benchmark::State& state) { MenuFrame(state, false); }
void BM_MenuMapFrame(benchmark::State& state) { MenuFrame(state, true); }

}  // namespace

BENCHMARK(BM_MenuHomeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuMapFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplashLoadAndFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuLoadAndFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelLoadAndFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageTurn)->Unit(benchmark::kMillisecond);
