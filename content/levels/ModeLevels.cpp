/*
 * Holds the table of levels outside the story and finds a row by level number or by scene name. A
 * scene name is turned into a number and passed on to the lookup by number, so both give the same
 * row. The pointers they return lead into a constant table that lives until the program ends, so
 * callers may keep them and must not free them.
 */
#include "content/levels/ModeLevels.h"

#include <charconv>

namespace bowhold::content {

const std::vector<ModeLevel>& ModeLevels() {
    using W = WayBack;
    using L = LevelLook;
    // Built on the first call, so it is ready whenever another file asks for it. Rows are filled
    // by position: level, way back, look, title, description, each phrase in English and then
    // Portuguese. Reordering the struct's fields would therefore break every row. The rows need no
    // sorting, but a level number must stay unique, since a second row with it would never be
    // found.
    static const std::vector<ModeLevel> kLevels = {
        {705, W::ChallengeMap, L::Dawn, {"CHALLENGE 1: THE SWARM", "DESAFIO 1: O ENXAME"},
         {"Dozens of quick foes. Tap the field to power up the arrows!",
          "Dezenas de inimigos rápidos. Toque no campo para fortalecer as flechas!"}},
        {707, W::ChallengeMap, L::Day, {"CHALLENGE 2: THE FIRING LINE", "DESAFIO 2: A LINHA DE TIRO"},
         {"Archers and mages shoot from afar. Strengthen the wall in time!",
          "Arqueiros e magos atiram de longe. Fortaleça a muralha a tempo!"}},
        {709, W::ChallengeMap, L::Storm, {"CHALLENGE 3: IRON", "DESAFIO 3: FERRO"},
         {"Armoured machines. Double-tap to wake tired archers!",
          "Máquinas blindadas. Toque duas vezes para acordar os arqueiros!"}},
        {711, W::ChallengeMap, L::Dusk, {"CHALLENGE 4: THE SKY", "DESAFIO 4: O CÉU"},
         {"Flyers and bomb throwers, and fewer guns on the wall.",
          "Voadores e lançadores de bombas, e menos armas na muralha."}},
        {713, W::ChallengeMap, L::Storm, {"CHALLENGE 5: THE BLAST", "DESAFIO 5: A EXPLOSÃO"},
         {"Bombers of every kind. Stop them before they reach the gate!",
          "Bombardeiros de todo tipo. Pare-os antes que cheguem ao portão!"}},
        {715, W::ChallengeMap, L::Night, {"CHALLENGE 6: THE LORDS", "DESAFIO 6: OS SENHORES"},
         {"A lord leads every wave. Save your power for the bosses!",
          "Um senhor lidera cada onda. Guarde sua força para os chefes!"}},
        {905, W::ChallengeMap, L::Storm, {"HIDDEN CHALLENGE: THE WITCH", "DESAFIO OCULTO: A BRUXA"},
         {"Every kind of foe, and the witch herself at the end.",
          "Todo tipo de inimigo, e a própria bruxa no fim."}},
        {700, W::ModeChoice, L::Night, {"THE GRAVEYARD", "O CEMITÉRIO"},
         {"The dead walk tonight. Their king comes last.", "Os mortos andam esta noite. O rei deles vem por último."}},
        {701, W::ModeChoice, L::Dusk, {"THE LAST STONE", "A ÚLTIMA PEDRA"},
         {"Every archer is here, but behind the gray wall stands a single stone!",
          "Todos os arqueiros aqui, mas atrás da muralha cinza resta uma só pedra!"}},
        {703, W::ModeChoice, L::Dawn, {"THE LONG MARCH", "A LONGA MARCHA"},
         {"A long march of every kind. Your upgrades fight with you.",
          "Uma longa marcha de todo tipo. Suas melhorias lutam com você."}},
        {899, W::ModeChoice, L::Eclipse, {"THE ECLIPSE", "O ECLIPSE"},
         {"Mages and eyes under a dark sun, and the reaper behind them.",
          "Magos e olhos sob um sol escuro, e a ceifadora atrás deles."}},
        {901, W::ModeChoice, L::Dawn, {"GOLDEN FIELDS", "CAMPOS DOURADOS"},
         {"A bonus level in golden fields, with every archer on the wall.",
          "Um nível bônus nos campos dourados, com todos os arqueiros na muralha."}},
        {903, W::ModeChoice, L::Dusk, {"SWITCH!", "TROCA!"},
         {"Press SWITCH on green: your archers shoot. On red, the enemy throws!",
          "Aperte TROCA no verde: seus arqueiros atiram. No vermelho, o inimigo ataca!"}},
        {907, W::ModeChoice, L::Night, {"DODGE!", "DESVIE!"},
         {"Tap to turn every enemy around. Hold out for 50 seconds!",
          "Toque para virar todos os inimigos. Resista por 50 segundos!"}},
    };
    return kLevels;
}

const ModeLevel* FindModeLevel(int level) {
    // A plain walk is enough for so short a table: 705 matches on the first row, while 505 passes
    // every row and gives null.
    for (const ModeLevel& m : ModeLevels())
        if (m.level == level) return &m;
    return nullptr;
}

// Accepts a name only if all of it is a number that fits an int. "705" finds its row, "Memory"
// fails at the first letter, and "705b" parses but stops before the end, so it is refused too. A
// story level's name parses well and then gets null from the lookup.
const ModeLevel* FindModeLevel(std::string_view sceneName) {
    int level = 0;
    const char* end = sceneName.data() + sceneName.size();
    // from_chars works on a start and an end, which suits a string_view: its text need not end in
    // a zero byte.
    const auto [ptr, ec] = std::from_chars(sceneName.data(), end, level);
    if (sceneName.empty() || ec != std::errc{} || ptr != end) return nullptr;
    return FindModeLevel(level);
}

}  // namespace bowhold::content
