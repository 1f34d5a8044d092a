/*
 * Supplies the front end's world names and story texts in English and Portuguese, looked up by
 * world number or by language. The short story is a pair of paragraphs, and the long one is joined
 * from that same pair with a middle paragraph between them, so an edit to a shared paragraph shows
 * in both tellings. The phrase list copies the header's constants, a few shared phrases and the
 * world names into one vector. It is filled by hand, so a new constant stays out of it, and out of
 * any check that walks it, until it is added there.
 */
#include "content/front_end/FrontEndText.h"

#include <algorithm>

namespace bowhold::content {
namespace {

// Row 0 is world 1. The size comes from kMapPages (7 + 1 = 8), so raising kStoryWorlds calls for a
// new row here, placed before the Keep, which has to stay last.
constexpr Phrase kWorldNames[kMapPages] = {
    {"Green Valley", "Vale Verde"},         {"Sunset Dunes", "Dunas do Poente"},
    {"Frost Peaks", "Picos Gelados"},        {"Haunted Wood", "Bosque Assombrado"},
    {"Ember Canyon", "Cânion das Brasas"},   {"Frozen Sea", "Mar Congelado"},
    {"Witch's Marsh", "Pântano da Bruxa"},   {"The Witch's Keep", "A Torre da Bruxa"},
};

// The two leading spaces are the paragraph's indent. The pieces are joined with nothing between
// them, so each one but the last must end in its own space.
constexpr const char* kFirstEn =
    "  Elia was the bravest warrior of the Hill tribe, and she kept its ancestral amulet, a family relic of great "
    "power. After the last great battle its power fell asleep, and the stone turned cold and gray. The elders say "
    "that only a member of the tribe who is pure of heart can awaken it again, and for many years no one of the "
    "tribe could.";
constexpr const char* kSecondEn =
    "  Then Elia's son died at birth. Weeping, she laid him on the amulet, and the stone woke with a glow: the "
    "child breathed and cried. So she learned that the relic grants immortality. The news spread beyond the hills, "
    "and a powerful witch, who can raise the mightiest warriors of every era, set out to take the castle and the "
    "relic. Now the queen must strengthen her defence and fight for her castle.";
constexpr const char* kFirstPt =
    "  Elia era a guerreira mais valente da tribo das Colinas e guardava o seu amuleto ancestral, uma relíquia de "
    "família de grande poder. Depois da última grande batalha o seu poder adormeceu, e a pedra ficou fria e "
    "cinzenta. Os anciãos dizem que só um membro da tribo puro de coração pode despertá-lo de novo, e por muitos "
    "anos ninguém da tribo conseguiu.";
constexpr const char* kSecondPt =
    "  Então o filho de Elia morreu ao nascer. Chorando, ela o deitou sobre o amuleto, e a pedra despertou num "
    "brilho: a criança respirou e chorou. Assim ela soube que a relíquia concede a imortalidade. A notícia correu "
    "além das colinas, e uma bruxa poderosa, que revive os guerreiros mais fortes de todas as eras, partiu para "
    "tomar o castelo e a relíquia. Agora a rainha precisa fortalecer sua defesa e lutar pelo seu castelo.";
// Only LongStory uses this paragraph. It steps back in time, so it has to read well after the
// first paragraph and before the second.
constexpr const char* kMiddleEn =
    "  Long before, the Hill tribe had mastered gray magic, the craft that lies between light and shadow, and wars "
    "over its secrets nearly wiped the tribe out. The few who lived swore off every kind of magic for ever. When "
    "the amulet's glow was seen in Elia's hands, the elders accused her of black magic and drove her out of the "
    "hills. Alone, she climbed to the cliffs above the river and built a great castle of stone, and those who "
    "believed in her came to live within its walls.";
constexpr const char* kMiddlePt =
    "  Muito antes, a tribo das Colinas dominara a magia cinzenta, a arte que fica entre a luz e a sombra, e as "
    "guerras pelos seus segredos quase exterminaram a tribo. Os poucos que sobreviveram proibiram para sempre "
    "toda forma de magia. Quando o brilho do amuleto foi visto nas mãos de Elia, os anciãos a acusaram de magia "
    "negra e a expulsaram das colinas. Sozinha, ela subiu aos penhascos sobre o rio e ergueu um grande castelo de "
    "pedra, e os que acreditavam nela vieram viver entre as suas muralhas.";

}  // namespace

// Numbers out of range are clamped rather than refused: 3 gives row 2, Frost Peaks, while 0 gives
// Green Valley and 9 gives the Keep. The reference points into the constant table and stays valid
// for the whole run.
const Phrase& WorldName(int world) { return kWorldNames[std::clamp(world, 1, kMapPages) - 1]; }

Story ShortStory(bool portuguese) {
    return portuguese ? Story{kFirstPt, kSecondPt} : Story{kFirstEn, kSecondEn};
}

std::string LongStory(bool portuguese) {
    const Story s = ShortStory(portuguese);
    // The brackets round the choice are needed, because + binds tighter than ?: and would
    // otherwise pull the text before it into the condition. Each "\n\n" leaves one blank line
    // between paragraphs.
    return s.first + "\n\n" + (portuguese ? kMiddlePt : kMiddleEn) + "\n\n" + s.second;
}

const std::vector<Phrase>& FrontEndPhrases() {
    using namespace front;
    // Built on the first call and kept, so later calls return the same vector and callers may hold
    // the reference.
    static const std::vector<Phrase> all = [] {
        std::vector<Phrase> v = {kTagline,     phrase::kPlay,          kSkip,       kStoryTitle,   kTutorial,     kAbout,
                                 kPremium,     phrase::kFreeCoins,     kFreeCoinsInfo, kChooseMode, kStoryMode,  kStoryModeInfo,
                                 phrase::kBack, kWorld,         kComingSoon, kWorldLocked,  kFinaleInfo,   kQuitQuestion,
                                 kQuitInfo,    kYes,           kNo,         kStudioTitle,  kStudioCredits, kReadStory,
                                 kMore,        kLess,          kRate,       kShare,        kSave,         kMagicWord,
                                 kCheck,       kCopied,        kNotCopied,  kSaveNotSupported, kSaveNoInternet};
        // The world names join the 35 constants above, making 43 entries; the story paragraphs are
        // not among them.
        for (const Phrase& w : kWorldNames) v.push_back(w);
        return v;
    }();
    return all;
}

}  // namespace bowhold::content
