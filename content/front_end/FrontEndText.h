#pragma once
// Every word the splash, the home scene, the story map and the studio dialog show, in English and
// Portuguese, and the stories they tell.

#include <string>
#include <vector>

#include "content/ui/UiText.h"

namespace bowhold::content {

namespace front {
inline constexpr Phrase kTagline{"Hold the wall. Save the queen.", "Segure a muralha. Salve a rainha."};
inline constexpr Phrase kSkip{"SKIP", "PULAR"};
inline constexpr Phrase kStoryTitle{"The Amulet", "O Amuleto"};
inline constexpr Phrase kTutorial{"HOW TO PLAY", "COMO JOGAR"};
inline constexpr Phrase kAbout{"ABOUT", "SOBRE"};
inline constexpr Phrase kPremium{"PREMIUM", "PREMIUM"};
inline constexpr Phrase kFreeCoinsInfo{"Watch a short video and the coins are yours.",
                                       "Assista a um vídeo curto e as moedas são suas."};
inline constexpr Phrase kChooseMode{"Choose how to play", "Escolha como jogar"};
inline constexpr Phrase kStoryMode{"STORY", "HISTÓRIA"};
inline constexpr Phrase kStoryModeInfo{"70 levels across seven worlds", "70 níveis em sete mundos"};
inline constexpr Phrase kWorld{"WORLD", "MUNDO"};
inline constexpr Phrase kComingSoon{"More worlds are coming soon", "Novos mundos chegam em breve"};
inline constexpr Phrase kWorldLocked{"This world opens in a coming update.", "Este mundo abre numa próxima atualização."};
inline constexpr Phrase kFinaleInfo{"Win all 70 levels to face the witch", "Vença os 70 níveis para enfrentar a bruxa"};
inline constexpr Phrase kQuitQuestion{"Leave the castle?", "Deixar o castelo?"};
inline constexpr Phrase kQuitInfo{"Your progress is saved.", "Seu progresso está salvo."};
inline constexpr Phrase kYes{"YES", "SIM"};
inline constexpr Phrase kNo{"NO", "NÃO"};
inline constexpr Phrase kStudioTitle{"A castle defence game", "Um jogo de defesa de castelo"};
inline constexpr Phrase kStudioCredits{"Made with SDL2, Box2D and SQLite", "Feito com SDL2, Box2D e SQLite"};
inline constexpr Phrase kReadStory{"THE STORY", "A HISTÓRIA"};
inline constexpr Phrase kMore{"MORE", "MAIS"};
inline constexpr Phrase kLess{"LESS", "MENOS"};
inline constexpr Phrase kRate{"RATE US", "AVALIE"};
inline constexpr Phrase kShare{"SHARE", "COMPARTILHAR"};
inline constexpr Phrase kSave{"CLOUD SAVE", "SALVAR NA NUVEM"};
inline constexpr Phrase kMagicWord{"MAGIC WORD", "PALAVRA MÁGICA"};
inline constexpr Phrase kCheck{"CHECK", "VERIFICAR"};
inline constexpr Phrase kCopied{"Copied! Paste it to a friend.", "Copiado! Cole para um amigo."};
inline constexpr Phrase kNotCopied{"The clipboard could not be reached.", "Não foi possível usar a área de transferência."};
inline constexpr Phrase kSaveNotSupported{"Cloud saves are not part of this edition: your progress is kept on this computer.",
                                          "Esta edição não salva na nuvem: seu progresso fica guardado neste computador."};
inline constexpr Phrase kSaveNoInternet{"No connection: check your internet and try again.",
                                        "Sem conexão: verifique sua internet e tente de novo."};
}  // namespace front

// The map's worlds, 1-based: names in both languages; the last is the coming-soon page.
inline constexpr int kStoryWorlds = 7;
inline constexpr int kMapPages = kStoryWorlds + 1;
const Phrase& WorldName(int world);

// The first-run story, two paragraphs, and the studio dialog's longer telling of it.
struct Story {
    std::string first, second;
};
Story ShortStory(bool portuguese);
std::string LongStory(bool portuguese);

// Every phrase of the front end, for checks that no screen is left half translated.
const std::vector<Phrase>& FrontEndPhrases();

}  // namespace bowhold::content
