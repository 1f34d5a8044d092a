/*
 * Connects the game to the desktop: language, links, clipboard and screen saver. The free
 * functions work on the ApplicationInfo of the current Runtime, so one must exist before they are
 * called. Test hooks for links and the clipboard are tried before the real desktop.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/Runtime.h"

extern char** environ;

namespace bowhold {

ApplicationInfo::ApplicationInfo() : systemLanguage(LanguageFromEnvironment()) {}

// The first variable that is set and not empty decides alone: "pt_BR.UTF-8" gives Portuguese, but
// LC_ALL=C gives English even when LANG is Portuguese.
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
    // Asked before the headless test, so that tests can catch addresses without a desktop.
    if (urlOpener) return urlOpener(arg);
    if (headless) return false;
    // argv wants writable strings, hence the local array and the copy in `arg`.
    char prog[] = "xdg-open";
    char* argv[] = {prog, arg.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
        std::cerr << "bowhold: cannot open " << arg << ": xdg-open: " << std::strerror(error) << '\n';
        return false;
    }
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

bool SetClipboardText(const std::string& text) {
    ApplicationInfo& app = Runtime::Current().app();
    // Stored before anything can fail, so clipboardText holds the text even when the result is
    // false.
    app.clipboardText = text;
    if (app.clipboardWriter) return app.clipboardWriter(text);
    // Without a video driver there is no desktop clipboard to reach.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL reports success as 0.
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void SetScreenMaySleep(bool maySleep) {
    // The wish is recorded even when no video driver is there to act on it.
    Runtime::Current().app().screenMaySleep = maySleep;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (maySleep) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

std::string WithLanguage(std::string_view url, std::string_view language) {
    std::string out;
    constexpr std::string_view kMark = "{hl}";
    size_t from = 0;
    for (size_t at = url.find(kMark); at != std::string_view::npos; at = url.find(kMark, from)) {
        out.append(url.substr(from, at - from)).append(language);
        // The search goes on behind the mark in the source, so inserted text is never searched
        // again. "page-{hl}" with "pt-BR" becomes "page-pt-BR"; without a mark the address comes
        // back unchanged.
        from = at + kMark.size();
    }
    return out.append(url.substr(from));
}
}  // namespace Application

}  // namespace bowhold
