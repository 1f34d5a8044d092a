#pragma once
// The state holder of a level scene: the run's state, its listeners, score and coins, and the two
// ends of a run. Whichever end comes first sets the "isGameEnd" latch and the other does nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/core/GameState.h"
#include "game/core/IListener.h"
#include "game/services/AdService.h"

namespace bowhold {

class GameManager : public Behaviour {
public:
    static GameManager* Instance;

    GameState State = GameState::Menu;
    // In the order added; not owned. Each entry follows its owning behaviour's life.
    std::vector<Ref<IListener>> listeners;
    bool isPlaySoundGameOver = true;  // the lose jingle is still to be played
    int Point = 0;
    int CoinBattle = 0;
    std::vector<Ref<GameObject>> enemyAlives;
    // The level's interstitial (Android only; null elsewhere) and its unit.
    std::unique_ptr<IInterstitialAd> interstitial;
    std::string interstitialAdsId = "bowhold-interstitial";

    void Awake() override;
    void OnDestroy() override;

    // `l` must also be a Behaviour; anything else is ignored.
    void AddListener(IListener* l);
    void RemoveListener(IListener* l);

    void StartGame();
    void Gamepause();
    void UnPause();
    void Victory();
    void GameOver();

    void RigisterEnemy(GameObject* obj);
    void RemoveEnemy(GameObject* obj);
    int EnemyAlive() const;

    void RequestInterstitial();
    // Releases the interstitial held, if any.
    void DestroyAd();
    void HandleInterstitialLoaded() {}
    void HandleInterstitialFailedToLoad() {}
    void HandleInterstitialOpened() {}
    void HandleInterstitialClosed() {}

private:
    template <class Hook>
    void Broadcast(Hook hook);
    void AwardCoins();
    void AdvanceStory();
    void RefundRun();
};

}  // namespace bowhold
