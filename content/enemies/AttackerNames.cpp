/*
 * Turns a boss's template name or a rig name into the English and Portuguese name shown to the
 * player. Two constant tables hold the pairs and one linear search serves both. The tables can
 * also be read whole as spans.
 */
#include "content/enemies/AttackerNames.h"

namespace bowhold::content {

namespace {

// Shared by the third boss and the golem rig, so the wording of the two cannot drift apart.
constexpr Phrase kStoneGolem{"Stone Golem", "Golem de Pedra"};

constexpr AttackerName kBosses[] = {
    {"[BOSS] BOSS 1", {"Ogre Chief", "Chefe Ogro"}},
    {"[BOSS] BOSS 1 (mega)", {"Mega Ogre", "Ogro Gigante"}},
    {"[BOSS] BOSS 2", {"Ogre Brute", "Ogro Bruto"}},
    {"[BOSS] BOSS 3", kStoneGolem},
    {"[BOSS] BOSS 6", {"Fire Demon", "Demônio de Fogo"}},
    {"[BOSS] BOSS 7", {"Giant Bat", "Morcego Gigante"}},
    {"[BOSS] BOSS 7 (24)", {"Bat Queen", "Rainha Morcego"}},
    {"[BOSS] BOSS 11", {"Demon Lord", "Senhor Demônio"}},
    {"[BOSS] BOSS 21", {"Iron Golem", "Golem de Ferro"}},
    {"[BOSS] BOSS 22", {"Ogre Warlord", "Ogro Guerreiro"}},
    {"[BOSS] BOSS 23", {"Archdemon", "Arquidemônio"}},
    {"[BOSS] BOSS M5 Nightmare Rider", {"Nightmare Rider", "Cavaleiro do Pesadelo"}},
    {"[BOSS] BOSS M9 Undead Summoner", {"Undead Summoner", "Invocador Morto-Vivo"}},
    {"[BOSS] BOSS M9 Undead Summoner_2", {"Undead Summoner", "Invocador Morto-Vivo"}},
    {"[BOSS] BOSS M10 The Grim Reaper", {"The Grim Reaper", "O Ceifador"}},
    {"[BOSS] BOSS M11 The Skeleton King", {"The Skeleton King", "O Rei Esqueleto"}},
    {"[BOSS] BOSS M17", {"The Titan", "O Titã"}},
    {"[BOSS] BOSS M18", {"The Sky Titan", "O Titã do Céu"}},
    {"[BOSS] WITCH", {"The Dark Witch", "A Bruxa Sombria"}},
};

constexpr AttackerName kKinds[] = {
    {"pig", {"War Pig", "Porco de Guerra"}},
    {"golem", kStoneGolem},
    {"brute", {"Brute", "Brutamontes"}},
    {"bomber", {"Bomb Thrower", "Bombardeiro"}},
};

// Matches the whole key exactly, case included, and returns the first hit: "[BOSS] BOSS 7" does
// not match "[BOSS] BOSS 7 (24)". The pointer leads into a constant table, so it stays valid for
// the whole run and must not be freed.
const Phrase* Find(std::span<const AttackerName> table, std::string_view key) {
    for (const AttackerName& row : table)
        if (row.key == key) return &row.name;
    return nullptr;
}

}  // namespace

std::span<const AttackerName> BossNames() { return kBosses; }
std::span<const AttackerName> KindNames() { return kKinds; }
const Phrase* BossName(std::string_view templateName) { return Find(kBosses, templateName); }
const Phrase* KindName(std::string_view rig) { return Find(kKinds, rig); }

}  // namespace bowhold::content
