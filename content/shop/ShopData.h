#pragma once
// The shop's numbers from data/shop.json (the sixteen prices, the coins of a watched video, the
// rewarded unit) and the persistent "GameMode" object that holds them.

#include <string_view>

namespace bowhold {
class GameMode;
class GameObject;
}  // namespace bowhold

namespace bowhold::content {

// Sets the fields of `mode` from the file's text; every price must be given, none below 0.
// Throws LevelDataError (the data files' one error) with one line naming the file and the field, leaving `mode` as it was.
void ParseShopData(std::string_view text, std::string_view fileName, GameMode& mode);

// "GameMode" with its GameMode (numbers from data/shop.json, the reward sound) and Analytics.
// Throws LevelDataError when the file is missing or invalid.
GameObject* CreateGameMode();

}  // namespace bowhold::content
