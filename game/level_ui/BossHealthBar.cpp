/*
 * Shows a health bar for one boss at a time and a banner when a boss first arrives. Each Update
 * runs down the banner, then keeps the tracked boss while it is alive or looks for another, and
 * finally refreshes the bar. A second boss gets the bar only after the first is gone.
 */
#include "game/level_ui/BossHealthBar.h"

#include <algorithm>
#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEnemyManager.h"
#include "game/enemies/Enemy.h"

namespace bowhold {
namespace {

constexpr std::string_view kBossTag = "[BOSS]";
constexpr std::string_view kCloneSuffix = "(Clone)";

void Show(const Ref<GameObject>& obj, bool shown) {
    // Switches only on a change, since Update asks for the hidden bar on every frame without a
    // boss.
    if (GameObject* g = obj.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

std::string TemplateName(const std::string& objectName) {
    std::string_view name = objectName;
    if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
    return std::string(name);
}

// A boss at zero health loses the bar even while its object is still in the scene.
bool Alive(const Enemy* e) { return e && e->currentHealth > 0 && e->gameObject()->activeInHierarchy(); }

}  // namespace

void BossHealthBar::Awake() {
    Show(objBar, false);
    Show(objBanner, false);
}

bool BossHealthBar::IsBoss(const std::string& objectName) { return objectName.starts_with(kBossTag); }

// Titles are matched against the name with its tag but without "(Clone)". With no entry, "[BOSS]
// Troll(Clone)" becomes "[BOSS] Troll" and then "Troll".
std::string BossHealthBar::TitleOf(const std::string& objectName) const {
    const std::string name = TemplateName(objectName);
    for (const auto& [from, title] : titles)
        if (from == name) return title;
    std::string_view shown = name;
    if (shown.starts_with(kBossTag)) shown.remove_prefix(kBossTag.size());
    while (!shown.empty() && shown.front() == ' ') shown.remove_prefix(1);
    return std::string(shown);
}

Enemy* BossHealthBar::FindArrivedBoss() const {
    const LevelEnemyManager* spawner = LevelEnemyManager::Instance;
    if (!spawner) return nullptr;
    for (const Ref<GameObject>& obj : spawner->listEnemySpawned) {
        GameObject* g = obj.get();
        if (!g || !IsBoss(g->name)) continue;
        auto* enemy = g->GetComponent<Enemy>();
        // The first match in spawn-list order wins, not the one furthest along.
        if (Alive(enemy) && g->transform().position().x < arriveX) return enemy;
    }
    return nullptr;
}

void BossHealthBar::Track(Enemy* boss) {
    GameObject* g = boss->gameObject();
    tracked_ = g;
    const std::string title = TitleOf(g->name);
    if (Text* name = textName.get()) name->text = title;
    Show(objBar, true);
    // A boss can be tracked again, for example after being inactive for a while. Its instance ID
    // keeps the banner from repeating, while the bar and name above are still set.
    if (std::find(announced_.begin(), announced_.end(), g->GetInstanceID()) != announced_.end()) return;
    announced_.push_back(g->GetInstanceID());
    if (Text* banner = textBanner.get()) banner->text = title;
    Show(objBanner, true);
    bannerLeft_ = bannerSeconds;
}

void BossHealthBar::Update() {
    // Runs before Track, so a new banner does not lose this frame's time.
    if (bannerLeft_ > 0) {
        bannerLeft_ -= Time::deltaTime();
        if (bannerLeft_ <= 0) Show(objBanner, false);
    }
    GameObject* current = tracked_.get();
    Enemy* boss = current ? current->GetComponent<Enemy>() : nullptr;
    if (!Alive(boss)) {
        tracked_ = nullptr;
        boss = FindArrivedBoss();
        if (!boss) {
            Show(objBar, false);
            return;
        }
        Track(boss);
    }
    // The casts avoid integer division: 150 of 200 gives 0.75. A maximum of 0 gives an empty bar
    // instead of dividing by zero.
    const float fraction = boss->health > 0 ? static_cast<float>(boss->currentHealth) / static_cast<float>(boss->health) : 0;
    if (Image* fill = imageFill.get()) fill->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    if (Text* hp = textHealth.get()) {
        char line[32];
        std::snprintf(line, sizeof line, "%d / %d", std::max(boss->currentHealth, 0), boss->health);
        hp->text = line;
    }
}

}  // namespace bowhold
