#pragma once
// What the game needs to know of the platform it runs on.

#include <functional>
#include <string>
#include <string_view>

namespace bowhold {

enum class RuntimePlatform { LinuxPlayer, Android };
enum class SystemLanguage { English, Portuguese };

class ApplicationInfo {
public:
    ApplicationInfo();
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;  // tests may pose as Android
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string version;
    int targetFrameRate = 60;
    // The screen in pixels (the window's logical size; 1280 x 720 headless).
    int screenWidth = 1280;
    int screenHeight = 720;
    bool quitRequested = false;
    // Called when the window loses focus; the level flow pauses the game here.
    std::function<void()> onFocusLost;

    // From LC_ALL, LC_MESSAGES, LANG (the first that is set); "pt..." is Portuguese.
    static SystemLanguage LanguageFromEnvironment();
    // Hands the address to xdg-open as one argument; never through a shell.
    // Only http(s) and mailto addresses are opened. Returns false when refused or not started.
    bool OpenURL(std::string_view url) const;
};

namespace Application {
RuntimePlatform platform();
SystemLanguage systemLanguage();
const std::string& version();
void OpenURL(std::string_view url);
void Quit();
void SetTargetFrameRate(int fps);
}  // namespace Application

}  // namespace bowhold
