/*
 * Runs Utf8::Upper over a table of strings: ASCII and accented letters are raised, and characters
 * without a Latin-1 capital pass through unchanged.
 */
#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

using namespace bowhold;

namespace {

TEST(Utf8, UpperTakesPortugueseLettersToCapitals) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"The Grim Reaper", "THE GRIM REAPER"},
        {"Demônio de Fogo", "DEMÔNIO DE FOGO"},
        {"O Titã do Céu", "O TITÃ DO CÉU"},
        {"ação, à, ü, õ, ñ", "AÇÃO, À, Ü, Õ, Ñ"},
        {"÷ ß ÿ ÁÉ 12 –", "÷ ß ÿ ÁÉ 12 –"},  // no capital in Latin-1, already capitals, not letters
    };
    // The input is printed on failure to tell the cases apart.
    for (const Case& c : cases) EXPECT_EQ(Utf8::Upper(c.in), c.out) << c.in;
}

}  // namespace
