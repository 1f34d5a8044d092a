/*
 * Chooses a scene's music from its name and plays clips on four separate channels. Awake must run
 * first: it sets Instance and creates the channels that everything else uses. Start then turns the
 * scene name into a track and plays it through the same static calls that other code uses. Those
 * calls forward to three helpers, one for music, one for one-shots and one for the fire and rain
 * loops, and the helpers check for a missing clip or channel and read the player's switches.
 */
#include "game/services/SoundManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

SoundManager* SoundManager::Instance = nullptr;

namespace {

using SceneMusic = SoundManager::SceneMusic;

// A run of levels with both ends included, optionally taking every step-th one from the start:
// {85, 89} holds 85 to 89, and {10, 200, 10} holds 10, 20 and so on up to 200. The step must not
// be 0, since Holds divides by it.
struct LevelSpan {
    int from, to, step;
    LevelSpan(int level) : from(level), to(level), step(1) {}  // NOLINT: a single level reads best bare
    LevelSpan(int f, int t, int s = 1) : from(f), to(t), step(s) {}
    bool Holds(int n) const { return n >= from && n <= to && (n - from) % step == 0; }
};

struct MusicRule {
    SceneMusic music;
    std::vector<LevelSpan> levels;
};

// The first rule holding the level wins.
const std::vector<MusicRule>& MusicRules() {
    // No level stands in two rules here, so the order matters only once an added span overlaps
    // another. A bare number is a single level, a braced pair a range, and a third number its
    // step.
    static const std::vector<MusicRule> rules{
        {SceneMusic::Enemy3, {2, 4, 6, 701, 705, 899, 903}},
        {SceneMusic::Boss1, {{10, 200, 10}, 511, 521, 703}},
        {SceneMusic::Boss2, {27, 28, 37, 44, 46, 68, 69, {85, 89}, 99, 105, {116, 119}, {147, 149}, 158, 159,
                             {173, 175}, 189, {197, 199}, 501, 503, 505, 507, 509, 513, 515, 517, 519, 905}},
        {SceneMusic::Enemy2, {1, 5, 8, 707, 711, 715}},
        {SceneMusic::Enemy1, {3, 7, 9, 201, 202, 709, 713}},
    };
    return rules;
}

constexpr int kRainLevel = 202;

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// True only when the whole name is a number that fits an int: "12" passes, while "12b", " 12" and
// an empty name fail. n can be written even on failure ("12b" leaves 12), so the result must be
// checked before n is used.
bool ParseLevel(std::string_view name, int& n) {
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data(), end, n);
    return ec == std::errc() && p == end && !name.empty();
}

SceneMusic ByParity(int n) { return n % 2 != 0 ? SceneMusic::Enemy2 : SceneMusic::Enemy1; }

}  // namespace

// Named scenes are matched without regard to case, then numbered ones go through the rules, then
// parity. A name that is neither gives None, and Start then leaves the music channel without a
// clip.
SceneMusic SoundManager::ChooseMusic(std::string_view sceneName, RandomSource& random) {
    const std::string lower = Lower(sceneName);
    if (lower == "logo" || lower == "menu" || lower == "memory") return SceneMusic::Enemy1;
    int n = 0;
    if (!ParseLevel(sceneName, n)) return SceneMusic::None;
    for (const MusicRule& rule : MusicRules())
        if (std::any_of(rule.levels.begin(), rule.levels.end(), [n](const LevelSpan& s) { return s.Holds(n); }))
            return rule.music;
    // Unlisted levels above 100 are fixed by parity: 301 gives Enemy2 and 302 gives Enemy1.
    if (n > 100) return ByParity(n);
    // Other unlisted levels draw a number: 1 or 2 gives Enemy3, 3 or more gives the parity track.
    // Level 11 thus plays Enemy2 unless 1 or 2 comes up. The earlier returns leave the random
    // source untouched.
    return random.Range(1, 11) >= 3 ? ByParity(n) : SceneMusic::Enemy3;
}

const AudioClipPtr& SoundManager::Track(SceneMusic music) const {
    // The function returns a reference, so None needs a lasting empty clip to refer to.
    static const AudioClipPtr none;
    switch (music) {
        case SceneMusic::Enemy1: return musicEnemy1;
        case SceneMusic::Enemy2: return musicEnemy2;
        case SceneMusic::Enemy3: return musicEnemy3;
        case SceneMusic::Boss1: return musicBoss1;
        case SceneMusic::Boss2: return musicBoss2;
        default: return none;
    }
}

// --- lifecycle

void SoundManager::Awake() {
    Instance = this;
    musicAudio = gameObject()->AddComponent<AudioSource>();
    musicAudio->SetLoop(true);
    // Silent from the start when music is off, so a later PlayMusic(clip) cannot play it at full volume.
    musicAudio->SetVolume(GlobalValue::isMusic() ? musicEnemyVolume : 0.0f);
    soundFx = gameObject()->AddComponent<AudioSource>();
    soundFireFX = gameObject()->AddComponent<AudioSource>();
    soundRainFX = gameObject()->AddComponent<AudioSource>();
}

void SoundManager::Start() {
    const SceneMusic music = ChooseMusic(gameObject()->scene()->name(), runtime().random());
    if (music == SceneMusic::None) return;
    // Victory plays soundVictoryPanel, so swapping the clip here is enough to change the later
    // fanfare.
    if (music == SceneMusic::Enemy3) soundVictoryPanel = soundVictoryPanel2;
    PlayMusic(Track(music), musicEnemyVolume);
    int n = 0;
    if (ParseLevel(gameObject()->scene()->name(), n) && n == kRainLevel) PlaySfxRain(soundRain, rainVolume, true);
}

void SoundManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// --- playing on a channel

void SoundManager::PlayOnMusic(const AudioClipPtr& clip, const float* volume) {
    if (!clip || !musicAudio) return;
    // With music off the clip still plays, at volume 0, so raising the channel's volume later
    // makes it audible without starting it again. A null pointer leaves the volume alone, which
    // differs from passing 0.
    if (volume) musicAudio->SetVolume(GlobalValue::isMusic() ? *volume : 0.0f);
    musicAudio->SetClip(clip);
    musicAudio->Play();
}

void SoundManager::PlayOnEffects(const AudioClipPtr& clip, const float* volume) {
    if (!clip || !soundFx) return;
    if (!volume) soundFx->PlayOneShot(clip);
    else if (GlobalValue::isSound()) soundFx->PlayOneShot(clip, *volume);
}

void SoundManager::PlayOnLoop(AudioSource* channel, const AudioClipPtr& clip, float volume, bool loop) {
    // The switch is read only when a loop starts. With sound off the call leaves the channel as it
    // was, so a loop already playing is not stopped here.
    if (!clip || !channel || !GlobalValue::isSound()) return;
    channel->SetClip(clip);
    channel->SetVolume(volume);
    channel->SetLoop(loop);
    channel->Play();
}

const AudioClipPtr& SoundManager::Draw(const std::vector<AudioClipPtr>& clips) {
    // The list must not be empty, which the callers check. The upper bound is excluded, so three
    // clips give an index of 0, 1 or 2. The result refers into the caller's list.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

// --- static operations

void SoundManager::PlaySfx(const AudioClipPtr& clip) {
    if (Instance) Instance->PlayOnEffects(clip, nullptr);
}

void SoundManager::PlaySfx(const AudioClipPtr& clip, float volume) {
    if (Instance) Instance->PlayOnEffects(clip, &volume);
}

void SoundManager::PlaySfx(const std::vector<AudioClipPtr>& clips) {
    if (Instance && !clips.empty()) Instance->PlayOnEffects(Draw(clips), nullptr);
}

void SoundManager::PlaySfx(const std::vector<AudioClipPtr>& clips, float volume) {
    if (Instance && !clips.empty()) Instance->PlayOnEffects(Draw(clips), &volume);
}

void SoundManager::PlaySfx(const AudioClipPtr& clip, float volume, bool loop) {
    // Passing a loop flag selects the fire channel, where a new clip replaces the one set before
    // instead of mixing with it as one-shots do.
    if (Instance) PlayOnLoop(Instance->soundFireFX, clip, volume, loop);
}

void SoundManager::PlaySfxRain(const AudioClipPtr& clip, float volume, bool loop) {
    if (Instance) PlayOnLoop(Instance->soundRainFX, clip, volume, loop);
}

void SoundManager::PlayMusic(const AudioClipPtr& clip) {
    if (Instance) Instance->PlayOnMusic(clip, nullptr);
}

void SoundManager::PlayMusic(const AudioClipPtr& clip, float volume) {
    if (Instance) Instance->PlayOnMusic(clip, &volume);
}

namespace {
float VolumeOf(AudioSource* channel) { return channel ? channel->volume() : 0.0f; }
void SetVolumeOf(AudioSource* channel, float v) {
    if (channel) channel->SetVolume(v);
}
}  // namespace

float SoundManager::MusicVolume() { return Instance ? VolumeOf(Instance->musicAudio) : 0.0f; }
void SoundManager::SetMusicVolume(float v) { if (Instance) SetVolumeOf(Instance->musicAudio, v); }
float SoundManager::SoundVolume() { return Instance ? VolumeOf(Instance->soundFx) : 0.0f; }
void SoundManager::SetSoundVolume(float v) { if (Instance) SetVolumeOf(Instance->soundFx, v); }
float SoundManager::SoundVolumeFire() { return Instance ? VolumeOf(Instance->soundFireFX) : 0.0f; }
void SoundManager::SetSoundVolumeFire(float v) { if (Instance) SetVolumeOf(Instance->soundFireFX, v); }
float SoundManager::SoundVolumeRain() { return Instance ? VolumeOf(Instance->soundRainFX) : 0.0f; }
void SoundManager::SetSoundVolumeRain(float v) { if (Instance) SetVolumeOf(Instance->soundRainFX, v); }

// --- instance operations

void SoundManager::PauseMusic(bool isPause) {
    // Only the mute flag changes; clip and volume stay set, so unmuting needs no new PlayMusic.
    if (musicAudio) musicAudio->SetMute(isPause);
}

// The calls below that pass a volume are skipped when sound is off; those without one rely on the
// effects channel's own volume for silence.
void SoundManager::Lose() { PlaySfx(soundLose); }
void SoundManager::Victory() { PlaySfx(soundVictoryPanel, 0.6f); }
void SoundManager::Star1() { PlaySfx(soundStar1); }
void SoundManager::Star2() { PlaySfx(soundStar2); }
void SoundManager::Star3() { PlaySfx(soundStar3); }
void SoundManager::ClickBut() { PlaySfx(soundClick, 0.3f); }
void SoundManager::UpgradeSound() { PlaySfx(soundUpgrade, 0.3f); }
void SoundManager::NotEnoughCoinSound() { PlaySfx(soundNotEnoughCoin, 0.9f); }
void SoundManager::Purchased() { PlaySfx(soundPurchased); }
void SoundManager::UseBoost() { PlaySfx(BTsoundUseBoost, 0.3f); }
void SoundManager::PlayBomb() { PlaySfx(soundBomb, 0.5f); }
void SoundManager::PlayExplosion() { PlaySfx(soundExplosion, 0.6f); }
void SoundManager::PlayFire() { PlaySfx(soundFire, fireVolume, true); }
// The clip stays on the channel, and PlayFire sets it again before playing.
void SoundManager::StopFire() {
    if (soundFireFX) soundFireFX->Pause();
}
void SoundManager::PlayRain() { PlaySfxRain(soundRain, rainVolume, true); }
void SoundManager::StopRain() {
    if (soundRainFX) soundRainFX->Pause();
}

}  // namespace bowhold
