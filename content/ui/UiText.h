/*
 * Pairs each English text with its Portuguese one as a compile-time constant, and Say picks one of
 * the two when a label is filled. Not every phrase is a whole label: some end in a blank and go
 * before a number, and one is a format string. A change in meaning has to be made in both halves,
 * and a new phrase also needs its place in AllPhrases.
 */
#pragma once
// Every word the level's screens and the level select show, in English and Portuguese. The
// language is the platform's at the moment a text is set; it is never stored.

#include <vector>

#include "engine/Phrase.h"

namespace bowhold::content {

using bowhold::Phrase;
using bowhold::Say;

namespace phrase {
// The blank at the end is part of the text: with 7 behind it this reads "LEVEL 7". Both halves
// need it, or word and number run together.
inline constexpr Phrase kLevelTitle{"LEVEL ", "NÍVEL "};  // the HUD's title, put before the number
// The bare word, without the blank. Accented letters take two bytes in UTF-8, so "NÍVEL" has five
// letters but six bytes; do not judge a label's width by its byte length.
inline constexpr Phrase kLevel{"LEVEL", "NÍVEL"};
inline constexpr Phrase kDefend{"Defend the castle!", "Defenda o castelo!"};
inline constexpr Phrase kPaused{"PAUSED", "PAUSA"};
inline constexpr Phrase kResume{"RESUME", "CONTINUAR"};
inline constexpr Phrase kRetry{"RETRY", "REPETIR"};
inline constexpr Phrase kHome{"HOME", "INÍCIO"};
inline constexpr Phrase kNext{"NEXT", "PRÓXIMO"};
inline constexpr Phrase kVictory{"VICTORY", "VITÓRIA"};
inline constexpr Phrase kDefeat{"DEFEAT", "DERROTA"};
inline constexpr Phrase kCastleFallen{"The castle has fallen", "O castelo caiu"};
inline constexpr Phrase kVictoryBanner{"VICTORY!", "VITÓRIA!"};
// A printf-style format: 250 gives "+250 coins". Both halves must keep exactly one %d, since a
// second one would read an argument that is not there.
inline constexpr Phrase kCoinsWon{"+%d coins", "+%d moedas"};
inline constexpr Phrase kCoinCapReached{"level's cap reached", "limite do nível"};
inline constexpr Phrase kSound{"Sound", "Som"};
inline constexpr Phrase kMusic{"Music", "Música"};
inline constexpr Phrase kLoading{"LOADING...", "CARREGANDO..."};
// The general refusal, which names no reason; the phrases below each give one.
inline constexpr Phrase kSwipeWarning{"That swipe can't be used now", "Esse gesto não pode ser usado agora"};
// What a refused swipe waits for; each fits the warning's strip on one line.
inline constexpr Phrase kSwipeRightLocked{"Swiping right opens up once you win level 5",
                                          "Deslizar para a direita libera ao vencer o nível 5"};
inline constexpr Phrase kSwipeRightUsed{"One swipe right per level, and it is used",
                                        "Um deslize para a direita por nível, e já foi usado"};
inline constexpr Phrase kSwipeRightAfterCastle{"Swipe right works only before the castle button",
                                               "Deslize à direita só antes de fortalecer o castelo"};
// The level's number is written into the text, as in kSwipeRightLocked, so moving the unlock to
// another level means editing both languages.
inline constexpr Phrase kSwipeDownLocked{"Swiping down opens up once you win level 6",
                                         "Deslizar para baixo libera ao vencer o nível 6"};
inline constexpr Phrase kSwipeDownNotHere{"No speeding up on this level", "Não dá para acelerar neste nível"};
inline constexpr Phrase kSwipeDownSlowed{"Swipe down works only at normal speed",
                                         "Deslizar para baixo só vale na velocidade normal"};
inline constexpr Phrase kSwipeDownNoEnemy{"Swipe down to speed up with enemies in range",
                                          "Acelere deslizando para baixo com inimigos perto"};
inline constexpr Phrase kDodgeTitle{"DODGE!", "DESVIE!"};
// The 5000 is plain text and does not follow the prize if that changes.
inline constexpr Phrase kDodgeInfo{"Hold out until the timer runs out to win 5000 coins.",
                                   "Resista até o tempo acabar para ganhar 5000 moedas."};
// Alike in both languages, so equal halves alone do not prove a missing translation.
inline constexpr Phrase kOk{"OK", "OK"};
inline constexpr Phrase kStrongerTutorial{"Tap to strengthen the castle!", "Toque para fortalecer o castelo!"};
// Calls the wall "muralha" in Portuguese, as kGrayWall does; keep the two in step so that the
// message and the label name the same thing.
inline constexpr Phrase kGrayLifeTutorial{"The gray wall is falling! Swipe right to raise it again.",
                                          "A muralha cinza está caindo! Deslize para a direita para erguê-la."};
inline constexpr Phrase kTiredTutorial{"Your archers are tired! Double-tap the battlefield to wake them.",
                                       "Seus arqueiros estão cansados! Toque duas vezes no campo para acordá-los."};
inline constexpr Phrase kBombTutorial{"The bomb is ready: tap it!", "A bomba está pronta: toque nela!"};
inline constexpr Phrase kGrayWall{"WALL", "MURALHA"};
inline constexpr Phrase kCastle{"CASTLE", "CASTELO"};
inline constexpr Phrase kShop{"SHOP", "LOJA"};
inline constexpr Phrase kClose{"CLOSE", "FECHAR"};
inline constexpr Phrase kNotEnoughCoins{"Not enough coins", "Moedas insuficientes"};
inline constexpr Phrase kChooseLevel{"Choose a level", "Escolha um nível"};
inline constexpr Phrase kFinale{"FINALE", "FINAL"};
inline constexpr Phrase kBack{"BACK", "VOLTAR"};
inline constexpr Phrase kPlay{"PLAY", "JOGAR"};
inline constexpr Phrase kFreeCoins{"FREE COINS", "MOEDAS GRÁTIS"};
// Ends in a blank for the same reason as kLevelTitle: "12/40" behind it gives "ENEMIES 12/40".
inline constexpr Phrase kEnemiesCaption{"ENEMIES ", "INIMIGOS "};  // before "arrived/total" on the wave bar
inline constexpr Phrase kLifeStealCaption{"LIFE STEAL ", "ROUBO DE VIDA "};  // before the health numbers' "3X"
inline constexpr Phrase kSpeedFast{"FAST", "RÁPIDO"};
// One gesture works both ways: kSwipeDownNoEnemy describes it as the way to speed up, this one as
// the way back.
inline constexpr Phrase kSpeedHint{"swipe down: normal speed", "deslize para baixo: velocidade normal"};
}  // namespace phrase

// Every phrase above, for checks that no screen is left half translated.
const std::vector<Phrase>& AllPhrases();

}  // namespace bowhold::content
