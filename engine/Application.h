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
    // No desktop to hand things to (the console, tests): OpenURL launches nothing and reaches
    // only urlOpener.
    bool headless = false;
    // Called when the window loses focus; the level flow pauses the game here.
    std::function<void()> onFocusLost;

    // From LC_ALL, LC_MESSAGES, LANG (the first that is set); "pt..." is Portuguese.
    static SystemLanguage LanguageFromEnvironment();
    // Hands the address to xdg-open as one argument; never through a shell.
    // Only http(s) and mailto addresses are opened. Returns false when refused, headless or not started;
    // an opener that cannot be started says so in one line on stderr.
    bool OpenURL(std::string_view url) const;
    // Where tests catch what would be opened or copied instead of reaching the desktop.
    std::function<bool(const std::string&)> urlOpener;
    std::function<bool(const std::string&)> clipboardWriter;
    // What the game last put on the clipboard (kept headless too).
    std::string clipboardText;
    // Whether the screen may dim and sleep while the game runs.
    bool screenMaySleep = true;
};

namespace Application {
RuntimePlatform platform();
SystemLanguage systemLanguage();
const std::string& version();
void OpenURL(std::string_view url);
void Quit();
void SetTargetFrameRate(int fps);
// Copies text to the desktop's clipboard (SDL's, when a video driver runs). False when it failed.
bool SetClipboardText(const std::string& text);
// The phone's "never sleep" and "system setting" time-outs: the screen saver off or on.
void SetScreenMaySleep(bool maySleep);
// `url` with every "{hl}" replaced by `language` ("en-US", "pt-BR").
std::string WithLanguage(std::string_view url, std::string_view language);
}  // namespace Application

}  // namespace bowhold
