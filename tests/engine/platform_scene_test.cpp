// The busy platform scene of the benchmarks also behaves: arrows find enemies through line casts,
// enemies keep walking, and the sounds are recorded rather than played.

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/engine/PlatformBenchScene.h"

namespace {

TEST(PlatformScene, ArrowsHitWalkingEnemiesThroughLineCasts) {
    bowhold::bench::PlatformBenchScene scene;
    scene.rt.RunFrames(120);
    int hits = 0;
    for (auto* a : scene.arrows) hits += a->hits;
    EXPECT_GT(hits, 0);
    bowhold::bench::PlatformBenchScene quiet(/*arrowsCast=*/false);
    quiet.rt.RunFrames(120);
    for (auto* a : quiet.arrows) EXPECT_EQ(a->hits, 0);
}

}  // namespace
