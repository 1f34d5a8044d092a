#pragma once
// The current runtime's preference store, as game code calls it.

#include <string>
#include <string_view>

namespace bowhold::PlayerPrefs {

int GetInt(std::string_view key, int def = 0);
float GetFloat(std::string_view key, float def = 0.0f);
std::string GetString(std::string_view key, std::string_view def = {});
bool HasKey(std::string_view key);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

}  // namespace bowhold::PlayerPrefs
