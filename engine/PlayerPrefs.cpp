/*
 * Forwards each call to the preference store of the current runtime. One must exist, as
 * Runtime::Current throws std::logic_error otherwise.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Runtime.h"

namespace bowhold::PlayerPrefs {

int GetInt(std::string_view key, int def) { return Runtime::Current().prefs().GetInt(key, def); }
float GetFloat(std::string_view key, float def) { return Runtime::Current().prefs().GetFloat(key, def); }
std::string GetString(std::string_view key, std::string_view def) { return Runtime::Current().prefs().GetString(key, def); }
bool HasKey(std::string_view key) { return Runtime::Current().prefs().HasKey(key); }
void SetInt(std::string_view key, int value) { Runtime::Current().prefs().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Runtime::Current().prefs().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Runtime::Current().prefs().SetString(key, value); }
void DeleteKey(std::string_view key) { Runtime::Current().prefs().DeleteKey(key); }
void DeleteAll() { Runtime::Current().prefs().DeleteAll(); }
// Runtime::Frame flushes the store too, once a frame after destroys and scene loads, so this call
// only brings that forward.
void Save() { Runtime::Current().prefs().Flush(); }

}  // namespace bowhold::PlayerPrefs
