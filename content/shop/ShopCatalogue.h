#pragma once
// Every card the shop sells, tab by tab, and every word the shop shows, in English and Portuguese.

#include <vector>

#include "content/ui/UiText.h"

namespace bowhold::content {

enum class CardKind { Upgrade, Special, Epic, Reward };

struct CardSpec {
    const char* object;  // the card's object name: its item type
    CardKind kind;
    int itemType;        // the value of the card class's item type
    Phrase name;
    Phrase info;
    const char* icon;    // art name
    int maxUpgrade = 1;  // levels on sale (not for arrow items)
    int rewardedUnit = 1;  // items per purchase (arrow items)
};

// Tab 0: upgrades; tab 1: the specials' row, then the epic weapons' row; tab 2: arrow items.
const std::vector<std::vector<CardSpec>>& ShopTabs();

namespace shop_phrase {
inline constexpr Phrase kTabUpgrades{"UPGRADES", "MELHORIAS"};
inline constexpr Phrase kTabSpecials{"SPECIALS", "ESPECIAIS"};
inline constexpr Phrase kTabArrows{"ARROWS", "FLECHAS"};
inline constexpr Phrase kHintUpgrades{"Upgrades are yours for good: they help in every story level.",
                                      "As melhorias são para sempre: ajudam em todos os níveis da história."};
inline constexpr Phrase kHintArrows{"Use arrow items from the item panel during a level.",
                                    "Use os itens de flecha no painel de itens durante um nível."};
inline constexpr Phrase kLockArrows{"Reach level 7 to unlock", "Alcance o nível 7 para desbloquear"};
inline constexpr Phrase kLockSpecials{"Reach level 57 to unlock", "Alcance o nível 57 para desbloquear"};
inline constexpr Phrase kLockEpic{"Finish the story to unlock", "Termine a história para desbloquear"};
inline constexpr Phrase kNotEnough{"Not enough coins!", "Moedas insuficientes!"};
inline constexpr Phrase kWatchVideo{"Watch a video to get 500 coins!", "Assista a um vídeo e ganhe 500 moedas!"};
inline constexpr Phrase kNoVideo{"No video right now. Try again later.", "Nenhum vídeo agora. Tente mais tarde."};
}  // namespace shop_phrase

// Every phrase of the shop, cards included, for checks that none is left half translated.
std::vector<Phrase> AllShopPhrases();

}  // namespace bowhold::content
