/*
 * Holds fixed wording as compile-time pairs, English first and Portuguese second. The in-level
 * shop panels pass a pair through Say while they build a widget, so a label gets finished text and
 * not the pair. Single phrases serve as titles, captions and notes; the arrays are ordered lists
 * in which the position of an entry carries meaning. AllHelpPhrases hands the whole set to a check
 * from a list that is partly kept by hand.
 */
#pragma once
// The words of the in-level help (arrow items, specials, potions, the in-level shops, the early
// levels' hints and the tutorial level), in English and Portuguese, sized for their widgets.

#include <vector>

#include "content/ui/UiText.h"

namespace bowhold::content::help {

inline constexpr Phrase kArrowItems{"ARROW ITEMS", "FLECHAS ESPECIAIS"};
// The same words as kArrowItems in sentence case, so a change of wording there belongs here as
// well.
inline constexpr Phrase kArrowItemsHint{"Arrow items!", "Flechas especiais!"};
inline constexpr Phrase kDouble{"Double", "Dupla"};
inline constexpr Phrase kTriple{"Triple", "Tripla"};
// Also titles the poison upgrade card in the magic panel, so new words must suit an upgrade as
// well as an arrow.
inline constexpr Phrase kPoison{"Poison", "Veneno"};
inline constexpr Phrase kFreeze{"Freeze", "Gelo"};

inline constexpr Phrase kPotions{"POTIONS", "POÇÕES"};
// A card title gets a label 132 units wide at size 16, which bounds the length in both languages.
inline constexpr Phrase kPotionSmall{"Small potion", "Poção pequena"};
inline constexpr Phrase kPotionMedium{"Potion", "Poção"};
inline constexpr Phrase kPotionLarge{"Big potion", "Poção grande"};
// The figure is typed into the words and has to agree with the amount BuildPotions sends: this
// line sits on the card that calls BuyPotion with 500, the next two on those with 1000 and 2000.
inline constexpr Phrase kHeals500{"+500 castle life", "+500 de vida"};
inline constexpr Phrase kHeals1000{"+1000 castle life", "+1000 de vida"};
inline constexpr Phrase kHeals2000{"+2000 castle life", "+2000 de vida"};
// Both life steal cards share kLifeStealLine as their effect, so the 2x and 4x in the titles must
// carry the difference.
inline constexpr Phrase kLifeSteal2x{"Life steal 2x", "Roubo vida 2x"};
inline constexpr Phrase kLifeSteal4x{"Life steal 4x", "Roubo vida 4x"};
inline constexpr Phrase kLifeStealLine{"Hits heal you", "Acertos curam"};
// Effect line of the three elixir cards: fire in the armoury, poison and shock in the magic panel.
inline constexpr Phrase kForThisLevel{"This level only", "Só neste nível"};
// Footnote of both the potions panel and the magic panel, which is why it names potions and
// elixirs together. Its label is one line high, 800 by 26 units at size 16.
inline constexpr Phrase kRefundNote{"Lose the level and potions and elixirs are paid back.",
                                    "Se perder o nível, poções e elixires são devolvidos."};

inline constexpr Phrase kArmoury{"ARMOURY", "ARSENAL"};
inline constexpr Phrase kMagic{"MAGIC", "MAGIA"};
// Footnote of the armoury, where four lasting upgrades stand beside one elixir; it tells the buyer
// which of them wears off.
inline constexpr Phrase kForever{"Upgrades are yours for good; elixirs last this level.",
                                  "Melhorias são suas para sempre; elixires duram este nível."};
inline constexpr Phrase kGuns{"Guns", "Armas"};
inline constexpr Phrase kArchers{"Archers", "Arqueiros"};
inline constexpr Phrase kBomb{"Bomb", "Bomba"};
inline constexpr Phrase kCannons{"Cannons", "Canhões"};
inline constexpr Phrase kSpecials{"Specials", "Especiais"};
inline constexpr Phrase kCastleLife{"Castle", "Castelo"};
// Effect line of six upgrade cards: guns, archers, bomb and cannons in the armoury, specials and
// poison in the magic panel. The castle card has a line of its own, since it promises life and not
// damage.
inline constexpr Phrase kStronger{"Hit harder", "Dano maior"};
// The amount is plain text, so it must be changed together with what BuyIncreasesLife gives.
inline constexpr Phrase kLife3000{"+3000 life", "+3000 de vida"};
inline constexpr Phrase kFireElixir{"Fire elixir", "Elixir fogo"};
inline constexpr Phrase kPoisonElixir{"Poison elixir", "Elixir veneno"};
inline constexpr Phrase kElectricElixir{"Shock elixir", "Elixir choque"};
// First caption of the card buttons in the potions panel and both shops. For the upgrades
// InLevelShop also keeps the label that shows it, so the words can be replaced later.
inline constexpr Phrase kBuy{"BUY", "COMPRAR"};
// Goes to InLevelShop as textDone along with the ui.button_done sprite. Card buttons are 124 by 44
// units, which bounds its length.
inline constexpr Phrase kDone{"DONE", "FEITO"};
inline constexpr Phrase kBought{"BOUGHT", "COMPRADO"};

inline constexpr Phrase kUseSpecialLife{"Your castle is hurt! Tap the heart to heal it fully.",
                                        "Seu castelo está ferido! Toque no coração para curá-lo."};
inline constexpr Phrase kUseSpecialArcher{"Tap the flaming bow: your arrows burn!",
                                          "Toque no arco em chamas: suas flechas queimam!"};
inline constexpr Phrase kUseSpecialArow{"Tap the golden arrow for stronger arrows!",
                                        "Toque na flecha dourada para flechas mais fortes!"};
// The 30 s is typed into both languages, here and in kUseSpecialForce, so a change to one duration
// means editing two strings.
inline constexpr Phrase kUseSpecialSlow{"Tap the hourglass: enemies slow down for 30 s.",
                                        "Toque na ampulheta: inimigos ficam lentos por 30 s."};
inline constexpr Phrase kUseSpecialForce{"Tap the fist: enemies are pushed back for 30 s.",
                                         "Toque no punho: inimigos são empurrados por 30 s."};

// The early levels' hint dialogs, levels 1 to 8.
inline constexpr Phrase kHints[] = {
    {"Enemies come from the right. Tap the battlefield to power up your arrows!",
     "Inimigos vêm da direita. Toque no campo para fortalecer suas flechas!"},
    {"The fuller the gold bar, the harder your arrows hit: keep tapping!",
     "Quanto mais cheia a barra dourada, mais forte a flecha: continue tocando!"},
    {"When the gray wall runs low, press the castle button to fight on.",
     "Quando a muralha cinza acabar, toque no botão do castelo para continuar."},
    {"Archers tire after many volleys: double-tap the battlefield to wake them.",
     "Os arqueiros se cansam: toque duas vezes no campo para acordá-los."},
    {"When the bomb glows, tap it to blow up the enemies at the gate!",
     "Quando a bomba brilhar, toque nela para explodir os inimigos no portão!"},
    {"Swipe right on the battlefield to raise the gray wall again, once per level.",
     "Deslize para a direita no campo para erguer a muralha de novo, uma vez por nível."},
    {"Swipe down on the battlefield to speed the battle up.",
     "Deslize para baixo no campo para acelerar a batalha."},
    {"Tap the quiver for double, triple, poison or freeze arrows.",
     "Toque na aljava para flechas duplas, triplas, venenosas ou de gelo."},
};

// The tutorial card of levels 1 to 7, a longer word on the level's lesson.
inline constexpr Phrase kCardTitle{"HOW TO DEFEND", "COMO DEFENDER"};
// Entry i enlarges on the lesson of kHints[i]: index 4 is the bomb in both. kHints has an eighth
// entry, the quiver, with no card to match, so the two arrays cannot share one length, and
// reordering one means reordering the other.
inline constexpr Phrase kCards[] = {
    {"Your archers aim and shoot by themselves. Tap the battlefield while enemies are near: every tap "
     "makes this level's arrows stronger.",
     "Seus arqueiros miram e atiram sozinhos. Toque no campo com inimigos por perto: cada toque deixa "
     "as flechas deste nível mais fortes."},
    {"The gold bar under the wall's life is your arrows' power. Fill it early and the enemies fall "
     "faster.",
     "A barra dourada sob a vida da muralha é a força das flechas. Encha-a cedo e os inimigos caem "
     "mais rápido."},
    {"The gray wall takes the blows first. When it is nearly gone, press the castle button: the castle "
     "fights on with its own red life.",
     "A muralha cinza recebe os golpes primeiro. Quando estiver no fim, toque no botão do castelo: ele "
     "continua com a vida vermelha."},
    {"After many volleys your archers tire and stop. A quick double tap on the battlefield wakes them "
     "at once.",
     "Depois de muitas rajadas os arqueiros se cansam e param. Um toque duplo no campo os acorda na "
     "hora."},
    {"The bomb fills as you fight. When it glows, tap it: it rolls into the enemies at the gate and "
     "blows up.",
     "A bomba enche durante a luta. Quando brilhar, toque nela: ela rola até os inimigos no portão e "
     "explode."},
    {"Once per level, swipe right across the battlefield: the gray wall rises again, taller than "
     "before.",
     "Uma vez por nível, deslize para a direita no campo: a muralha cinza se ergue de novo, mais alta."},
    {"Swipe down on the battlefield to speed the battle up, and down again to slow it back.",
     "Deslize para baixo no campo para acelerar a batalha, e de novo para voltar ao normal."},
};
inline constexpr Phrase kGotIt{"GOT IT", "ENTENDI"};
inline constexpr Phrase kTapToPlay{"Tap to play on", "Toque para continuar"};

// The tutorial level, one step at a time.
inline constexpr Phrase kTutorialTitle{"TUTORIAL", "TUTORIAL"};
// The order is part of the lesson. The swipe that raises the gray wall (index 2) comes before the
// castle button (index 4), because that swipe has a refusal reason for after the castle is called.
// The last entry asks for no gesture and only closes the lesson.
inline constexpr Phrase kSteps[] = {
    {"Enemies are coming! Tap the battlefield again and again to power up your arrows.",
     "Inimigos chegando! Toque no campo várias vezes para fortalecer suas flechas."},
    {"Your archers are tired and stopped shooting. Double-tap the battlefield to wake them!",
     "Seus arqueiros cansaram e pararam de atirar. Toque duas vezes no campo para acordá-los!"},
    {"Once per level, swipe right across the battlefield to raise the gray wall higher!",
     "Uma vez por nível, deslize para a direita no campo para erguer mais a muralha cinza!"},
    {"Swipe down on the battlefield to speed the battle up!",
     "Deslize para baixo no campo para acelerar a batalha!"},
    {"Now press the castle button: the castle fights on with its own red life.",
     "Agora toque no botão do castelo: ele continua lutando com a vida vermelha."},
    {"Tap the quiver and choose an arrow item. This one is on the house!",
     "Toque na aljava e escolha uma flecha especial. Esta é por nossa conta!"},
    {"Well done! Finish off the last enemies.", "Muito bem! Acabe com os últimos inimigos."},
};
inline constexpr Phrase kTutorialDone{"You know every trick. Off to the campaign!",
                                      "Você já sabe tudo. Para a campanha!"};

// Every phrase above, for the check that none is left half translated.
std::vector<Phrase> AllHelpPhrases();

}  // namespace bowhold::content::help
