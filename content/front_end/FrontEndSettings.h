#pragma once
// The front end's settings from data/front_end.json: the product title, the store pages (with
// "{hl}" where the language code goes) and the eleven developer codes, in their order.

#include <array>
#include <string>

namespace bowhold::content {

struct FrontEndSettings {
    std::string productTitle;
    std::string gameUrl;
    std::string premiumUrl;
    std::array<std::string, 11> developerCodes;
};

// Read once; throws LevelDataError with one line naming the file when it is missing or wrong.
const FrontEndSettings& ShippedFrontEnd();

}  // namespace bowhold::content
