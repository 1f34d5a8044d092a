/*
 * Update starts a coroutine when the gun is ready, the sensor's flag is set and the archer tracks
 * an enemy before the game's end. The coroutine walks the gun's step table, pausing on Wait and
 * handing the other steps to Do. isExplode is lowered at the start and raised again in ResetGun,
 * which keeps blasts from overlapping.
 */
#include "game/defence/GunAndSpecialExplode.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "game/defence/Player_Archer.h"
#include "game/level_ui/ShakeCamera.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

using S = GunAndSpecialExplode::Step;

// Runs 8 s in all: the gun shows at 2.25 s, strikes at 3.75 s and again at 3.95 s, and is put away
// at 8 s.
const std::vector<GunAndSpecialExplode::BlastStep> kGunFire{
    {S::Wait, 2.25f}, {S::ShowGun}, {S::Wait, 1.5f}, {S::Strike}, {S::Wait, 0.2f}, {S::Restrike}, {S::Wait, 4.05f},
    {S::Reset},
};
// Runs 4 s in all: the gun shows at 2 s, strikes at 2.25 s and is put away at 4 s.
const std::vector<GunAndSpecialExplode::BlastStep> kGunEletric{
    {S::Wait, 2}, {S::ShowGun}, {S::Wait, 0.25f}, {S::Strike}, {S::Wait, 1.75f}, {S::Reset},
};
const std::vector<GunAndSpecialExplode::BlastStep> kNoBlast{{S::Reset}};

struct Gun {
    std::string_view name;
    const std::vector<GunAndSpecialExplode::BlastStep>* blast;
    // Pointers to members let one table serve every gun; they are applied to the live SoundManager
    // and gun object when the sound plays.
    AudioClipPtr SoundManager::*sound;
    float volume;
    bool GunAndSpecialExplode::*soundReady;  // once per arming
};

const Gun kGuns[] = {
    {"GunFire", &kGunFire, &SoundManager::soundGunFire, 1, &GunAndSpecialExplode::isPlaySoundGunFire},
    {"GunEletric", &kGunEletric, &SoundManager::soundGunEletric, 0.5f, &GunAndSpecialExplode::isPlaySoundGunEletric},
};

const Gun* FindGun(std::string_view name) {
    for (const Gun& g : kGuns)
        if (g.name == name) return &g;
    return nullptr;
}

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

}  // namespace

const std::vector<GunAndSpecialExplode::BlastStep>& GunAndSpecialExplode::Blast(std::string_view gunName) {
    const Gun* gun = FindGun(gunName);
    return gun ? *gun->blast : kNoBlast;
}

void GunAndSpecialExplode::Update() {
    const Player_Archer* tracker = archer.get();
    if (!tracker) return;
    const bool gameEnd = Pref("isGameEnd") == 1;
    // A blast still running at the game's end goes on while an enemy is tracked and is stopped
    // once none is.
    if (!tracker->ThereIsEnemy && gameEnd && isCanStopOnce) {
        isCanStopOnce = false;
        StopAllRoutines();
    }
    if (isExplode && Pref("GunAndSpecialExplode") == 1 && tracker->ThereIsEnemy && !gameEnd) {
        isExplode = false;
        if (myWaitToExplode) StopRoutine(myWaitToExplode);
        myWaitToExplode = StartRoutine(WaitToExplode());
    }
}

Routine GunAndSpecialExplode::WaitToExplode() {
    for (const BlastStep& s : Blast(gameObject()->name)) {
        if (s.step == Step::Wait) co_await WaitSeconds(s.seconds);
        else Do(s.step);
    }
}

void GunAndSpecialExplode::Do(Step step) {
    Collider2D* zone = explodeCollider.get();
    switch (step) {
        case Step::ShowGun: ShowGun(); break;
        case Step::Strike:
            if (zone) zone->SetEnabled(true);
            Shake(true);
            break;
        case Step::Restrike:
            Shake(false);
            // Off and then on gives the shake a new enable even if it is still running from
            // Strike.
            Shake(true);
            // The blast zone switches itself off at its first hit, so the second strike has to
            // enable it again.
            if (zone) zone->SetEnabled(true);
            break;
        case Step::Reset: ResetGun(); break;
        case Step::Wait: break;
    }
}

void GunAndSpecialExplode::ShowGun() {
    if (GameObject* visual = objGun.get()) visual->SetActive(true);
    const Gun* gun = FindGun(gameObject()->name);
    if (!gun || !(this->*gun->soundReady)) return;
    this->*gun->soundReady = false;
    if (SoundManager* sound = SoundManager::Instance) SoundManager::PlaySfx(sound->*gun->sound, gun->volume);
}

void GunAndSpecialExplode::Shake(bool on) {
    if (ShakeCamera* shake = myShakeCamera.get()) shake->SetEnabled(on);
}

void GunAndSpecialExplode::ResetGun() {
    if (GameObject* visual = objGun.get()) visual->SetActive(false);
    if (Collider2D* zone = explodeCollider.get()) zone->SetEnabled(false);
    Shake(false);
    isExplode = true;
    isPlaySoundGunFire = isPlaySoundGunEletric = true;
}

// Puts away the visual, the zone and the shake that an interrupted blast would otherwise leave on.
void GunAndSpecialExplode::OnDisable() { ResetGun(); }

}  // namespace bowhold
