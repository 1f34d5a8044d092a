#pragma once
// The scene's music and sound effects, reached through Instance. It owns four channels on its own
// object: the music (looping), one-shot effects, a fire loop and a rain loop. At start it picks the
// scene's music from the scene's name. The player's switches (GlobalValue::isSound, isMusic) are
// honoured when something is played; whoever flips them also sets the channel volumes.
//
// The static operations act on Instance and do nothing without one; a missing clip plays nothing.

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/audio/AudioClip.h"

namespace bowhold {

class AudioSource;

class SoundManager : public Behaviour {
public:
    static SoundManager* Instance;

    // Set by the scene builders.
    AudioClipPtr musicEnemy1, musicEnemy2, musicEnemy3, musicBoss1, musicBoss2;
    float musicEnemyVolume = 0.5f;
    AudioClipPtr beginSoundInMainMenu;
    AudioClipPtr soundClick;
    AudioClipPtr soundLose;
    AudioClipPtr soundPurchased, soundUpgrade, soundNotEnoughCoin;
    AudioClipPtr soundVictoryPanel;
    AudioClipPtr soundVictoryPanel2;  // replaces soundVictoryPanel where the scene plays musicEnemy3
    AudioClipPtr soundStar1, soundStar2, soundStar3;
    AudioClipPtr BTsoundUseBoost;
    AudioClipPtr soundBomb, soundExplosion;
    AudioClipPtr soundFire;
    float fireVolume = 0.3f;
    AudioClipPtr soundRain;
    float rainVolume = 0.9f;
    AudioClipPtr soundGunFire, soundGunEletric, soundWitchSkill, soundWitchDie;

    // Made at creation.
    AudioSource* musicAudio = nullptr;
    AudioSource* soundFx = nullptr;
    AudioSource* soundFireFX = nullptr;
    AudioSource* soundRainFX = nullptr;

    // One-shot at SoundVolume whatever the switch (the switch acts through SoundVolume then).
    static void PlaySfx(const AudioClipPtr& clip);
    // One-shot at SoundVolume × volume, only if sound is on.
    static void PlaySfx(const AudioClipPtr& clip, float volume);
    // The same with a clip drawn uniformly; an empty list plays nothing.
    static void PlaySfx(const std::vector<AudioClipPtr>& clips);
    static void PlaySfx(const std::vector<AudioClipPtr>& clips, float volume);
    // On the fire channel (clip, volume and loop set on it), only if sound is on.
    static void PlaySfx(const AudioClipPtr& clip, float volume, bool loop);
    static void PlaySfxRain(const AudioClipPtr& clip, float volume, bool loop);
    // Sets the music channel's clip and plays it; the volume is left as it is.
    static void PlayMusic(const AudioClipPtr& clip);
    // Music volume := volume when music is on, 0 when off; then as above.
    static void PlayMusic(const AudioClipPtr& clip, float volume);

    // The channels' own volumes, 0..1 (0 without a sound manager).
    static float MusicVolume();
    static void SetMusicVolume(float v);
    static float SoundVolume();
    static void SetSoundVolume(float v);
    static float SoundVolumeFire();
    static void SetSoundVolumeFire(float v);
    static float SoundVolumeRain();
    static void SetSoundVolumeRain(float v);

    void PauseMusic(bool isPause);  // mutes or unmutes the music
    void Lose();
    void Victory();
    void Star1();
    void Star2();
    void Star3();
    void ClickBut();
    void UpgradeSound();
    void NotEnoughCoinSound();
    void Purchased();
    void UseBoost();
    void PlayBomb();
    void PlayExplosion();
    void PlayFire();
    void StopFire();  // pauses the fire loop
    void PlayRain();
    void StopRain();  // pauses the rain loop

    enum class SceneMusic { None, Enemy1, Enemy2, Enemy3, Boss1, Boss2 };
    // The track a scene plays, by its name. Draws from `random` only for the levels left to chance.
    static SceneMusic ChooseMusic(std::string_view sceneName, RandomSource& random);
    const AudioClipPtr& Track(SceneMusic music) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayOnMusic(const AudioClipPtr& clip, const float* volume);
    void PlayOnEffects(const AudioClipPtr& clip, const float* volume);
    static void PlayOnLoop(AudioSource* channel, const AudioClipPtr& clip, float volume, bool loop);
    static const AudioClipPtr& Draw(const std::vector<AudioClipPtr>& clips);
};

}  // namespace bowhold
