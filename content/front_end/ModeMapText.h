/*
 * Holds the texts of the mode cards and maps as constant pairs, English first and Portuguese
 * second, and declares the list that gathers them. The builders pass a pair to Say to get the text
 * for a label. Being inline, each pair is one object shared by all the files that include it.
 */
#pragma once
// The words of the home scene's game modes, in English and Portuguese.

#include <vector>

#include "content/ui/UiText.h"

namespace bowhold::content::modes {

inline constexpr Phrase kChallengeMode{"CHALLENGES", "DESAFIOS"};
inline constexpr Phrase kModes{"MODES", "MODOS"};  // the way back to the modes
inline constexpr Phrase kEpicMode{"EPIC", "ÉPICO"};
inline constexpr Phrase kLegendaryMode{"LEGENDARY", "LENDÁRIO"};
inline constexpr Phrase kFinalMode{"INFERNAL", "INFERNAL"};
// Only the first half of a lock text: the builders add a space and a number, as in "Level 91".
inline constexpr Phrase kUnlocksAt{"Level", "Nível"};
inline constexpr Phrase kFinishStory{"Finish the story", "Termine a história"};
inline constexpr Phrase kNew{"NEW!", "NOVO!"};
inline constexpr Phrase kFinalAwaits{"The portal is open!", "O portal está aberto!"};
inline constexpr Phrase kHidden1{"Hidden I", "Oculto I"};
inline constexpr Phrase kHidden2{"Hidden II", "Oculto II"};
inline constexpr Phrase kSpecial{"Special", "Especial"};
inline constexpr Phrase kPremium{"Premium", "Premium"};
inline constexpr Phrase kSwitch{"Switch", "Alavanca"};
inline constexpr Phrase kMemory{"Memory", "Memória"};
inline constexpr Phrase kDodge{"Dodge", "Desvie"};
inline constexpr Phrase kAllChallengesWon{"All six challenges won!", "Os seis desafios vencidos!"};
inline constexpr Phrase kHiddenChallenge{"Hidden challenge", "Desafio oculto"};
// The count of six matches the cards BuildChallengeMap lays out, so a change there means new words
// here, in both languages and in kAllChallengesWon.
inline constexpr Phrase kChallengeInfo{
    "Six battles with rules of their own, each paying 1500 coins the first time it is won. Win all six and a "
    "hidden challenge opens.",
    "Seis batalhas com regras próprias, cada uma paga 1500 moedas na primeira vitória. Vença as seis e um desafio "
    "oculto se abre."};
inline constexpr Phrase kEpicSpecial{"The Epic Siege", "O Cerco Épico"};
inline constexpr Phrase kLegendarySpecial{"The Last Legend", "A Última Lenda"};
// Five and four are the ordinary portals of the epic and legendary maps, not counting the special
// one.
inline constexpr Phrase kWinAllFive{"Win all five portals", "Vença os cinco portais"};
inline constexpr Phrase kWinAllFour{"Win all four portals", "Vença os quatro portais"};
inline constexpr Phrase kEpicIntro{"Lead the attack: choose your army and break the castle.",
                                   "Comande o ataque: escolha seu exército e derrube o castelo."};
inline constexpr Phrase kLegendaryIntro{"Arm the castle with points and hold out against legendary armies.",
                                        "Arme o castelo com pontos e resista aos exércitos lendários."};

const std::vector<Phrase>& AllModeMapPhrases();

}  // namespace bowhold::content::modes
