#pragma once
// A text the player reads, in both of the game's languages. Which one shows is the platform's
// language at the moment the text is set; it is never stored.

#include <string>

namespace bowhold {

struct Phrase {
    const char* en = "";
    const char* pt = "";
};

// The phrase in the system language.
std::string Say(const Phrase& phrase);

}  // namespace bowhold
