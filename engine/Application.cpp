#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/Runtime.h"

extern char** environ;

namespace bowhold {

ApplicationInfo::ApplicationInfo() : systemLanguage(LanguageFromEnvironment()) {}

SystemLanguage ApplicationInfo::LanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string_view s(v);
        return (s.size() >= 2 && (s[0] == 'p' || s[0] == 'P') && (s[1] == 't' || s[1] == 'T'))
                   ? SystemLanguage::Portuguese
                   : SystemLanguage::English;
    }
    return SystemLanguage::English;
}

bool ApplicationInfo::OpenURL(std::string_view url) const {
    bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed) return false;
    std::string arg(url);
    char prog[] = "xdg-open";
    char* argv[] = {prog, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open returns quickly after handing over to the browser; reap it so no zombie stays.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

namespace Application {
RuntimePlatform platform() { return Runtime::Current().app().platform; }
SystemLanguage systemLanguage() { return Runtime::Current().app().systemLanguage; }
const std::string& version() { return Runtime::Current().app().version; }
void OpenURL(std::string_view url) { Runtime::Current().app().OpenURL(url); }
void Quit() { Runtime::Current().app().quitRequested = true; }
void SetTargetFrameRate(int fps) { Runtime::Current().app().targetFrameRate = fps; }
}  // namespace Application

}  // namespace bowhold
