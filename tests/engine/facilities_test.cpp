/*
 * Checks the engine's time, random numbers, clock, input, application services and layers through
 * their public calls. Where a test uses static calls such as Time, Input or LayerMask, it first
 * builds a local Runtime and reads back the state that this runtime holds. Frames are stepped by
 * hand, so elapsed time and queued input are exact. RandomSource, Clock and ApplicationInfo are
 * also built directly, with no runtime around them. The locale and opener tests change environment
 * variables, which belong to the whole process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Runtime.h"

using namespace bowhold;

namespace {

TEST(Time, HeadlessFramesAreExactSixtieths) {
    Runtime rt;
    rt.RunFrames(600);
    EXPECT_EQ(Time::frameCount(), 600u);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 10.0);
    EXPECT_NEAR(Time::time(), 10.0, 1e-9);
    Time::SetTimeScale(1.25f);
    rt.RunFrames(60);
    // Sixty frames are one real second, which counts as 1.25 at this scale: 10 + 1.25 = 11.25. The
    // unscaled delta stays 1/60.
    EXPECT_NEAR(Time::time(), 11.25, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    // Negative, NaN and infinite scales are all stored as 0, which stops scaled time.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time::SetTimeScale(bad);
        EXPECT_EQ(Time::timeScale(), 0.0f);
    }
}

TEST(Time, AStallIsCapped) {
    Runtime rt;
    rt.Frame(10.0);
    EXPECT_LE(Time::deltaTime(), rt.time().maximumDeltaTime);
}

TEST(Random, SeededSourceRepeatsAndStaysInRange) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(1, 11);
        EXPECT_EQ(x, b.Range(1, 11));
        EXPECT_GE(x, 1);
        EXPECT_LT(x, 11);
        float f = a.Range(-2.0f, 3.0f);
        // The result is dropped, but the draw keeps b in step with a; without it the next integer
        // comparison would read different points of the sequence.
        b.Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
    }
    // An empty or reversed range gives back its first argument. Integer ranges otherwise leave out
    // the upper bound, while the float check above accepts it.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(Clock, TicksCountFromYearOneAndCanBeSet) {
    Clock c;
    // 2000-01-01 as .NET-style ticks is 630822816000000000; "now" is after that.
    EXPECT_GT(c.NowTicks(), 630822816000000000LL);
    // A fixed clock moves only by Advance, so 1234 + 6 reads 1240 exactly. Release goes back to
    // real time.
    c.SetFixed(1234);
    c.Advance(6);
    EXPECT_EQ(c.NowTicks(), 1240);
    c.Release();
    EXPECT_GT(c.NowTicks(), 630822816000000000LL);
}

TEST(Input, PressAndReleaseLandInSeparateFrames) {
    Runtime rt;
    // Press and release are queued before the same frame, yet the release must wait for the next
    // one, or a quick tap would never be seen as held. The pointer waits too: x is 100, then 110.
    rt.input().QueuePress({100, 200});
    rt.input().QueueRelease({110, 200});
    rt.input().QueueKey(KeyCode::Escape);
    rt.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
    rt.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 200));
}

TEST(Application, LanguageComesFromTheLocale) {
    struct Case { const char* lcAll; const char* lang; SystemLanguage expected; };
    // LC_ALL wins over LANG, an empty LC_ALL counts as unset, and with neither the answer is
    // English. A null here means the variable is removed.
    const Case cases[] = {
        {nullptr, "pt_BR.UTF-8", SystemLanguage::Portuguese},
        {nullptr, "en_US.UTF-8", SystemLanguage::English},
        {"pt_PT", "en_US.UTF-8", SystemLanguage::Portuguese},
        {"", "pt_BR", SystemLanguage::Portuguese},
        {nullptr, nullptr, SystemLanguage::English},
    };
    for (const Case& c : cases) {
        if (c.lcAll) setenv("LC_ALL", c.lcAll, 1); else unsetenv("LC_ALL");
        // Cleared so that a value from the host cannot decide the result.
        unsetenv("LC_MESSAGES");
        if (c.lang) setenv("LANG", c.lang, 1); else unsetenv("LANG");
        EXPECT_EQ(ApplicationInfo::LanguageFromEnvironment(), c.expected) << (c.lang ? c.lang : "(none)");
    }
    unsetenv("LC_ALL");
    setenv("LANG", "C.UTF-8", 1);
}

TEST(Application, OnlyWebAddressesAreOpened) {
    ApplicationInfo app;
    EXPECT_FALSE(app.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(app.OpenURL("; rm -rf ~"));
}

TEST(Application, AMissingOpenerSaysSoInOneLine) {
    ApplicationInfo app;
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent-bowhold", 1);
    testing::internal::CaptureStderr();
    const bool opened = app.OpenURL("https://example.org/?a=1&b=2");
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(opened);
    // Searching backwards from position 0 matches only a prefix, so the system's own error text
    // after it is left open.
    EXPECT_EQ(said.rfind("bowhold: cannot open https://example.org/?a=1&b=2: xdg-open: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

// A headless runtime starts no program: with no opener of its own, not even a missing xdg-open is tried.
TEST(Application, AHeadlessRuntimeLaunchesNothing) {
    Runtime runtime(RuntimeOptions{0, true});
    ApplicationInfo& app = runtime.app();
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent-bowhold", 1);
    testing::internal::CaptureStderr();
    const bool opened = app.OpenURL("https://example.org/");
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_EQ(said, "");
    std::string reached;
    // An opener set by the caller is used even in a headless runtime, and its result becomes
    // OpenURL's.
    app.urlOpener = [&reached](const std::string& url) {
        reached = url;
        return true;
    };
    EXPECT_TRUE(app.OpenURL("https://example.org/"));
    EXPECT_EQ(reached, "https://example.org/");
}

TEST(Application, StorePagesTakeTheLanguageCode) {
    struct Case {
        const char* url;
        const char* expected;
    };
    for (const Case& c : {Case{"https://s.example/app?hl={hl}", "https://s.example/app?hl=pt-BR"},
                          Case{"https://s.example/{hl}/x?hl={hl}", "https://s.example/pt-BR/x?hl=pt-BR"},
                          Case{"https://s.example/app", "https://s.example/app"}})
        EXPECT_EQ(Application::WithLanguage(c.url, "pt-BR"), c.expected);
}

TEST(Application, TheClipboardAndTheScreenTimeOutReachThePlatform) {
    Runtime rt;
    std::string copied;
    // With no writer installed, the text is still kept in clipboardText.
    Application::SetClipboardText("kept");
    EXPECT_EQ(rt.app().clipboardText, "kept");
    rt.app().clipboardWriter = [&copied](const std::string& text) {
        copied = text;
        return true;
    };
    EXPECT_TRUE(Application::SetClipboardText("shared"));
    EXPECT_EQ(copied, "shared");
    Application::SetScreenMaySleep(false);
    EXPECT_FALSE(rt.app().screenMaySleep);
}

TEST(Layers, NamesAndMasks) {
    Runtime rt;
    rt.layers().Set(9, "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An unknown name adds no bit, although NameToLayer gives -1 for it. Default is layer 0, so
    // the mask is 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Enemy", "Nope"}), (1u << 0) | (1u << 9));
}

}  // namespace
