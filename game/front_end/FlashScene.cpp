/*
 * Starts a routine at Awake that waits out the delay and then lives on, frame by frame, until the
 * load is done.
 */
#include "game/front_end/FlashScene.h"

#include <memory>

#include "engine/Runtime.h"

namespace bowhold {

void FlashScene::Awake() { StartRoutine(SplashCo()); }

Routine FlashScene::SplashCo() {
    co_await WaitSeconds(delay);
    const std::shared_ptr<AsyncOperation> op = runtime().LoadSceneAsync(sceneLoad);
    while (op && !op->isDone()) co_await NextFrame();
}

}  // namespace bowhold
