// bowhold_artsheet: the art on one page, to look at rather than to play.
//
//   bowhold_artsheet SHEET.png          every enemy and boss of the roster, standing and striking
//   bowhold_artsheet --flyers SHOT.png  the flying kinds over a level's sky
//   bowhold_artsheet --effects SHOT.png every effect, bullet and ball drawing
//   bowhold_artsheet --worlds SHEET.png the backdrop of every world of the story
//   bowhold_artsheet --timing [LEVEL]   what the first frame of a level costs in drawing the art

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "tools/artsheet/ContactSheet.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Cold: every texture painted for the first time, as on the first frame of a level. Warm: the
// frames after it.
int Timing(const std::string& level) {
    bowhold::Runtime runtime(bowhold::RuntimeOptions{1, true});
    auto start = Clock::now();
    bowhold::content::RegisterContent(runtime);
    std::printf("register content and art: %.1f ms\n", Milliseconds(start));
    bowhold::content::CreateBootObjects();
    if (!runtime.LoadSceneNow(level)) {
        std::fprintf(stderr, "bowhold_artsheet: no scene %s\n", level.c_str());
        return 1;
    }
    runtime.Advance(15);  // the opening over and the first enemies on the field
    bowhold::gfx::OffscreenRenderer offscreen(1280, 720);
    if (!offscreen.ok()) return std::fprintf(stderr, "bowhold_artsheet: %s\n", offscreen.error().c_str()), 1;
    start = Clock::now();
    offscreen.Draw(runtime);
    std::printf("first frame of level %s: %.1f ms, %zu textures, %.1f MB\n", level.c_str(), Milliseconds(start),
                offscreen.frame()->art().textureCount(), static_cast<double>(offscreen.frame()->art().bytes()) / 1e6);
    start = Clock::now();
    for (int i = 0; i < 10; ++i) offscreen.Draw(runtime);
    std::printf("later frames: %.1f ms each\n", Milliseconds(start) / 10);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (argc >= 2 && std::strcmp(argv[1], "--timing") == 0) return Timing(argc >= 3 ? argv[2] : "1");
    const std::string mode = argc == 3 ? argv[1] : "";
    if (!(argc == 2 && argv[1][0] != '-') && mode != "--flyers" && mode != "--effects" && mode != "--worlds") {
        std::fprintf(stderr,
                     "usage: bowhold_artsheet SHEET.png | --flyers SHOT.png | --effects SHOT.png | --worlds SHEET.png | "
                     "--timing [LEVEL]\n");
        return 2;
    }
    const std::string out = argv[argc - 1];
    const std::string error = mode == "--flyers"    ? bowhold::tools::WriteFlyerShot(out)
                              : mode == "--effects" ? bowhold::tools::WriteEffectShot(out)
                              : mode == "--worlds"  ? bowhold::tools::WriteWorldSheet(out)
                                                    : bowhold::tools::WriteContactSheet(out);
    if (!error.empty()) {
        std::fprintf(stderr, "bowhold_artsheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
