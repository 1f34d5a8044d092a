/*
 * Holds each screen text as a constant pair, English first and Portuguese second, which code picks
 * by name, while AllModePhrases hands out the whole set at once. Words shared with other screens
 * are borrowed instead of defined again here.
 */
#pragma once
// The words of the game modes' screens, in English and Portuguese. The legendary items that the
// in-level shops sell too (bomb, castle, archers, poison, cannons) are named by the help's words.

#include <vector>

#include "content/front_end/ModeMapText.h"
#include "content/ui/UiText.h"

namespace bowhold::content::modes {

namespace phrase {
inline constexpr Phrase kEpicTitle{"EPIC BATTLE", "BATALHA ÉPICA"};
// Adjacent literals join with nothing between them, so the space that ends a piece keeps two words
// apart.
inline constexpr Phrase kEpicInfo{
    "This time you lead the attack! Spend your points on three kinds of attackers. They march on the castle after "
    "the vanguard: break its walls to win.",
    "Desta vez você comanda o ataque! Gaste seus pontos em três tipos de atacantes. Eles marcham contra o castelo "
    "depois da vanguarda: derrube as muralhas para vencer."};
inline constexpr Phrase kEpicChoose{"Choose your attackers", "Escolha seus atacantes"};
// The count and the price are plain text in both languages: three attackers at 300 points come to
// 900. A change of either in play has to be made here by hand.
inline constexpr Phrase kEpicHint{"Tap three attackers: 300 points each.", "Toque em três atacantes: 300 pontos cada."};
inline constexpr Phrase kLegendaryTitle{"LEGENDARY BATTLE", "BATALHA LENDÁRIA"};
inline constexpr Phrase kLegendaryInfo{
    "The mightiest armies march on your castle. Spend your points on weapons and powers for this battle, then press "
    "START.",
    "Os exércitos mais poderosos marcham contra o seu castelo. Gaste seus pontos em armas e poderes para esta "
    "batalha e toque em INICIAR."};
inline constexpr Phrase kLegendaryChoose{"Arm your castle", "Arme seu castelo"};
inline constexpr Phrase kLegendaryHint{"Tap an item to buy it for this battle.", "Toque num item para comprá-lo para esta batalha."};
inline constexpr Phrase kPoints{"POINTS", "PONTOS"};
// kLegendaryInfo quotes this label in both languages, START and INICIAR, so rename them together.
inline constexpr Phrase kStart{"START", "INICIAR"};
inline constexpr Phrase kReset{"RESET", "LIMPAR"};
inline constexpr Phrase kMap{"MAP", "MAPA"};
inline constexpr Phrase kCastleHeld{"The castle held out", "O castelo resistiu"};
inline constexpr Phrase kEpicSpecialTitle{"THE EPIC SIEGE", "O CERCO ÉPICO"};
inline constexpr Phrase kLegendarySpecialTitle{"THE LAST LEGEND", "A ÚLTIMA LENDA"};
inline constexpr Phrase kItemSlow{"Slow", "Lentidão"};
inline constexpr Phrase kItemShield{"Shield", "Escudo"};
inline constexpr Phrase kItemFire{"Fire gun", "Arma de fogo"};
inline constexpr Phrase kItemBolt{"Lightning", "Relâmpago"};
inline constexpr Phrase kItemWeapons{"Crossbows", "Bestas"};
}  // namespace phrase

// Includes the borrowed words as well as those above.
const std::vector<Phrase>& AllModePhrases();

}  // namespace bowhold::content::modes
