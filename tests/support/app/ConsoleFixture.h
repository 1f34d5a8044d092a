#pragma once
// A fresh runtime with the game's content and boot objects, driven line by line through the
// console as `bowhold --headless` would be.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Console.h"
#include "content/Content.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {

class ConsoleFixture : public RuntimeFixture {
protected:
    ConsoleFixture() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
    }
    // Runs one line; returns what it printed on stdout and leaves stderr in `err`.
    std::string Run(const std::string& line, bool expectOk = true) {
        out.str("");
        err.str("");
        EXPECT_EQ(console.Execute(line), expectOk) << line << "\n" << err.str();
        return out.str();
    }

    std::ostringstream out, err;
    app::Console console{*rt, out, err};
};

}  // namespace bowhold::test
