// Each ten story levels stand in a world of their own, the finale in its own setting, and levels
// outside the story keep the default backdrop.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Content.h"
#include "content/art/WorldThemes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GlobalValue.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

class WorldThemesTest : public RuntimeFixture {
protected:
    WorldThemesTest() { content::RegisterContent(*rt); }

    // Gives the sprite name of the first object of that name with a SpriteRenderer that holds a
    // sprite, skipping namesakes without one. If none is found it returns an empty string.
    std::string ArtOf(const char* object) {
        for (GameObject* obj : rt->activeScene().Objects())
            if (obj->name == object)
                if (auto* r = obj->GetComponent<SpriteRenderer>(); r && r->sprite) return r->sprite->name;
        return "";
    }
};

TEST_F(WorldThemesTest, StoryLevelsStandInTheirWorldsBackdrop) {
    struct Case {
        int level, world;
    };
    content::CreateBootObjects();
    std::set<std::string> skies;
    // The levels sit on the edges of the worlds: 10 is the last of world 1 and 11 the first of
    // world 2, while 35 gives (35 - 1) / 10 + 1 = 4. Levels 201 and 202 do not follow that sum and
    // are listed as world 8.
    for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{35, 4}, Case{61, 7}, Case{70, 7}, Case{201, 8},
                         Case{202, 8}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(content::art::StoryWorldOf(c.level), c.world);
        GlobalValue::levelPlaying = c.level;
        rt->LoadSceneNow(std::to_string(c.level));
        const content::art::WorldTheme& theme = content::art::WorldThemeAt(c.world);
        EXPECT_EQ(ArtOf("Sky"), content::art::WorldArt(theme, "sky"));
        EXPECT_EQ(ArtOf("Hills"), content::art::WorldArt(theme, "hills"));
        EXPECT_EQ(ArtOf("Meadow"), content::art::WorldArt(theme, "meadow"));
        EXPECT_EQ(ArtOf("Soil"), content::art::WorldArt(theme, "ground"));
        skies.insert(ArtOf("Sky"));
    }
    // The set drops repeats, so eight levels leave five names; two worlds sharing a sky would
    // leave fewer.
    EXPECT_EQ(skies.size(), 5u) << "one sky for each of worlds 1, 2, 4, 7 and 8";
    // 71 is just past world 7 and 200 just before world 8.
    for (int level : {0, 71, 200, 705}) EXPECT_EQ(content::art::StoryWorldOf(level), 0) << level;
}

}  // namespace
}  // namespace bowhold::test
