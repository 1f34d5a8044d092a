// A writer killed with SIGKILL at arbitrary points must leave a store that opens cleanly and holds
// its last committed frame whole.

#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <new>
#include <sstream>
#include <string>
#include <thread>

namespace bowhold {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Shared between the writer child and the test: the last counter value whose Flush returned true.
struct SharedProgress {
    std::atomic<int32_t> committed{-1};
};

// One frame writes three keys that must always agree with each other.
[[noreturn]] void Writer(const fs::path& file, SharedProgress* progress) {
    std::ostringstream log;
    auto store = PrefStore::Open(file, log);
    const int32_t start = store->GetInt("counter");
    for (int32_t i = start + 1; i < start + 10'000'000; ++i) {
        store->SetInt("counter", i);
        store->SetString("counterText", std::to_string(i));
        store->SetFloat("counterHalf", static_cast<float>(i) / 2.0f);
        if (store->Flush()) progress->committed.store(i);
    }
    _exit(0);
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

class PrefStoreCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bowhold-prefs-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        void* shared = mmap(nullptr, sizeof(SharedProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        progress_ = new (shared) SharedProgress;
    }
    void TearDown() override {
        if (progress_) munmap(progress_, sizeof(SharedProgress));
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Starts a writer, lets it commit for about `runFor` after its first commit, and kills it.
    void RunAndKill(std::chrono::milliseconds runFor) {
        progress_->committed.store(-1);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) Writer(dir_ / PrefStore::kFileName, progress_);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (progress_->committed.load() < 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(runFor);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before the kill";
        ASSERT_GT(progress_->committed.load(), 0) << "the writer never committed";
    }

    fs::path dir_;
    SharedProgress* progress_ = nullptr;
};

TEST_F(PrefStoreCrashTest, KilledWriterLeavesItsLastCommittedFrameWhole) {
    const fs::path file = dir_ / PrefStore::kFileName;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RunAndKill(std::chrono::milliseconds(15 + 11 * round));
        const int32_t committed = progress_->committed.load();
        {
            std::ostringstream log;
            auto store = PrefStore::Open(file, log);
            EXPECT_EQ(log.str(), "") << "the store must open as ours, not be moved aside";
            const int32_t counter = store->GetInt("counter");
            // The frame in flight at the kill may have committed before the child could record it.
            EXPECT_GE(counter, committed);
            EXPECT_LE(counter, committed + 1);
            EXPECT_EQ(store->GetString("counterText"), std::to_string(counter));
            EXPECT_EQ(store->GetFloat("counterHalf"), static_cast<float>(counter) / 2.0f);
        }
        EXPECT_EQ(IntegrityCheck(file), "ok");
    }
}

}  // namespace
}  // namespace bowhold
