#pragma once
// A player new to the game, on the first story levels, from a fresh store: it taps the battlefield
// now and then, reads each tutorial card for a few seconds before closing it, and uses a control
// only once a card, a hint or a lesson has shown it, and slowly: the castle button when the gray
// wall runs low, a double tap when the archers have stood tired a while, the right swipe once when
// the gray wall is low, the down swipe once on the level that teaches it, the quiver when its
// pointer shows. It buys nothing inside a level. A lost level is played again, as a person would.
// Each line says which lessons the level showed, so a change to the early waves can be judged by
// whether every lesson is met and no level is a wall.

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>

#include "engine/Math.h"
#include "tools/campaign/Gestures.h"
#include "tools/campaign/CampaignRun.h"

namespace bowhold {
class GameObject;
class Runtime;
}

namespace bowhold::campaign {

struct NewPlayerHabits {
    double tapEvery = 1.6;         // game seconds between arrow-power taps, on average
    int readFrames = 180;          // a card or a lesson is read this long before the player acts on it
    int reactionFrames = 45;       // frames between seeing a known need and answering it
    float strengthenBelow = 0.4f;   // gray-life share at which the castle button is pressed (the lesson shows at about half)
    float extraPowerBelow = 0.35f;  // gray-life share at which the right swipe is made
    int attempts = 3;              // tries of a level before the player gives up on it
    double timeout = 900;          // game seconds before a level counts as not finished
};

// What a level showed the player; a bit each.
enum Lesson : unsigned {
    kLessonCard = 1u << 0,          // the tutorial card
    kLessonHint = 1u << 1,          // the hint strip
    kLessonStronger = 1u << 2,      // the castle button's lesson
    kLessonTired = 1u << 3,         // the tired archers' lesson
    kLessonGrayLife = 1u << 4,      // the gray wall's lesson (slow motion)
    kLessonItems = 1u << 5,         // the quiver's pointer
    kLessonSpeed = 1u << 6,         // the battle ran fast (the speed swipe worked)
    kLessonSwipeWarning = 1u << 7,  // a swipe was refused
};
std::string LessonNames(unsigned lessons);

struct NewPlayerReport {
    LevelReport report;
    int attempt = 1;
    unsigned lessons = 0;
    double strengthenedAt = -1;  // game seconds into the level; -1 when the castle stayed gray
};

class NewPlayer {
public:
    NewPlayer(Runtime& runtime, NewPlayerHabits habits, uint32_t seed);

    // Loads the level as the map's button does and plays it until it ends or times out.
    NewPlayerReport PlayLevel(int level);

    // What earlier levels taught, for a run that starts past them.
    void KnowLessonsBefore(int level);

private:
    struct View;

    void StartLevel(int level);
    View Look() const;
    bool Ended(const View& view);
    void Observe(const View& view);
    void Decide(const View& view);

    bool AnswerLesson(const View& view);
    bool FollowItemsPointer(const View& view);
    bool StrengthenCastle(const View& view);
    bool WakeArchers(const View& view);
    bool UseExtraPower(const View& view);
    bool TrySpeed(const View& view);
    bool TapForArrowPower(const View& view);

    bool TapWidget(GameObject* widget);
    double LevelTime() const;
    void Finish(const View& view);

    Runtime& runtime_;
    NewPlayerHabits habits_;
    std::mt19937 random_;
    Gestures hands_;

    // What the player has been taught so far, by a card, a hint or a lesson.
    bool knowsStronger_ = false, knowsTired_ = false, knowsExtraPower_ = false, knowsSpeed_ = false;
    bool triedSpeed_ = false, openedItems_ = false;

    NewPlayerReport result_;
    double startTime_ = 0;
    double nextTapTime_ = 0;
    int pausedFrames_ = 0, lessonFrames_ = 0, lowGrayFrames_ = 0, tiredFrames_ = 0, halfGrayFrames_ = 0;
};

// Story levels options.firstLevel to options.lastLevel (1 to 10 for the whole story's range) from a
// fresh store, one line per try on `out`; the run stops at a level lost on every try. With `shops`
// the coins go on the shop's upgrade cards after each won level, as every player's do. Returns the
// number of levels not won.
int PlayNewPlayerCampaign(Runtime& runtime, const CampaignOptions& options, bool shops, std::ostream& out);

}  // namespace bowhold::campaign
