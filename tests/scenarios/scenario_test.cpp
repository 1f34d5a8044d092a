// Console scripts run through the real executable, each against a fresh data folder. A script may
// restart the game with a line "#! restart" (the console takes it as a comment); its expected
// output is what every run printed, in order. An expected line starting with "~ " is a pattern in
// which '*' stands for any text, for answers that hold more than the script is about.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/engine/BowholdProcess.h"

namespace bowhold::test {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarioDir = fs::path(BOWHOLD_TEST_DIR) / "scenarios";

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarioDir))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One script per run of the game.
std::vector<std::string> SplitRuns(const std::string& script) {
    std::vector<std::string> runs(1);
    for (const std::string& line : Lines(script)) {
        if (line == "#! restart") runs.emplace_back();
        else runs.back() += line + "\n";
    }
    return runs;
}

bool GlobMatch(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool LineMatches(const std::string& expected, const std::string& actual) {
    if (expected.rfind("~ ", 0) == 0) return GlobMatch(std::string_view(expected).substr(2), actual);
    return expected == actual;
}

TEST(ScenarioGlob, StarsStandForAnyText) {
    EXPECT_TRUE(GlobMatch(R"({*"gameState":"Success"*})", R"({"a":1,"gameState":"Success","z":2})"));
    EXPECT_TRUE(GlobMatch("a*", "a"));
    EXPECT_FALSE(GlobMatch(R"({*"gameState":"Success"*})", R"({"gameState":"GameOver"})"));
    EXPECT_FALSE(GlobMatch("abc", "abcd"));
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, PrintsWhatItExpects) {
    const std::string name = GetParam();
    const std::vector<std::string> expected = Lines(ReadFile(kScenarioDir / (name + ".expected")));
    TempDir data;
    std::vector<std::string> actual;
    int run = 0;
    for (const std::string& input : SplitRuns(ReadFile(kScenarioDir / (name + ".script")))) {
        ++run;
        RunResult r = RunBowhold({"--headless", "--data-dir", data.path().string()}, input);
        EXPECT_EQ(r.exitCode, 0) << "run " << run << " failed:\n" << r.err;
        EXPECT_EQ(r.err, "") << "run " << run;
        for (std::string& line : Lines(r.out)) actual.push_back(std::move(line));
    }
    ASSERT_EQ(actual.size(), expected.size()) << "output:\n" << ::testing::PrintToString(actual);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(LineMatches(expected[i], actual[i])) << "line " << i + 1 << "\n  expected: " << expected[i]
                                                         << "\n  actual:   " << actual[i];
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace bowhold::test
