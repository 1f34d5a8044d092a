#pragma once
// The words of the level flow's panels and the level select, in English and Portuguese. The
// language is the platform's at the moment a text is set; it is never stored.

#include <string>

namespace bowhold::content {

struct Phrase {
    const char* en;
    const char* pt;
};

// The phrase in the system language.
std::string Say(const Phrase& phrase);

namespace phrase {
inline constexpr Phrase kLevel{"LEVEL", "NÍVEL"};
inline constexpr Phrase kDefend{"Defend the castle!", "Defenda o castelo!"};
inline constexpr Phrase kPaused{"PAUSED", "PAUSA"};
inline constexpr Phrase kResume{"RESUME", "CONTINUAR"};
inline constexpr Phrase kRetry{"RETRY", "REPETIR"};
inline constexpr Phrase kHome{"HOME", "INÍCIO"};
inline constexpr Phrase kSound{"Sound", "Som"};
inline constexpr Phrase kMusic{"Music", "Música"};
inline constexpr Phrase kLoading{"LOADING...", "CARREGANDO..."};
inline constexpr Phrase kSwipeWarning{"That swipe can't be used now", "Esse gesto não pode ser usado agora"};
inline constexpr Phrase kDodgeTitle{"DODGE!", "DESVIE!"};
inline constexpr Phrase kDodgeInfo{"Hold out until the timer runs out to win 5000 coins.",
                                   "Resista até o tempo acabar para ganhar 5000 moedas."};
inline constexpr Phrase kOk{"OK", "OK"};
inline constexpr Phrase kStrongerTutorial{"Tap to strengthen the castle!", "Toque para fortalecer o castelo!"};
inline constexpr Phrase kGrayLifeTutorial{"The gray wall is falling! Swipe right to raise it again.",
                                          "A muralha cinza está caindo! Deslize para a direita para erguê-la."};
inline constexpr Phrase kShop{"SHOP", "LOJA"};
inline constexpr Phrase kClose{"CLOSE", "FECHAR"};
inline constexpr Phrase kNotEnoughCoins{"Not enough coins", "Moedas insuficientes"};
inline constexpr Phrase kChooseLevel{"Choose a level", "Escolha um nível"};
inline constexpr Phrase kFinale{"FINALE", "FINAL"};
}  // namespace phrase

}  // namespace bowhold::content
