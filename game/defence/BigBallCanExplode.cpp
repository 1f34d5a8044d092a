/*
 * Turns trigger contacts into saved keys, then switches its area off and on again so that enemies
 * staying inside are reported anew. The contact only raises isMyCollider; Update consumes it and
 * starts the pause, so several parts entering in one frame cause a single pause.
 */
#include "game/defence/BigBallCanExplode.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "game/defence/EnemyPartHit.h"

namespace bowhold {

void BigBallCanExplode::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !EnemyPartHit::IsEnemyPart(other->gameObject()->name)) return;
    isMyCollider = true;
    PlayerPrefs::SetInt("BigBallCanExplode", 1);
    PlayerPrefs::SetInt("GunAndSpecialExplode", 1);
}

void BigBallCanExplode::Update() {
    if (isMyCollider) {
        isMyCollider = false;
        // A report during a running pause restarts it, so that two routines do not switch the area
        // at different times.
        if (myWaitToMyCollider) StopRoutine(myWaitToMyCollider);
        myWaitToMyCollider = StartRoutine(WaitToMyCollider());
    }
    if (PlayerPrefs::GetInt("isGameEnd", 0) == 1 && isCanStopOnce) {
        isCanStopOnce = false;
        StopAllRoutines();
    }
}

// Re-enabling the area makes it report what it still overlaps.
Routine BigBallCanExplode::WaitToMyCollider() {
    if (Collider2D* area = myCollider.get()) area->SetEnabled(false);
    co_await WaitSeconds(kPauseSeconds);
    if (Collider2D* area = myCollider.get()) area->SetEnabled(true);
}

}  // namespace bowhold
