/*
 * Checks the SQLite-backed preference store: values and kinds across a reopen, what reaches the
 * disk and when, and what happens with files it cannot use or write. The fixture gives each test a
 * fresh folder and one log; OpenStore opens the file there, RawDb reads or alters it from outside,
 * and ExpectMovedAside holds the checks shared by unusable files. A folder takes one open store at
 * a time, so a test closes the first, often by ending a block, before it opens the next. Failures
 * that need process-wide limits or dropped rights run in a forked child, which returns the failed
 * check as its exit code.
 */
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace bowhold {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Appends to the file name itself, with no separator, as SQLite names its sidecars: "x" becomes
// "x-wal".
fs::path WithSuffix(fs::path p, std::string_view suffix) { return p += suffix; }

// A final newline adds no empty line, so the size is the number of messages logged.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A connection of our own to look at the file as another process would.
class RawDb {
public:
    // Opens for writing and creates a missing file, which is how the tests plant foreign
    // databases. As a temporary it closes at the end of the statement; when it is the last
    // connection to a WAL database, SQLite then moves the WAL into the main file, so a following
    // ReadBytes sees the change.
    explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs several statements separated by semicolons. The message is allocated by SQLite and must
    // be freed here; freeing null does nothing.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
        sqlite3_free(error);
    }
    // The first column of the first row as text, or nullopt when there is no row.
    std::optional<std::string> Query(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        std::optional<std::string> result;
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // SQL NULL becomes an empty string, so nullopt is left to mean that there was no row.
            // The text belongs to the statement and has to be copied before the finalize below.
            result = text ? text : "";
        }
        sqlite3_finalize(stmt);
        return result;
    }
    // The stored row of a key as "type:value", as the file holds it right now.
    std::optional<std::string> Stored(const std::string& key) {
        // The ifnull is needed because joining with NULL gives NULL and would lose the type. The
        // key is pasted into the SQL as it is, so it must not contain a single quote.
        return Query("SELECT typeof(value) || ':' || ifnull(value, '') FROM prefs WHERE key = '" + key + "'");
    }
    sqlite3* Handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and dir_ can be
        // taken from that buffer only afterwards.
        std::string pattern = (fs::temp_directory_path() / "bowhold-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The error_code overloads keep a failed cleanup from throwing out of the teardown.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    // Not created by SetUp: opening a store makes it, while a test that plants a file first must
    // create it itself.
    fs::path DataDir() const { return dir_ / "data"; }
    fs::path File() const { return DataDir() / PrefStore::kFileName; }
    std::unique_ptr<PrefStore> OpenStore() { return PrefStore::Open(File(), log_); }

    // Files named "<file>.damaged-*" (without their -wal/-shm sidecars).
    std::vector<fs::path> DamagedCopies() const {
        // The iterator gives no particular order and throws when the data folder does not exist.
        std::vector<fs::path> found;
        const std::string prefix = std::string(PrefStore::kFileName) + ".damaged-";
        for (const auto& entry : fs::directory_iterator(DataDir())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    // Opening must move `original` bytes aside with one log line and start empty and usable.
    // Returns that line.
    std::string ExpectMovedAside(const std::string& original) {
        // Needs an empty log and no earlier damaged copy, since it expects exactly one of each.
        // Callers read the original bytes before the call, because opening replaces the file.
        auto store = OpenStore();
        EXPECT_EQ(store->Size(), 0u);
        const std::vector<std::string> lines = Lines(log_.str());
        const std::vector<fs::path> copies = DamagedCopies();
        if (lines.size() != 1 || copies.size() != 1) {
            ADD_FAILURE() << "expected one log line and one damaged copy, got: " << log_.str();
            return {};
        }
        EXPECT_NE(lines[0].find(File().string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(copies[0].string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("defaults"), std::string::npos) << lines[0];
        EXPECT_EQ(ReadBytes(copies[0]), original);
        // Compares length only, as the time is not known: the suffix adds 24 characters, nine for
        // ".damaged-" and fifteen for date, dash and time.
        EXPECT_EQ(fs::path(copies[0]).filename().string().size(),
                  std::string(PrefStore::kFileName).size() + std::string(".damaged-YYYYMMDD-HHMMSS").size());

        store->SetInt("coins", 5);
        EXPECT_TRUE(store->Flush());
        // Closed before the reopen, which would otherwise be refused. The log is emptied too, so
        // that the next open proves that the replacement is accepted without a word.
        store.reset();
        log_.str("");
        EXPECT_EQ(OpenStore()->GetInt("coins"), 5);
        EXPECT_EQ(log_.str(), "");
        return lines[0];
    }

    // A valid store file holding `keys` keys, checkpointed and closed.
    void MakeStore(int keys) {
        auto store = OpenStore();
        for (int i = 0; i < keys; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
        // The checkpoint puts all content into the main file, so tests that cut or compare its
        // bytes work on the whole store.
        ASSERT_TRUE(store->FlushAndCheckpoint());
    }

    fs::path dir_;
    std::ostringstream log_;
};

TEST_F(PrefStoreTest, TheThreeKindsRoundTripAcrossReopen) {
    {
        auto store = OpenStore();
        store->SetInt("levelPlaying", 7);
        store->SetFloat("musicVolume", 0.25f);
        store->SetFloat("wholeFloat", 2.0f);
        store->SetString("playerName", "Ação");
        EXPECT_TRUE(store->Flush());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Size(), 4u);
    EXPECT_EQ(store->GetInt("levelPlaying"), 7);
    EXPECT_EQ(store->GetFloat("musicVolume"), 0.25f);
    // The default differs from the stored value, so a lost key cannot pass for a good read.
    EXPECT_EQ(store->GetFloat("wholeFloat", -1.0f), 2.0f);
    EXPECT_EQ(store->GetInt("wholeFloat", -1), -1) << "2.0 must come back as a float, not an int";
    EXPECT_EQ(store->GetString("playerName"), "Ação");
    EXPECT_EQ(log_.str(), "");
    EXPECT_EQ(RawDb(File()).Stored("wholeFloat"), "real:2.0");
}

TEST_F(PrefStoreTest, EdgeValuesRoundTrip) {
    // The explicit length is needed: built from the literal alone, the string would end at the
    // first nul and hold just "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = OpenStore();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetFloat("negativeZero", -0.0f);
        store->SetFloat("infinity", std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a number into NULL, so this value does not survive as a
        // plain REAL the way the others do.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetString("empty", "");
        store->SetString("withNul", withNul);
        store->SetInt("", 3);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    // Tested by sign bit because -0.0 == 0.0 holds. The positive default makes a missing key fail
    // as well.
    EXPECT_TRUE(std::signbit(store->GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(store->GetFloat("infinity"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("withNul"), withNul);
    EXPECT_EQ(store->GetInt(""), 3);
}

TEST_F(PrefStoreTest, AbsentAndWrongKindKeysReadAsDefault) {
    auto store = OpenStore();
    store->SetInt("coins", 10);
    store->SetString("name", "x");
    EXPECT_EQ(store->GetInt("absent", 42), 42);
    EXPECT_EQ(store->GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("absent", "def"), "def");
    // A key of another kind gives the caller's default; the stored 10 is not converted to 10.0 or
    // "10".
    EXPECT_EQ(store->GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("coins", "def"), "def");
    EXPECT_EQ(store->GetInt("name", 42), 42);
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_TRUE(store->HasKey("coins"));
}

TEST_F(PrefStoreTest, SettingAnotherKindReplacesTheValue) {
    {
        auto store = OpenStore();
        store->SetInt("slot", 1);
        ASSERT_TRUE(store->Flush());
        // Left unflushed on purpose: the store's destructor at the end of the block has to save
        // it.
        store->SetString("slot", "one");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("slot", -1), -1);
    EXPECT_EQ(store->GetString("slot"), "one");
}

TEST_F(PrefStoreTest, HasKeyAndDeleteKeyPersistAfterReopen) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Flush());
        // Deletes a key that is already on disk, so the flush has to remove a row, whereas c never
        // had one.
        store->DeleteKey("a");
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("c", 3);
        store->DeleteKey("c");  // created and deleted within one frame
        ASSERT_TRUE(store->Flush());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->Size(), 1u);
}

TEST_F(PrefStoreTest, DeleteAllThenSetInTheSameFramePersists) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Flush());
        // The clearing and the new values go out in the same flush, and the clearing has to come
        // first. In the other order b = 20 and c would be wiped too; without it a would survive.
        store->DeleteAll();
        EXPECT_EQ(store->Size(), 0u);
        EXPECT_TRUE(store->HasPendingChanges());
        store->SetInt("b", 20);
        store->SetString("c", "new");
        ASSERT_TRUE(store->Flush());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 20);
    EXPECT_EQ(store->GetString("c"), "new");
    EXPECT_EQ(store->Size(), 2u);
}

TEST_F(PrefStoreTest, UnflushedChangesAreNotOnDiskFlushedOnesAre) {
    auto store = OpenStore();
    store->SetInt("flushed", 1);
    ASSERT_TRUE(store->Flush());
    store->SetInt("pending", 2);
    store->SetInt("flushed", 3);
    EXPECT_TRUE(store->HasPendingChanges());
    {
        // A second connection sees committed data only, so it still reads the old 1 while the
        // store already answers 3.
        RawDb raw(File());
        EXPECT_EQ(raw.Stored("flushed"), "integer:1");
        EXPECT_EQ(raw.Stored("pending"), std::nullopt);
    }
    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingChanges());
    RawDb raw(File());
    EXPECT_EQ(raw.Stored("flushed"), "integer:3");
    EXPECT_EQ(raw.Stored("pending"), "integer:2");
}

TEST_F(PrefStoreTest, FlushWithNothingPendingWritesNothing) {
    auto store = OpenStore();
    store->SetInt("coins", 5);
    ASSERT_TRUE(store->Flush());
    // A commit in WAL mode appends to this file, so an unchanged size shows that nothing was
    // written.
    const fs::path wal = WithSuffix(File(), "-wal");
    const auto walSize = fs::file_size(wal);
    store->SetInt("coins", 5);           // the value it already has
    store->DeleteKey("neverThere");
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(fs::file_size(wal), walSize);
}

TEST_F(PrefStoreTest, FlushAndCheckpointEmptiesTheWal) {
    auto store = OpenStore();
    store->SetInt("coins", 5);
    ASSERT_TRUE(store->FlushAndCheckpoint());
    // The store is still open here, so the WAL exists but has been cut to zero bytes; file_size
    // would throw if it were gone.
    EXPECT_EQ(fs::file_size(WithSuffix(File(), "-wal")), 0u);
    EXPECT_EQ(RawDb(File()).Stored("coins"), "integer:5");
}

TEST_F(PrefStoreTest, DestructorFlushesAndClosesCleanly) {
    // The temporary store dies at the end of this statement. SQLite removes the -wal when the last
    // connection closes cleanly, so its absence shows a proper close.
    OpenStore()->SetString("lastScene", "Menu");
    EXPECT_FALSE(fs::exists(WithSuffix(File(), "-wal")));
    EXPECT_EQ(OpenStore()->GetString("lastScene"), "Menu");
}

TEST_F(PrefStoreTest, StoreIsMarkedAsOurs) {
    OpenStore();
    // Journal mode, version and application id are kept in the file, so a fresh connection reads
    // what the store set when it created the database.
    RawDb raw(File());
    EXPECT_NE(raw.Query("PRAGMA application_id"), "0");
    EXPECT_EQ(raw.Query("PRAGMA user_version"), "1");
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
}

TEST_F(PrefStoreTest, GarbageFileIsMovedAsideWithItsSidecars) {
    fs::create_directories(DataDir());
    std::string garbage;
    // A fixed pattern that starts with a zero byte, so it cannot pass for the text header of an
    // SQLite file, and each run gets the same bytes.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);
    WriteBytes(File(), garbage);
    WriteBytes(WithSuffix(File(), "-wal"), "stale wal");
    ExpectMovedAside(garbage);
    EXPECT_EQ(ReadBytes(WithSuffix(DamagedCopies().at(0), "-wal")), "stale wal");
}

TEST_F(PrefStoreTest, ForeignSqliteDatabaseIsMovedAsideUntouched) {
    fs::create_directories(DataDir());
    {
        RawDb foreign(File());
        foreign.Exec("CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1, 'ana');");
    }
    ExpectMovedAside(ReadBytes(File()));
}

TEST_F(PrefStoreTest, DatabaseWithAnotherApplicationIdIsMovedAside) {
    fs::create_directories(DataDir());
    {
        RawDb foreign(File());
        // Right version and right table, so the id alone must lead to the refusal. 305419896 is
        // 0x12345678, the form the log line uses.
        foreign.Exec("PRAGMA application_id = 305419896; PRAGMA user_version = 1;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY) STRICT; INSERT INTO prefs VALUES('a', 1);");
    }
    const std::string line = ExpectMovedAside(ReadBytes(File()));
    EXPECT_NE(line.find("0x12345678"), std::string::npos) << line;
}

TEST_F(PrefStoreTest, ForeignWalDatabaseKeepsItsUncheckpointedData) {
    fs::create_directories(DataDir());
    {
        RawDb foreign(File());
        // Automatic checkpoints are off here and the one on close is switched off below, so the
        // row exists in the -wal alone. The copy must therefore keep its -wal under the matching
        // name, or SQLite would open it without the row.
        foreign.Exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                     "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('only in the wal');");
        // The call takes variable arguments, so the null is given the int* type that SQLite reads.
        sqlite3_db_config(foreign.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    }
    ASSERT_GT(fs::file_size(WithSuffix(File(), "-wal")), 0u);
    ExpectMovedAside(ReadBytes(File()));
    EXPECT_EQ(RawDb(DamagedCopies().at(0)).Query("SELECT body FROM notes"), "only in the wal");
}

TEST_F(PrefStoreTest, TruncatedStoreIsMovedAside) {
    // 300 values of 100 characters are at least 30,000 bytes, many pages, so half the file keeps a
    // good header but has lost content.
    MakeStore(300);
    std::string bytes = ReadBytes(File());
    ASSERT_GT(bytes.size(), 8192u);
    bytes.resize(bytes.size() / 2);
    WriteBytes(File(), bytes);
    ExpectMovedAside(bytes);
}

TEST_F(PrefStoreTest, StoreOfAnotherSchemaVersionIsMovedAside) {
    MakeStore(1);
    RawDb(File()).Exec("PRAGMA user_version = 2");
    const std::string line = ExpectMovedAside(ReadBytes(File()));
    EXPECT_NE(line.find("schema version 2"), std::string::npos) << line;
}

TEST_F(PrefStoreTest, StoreWithoutItsTableIsMovedAside) {
    MakeStore(1);
    // The second table keeps the database from being empty, so it cannot be taken for a new store.
    RawDb(File()).Exec("DROP TABLE prefs; CREATE TABLE other(x)");
    ExpectMovedAside(ReadBytes(File()));
}

// Stores that carry our id and version but a prefs table that saving cannot use: each must be set
// aside at open, not stop every start or fail every save.
TEST_F(PrefStoreTest, StoreWithABrokenTableIsMovedAside) {
    // In order: no primary key to find a row by, a view in place of the table, an extra required
    // column, a column that holds text only, a check that rejects numbers, a trigger that stops
    // every insert, and an index that forbids two keys with equal values.
    const char* layouts[] = {
        "DROP TABLE prefs; CREATE TABLE prefs(key TEXT, value ANY) STRICT",
        "DROP TABLE prefs; CREATE TABLE kv(key TEXT PRIMARY KEY, value ANY); CREATE VIEW prefs AS SELECT * FROM kv",
        "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY, extra INT NOT NULL) STRICT",
        "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT) STRICT",
        "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY CHECK (typeof(value) = 'text')) STRICT",
        "CREATE TRIGGER no_saves BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
        "CREATE UNIQUE INDEX one_value ON prefs(value)",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        MakeStore(1);
        RawDb(File()).Exec(layout);
        const std::string line = ExpectMovedAside(ReadBytes(File()));
        EXPECT_NE(line.find("unexpected schema"), std::string::npos) << line;
        // Each round needs a folder without damaged copies, since ExpectMovedAside accepts exactly
        // one.
        fs::remove_all(DataDir());
        log_.str("");
    }
}

// The refusal must leave the first store working: its coins are still unflushed at that moment and
// are saved only by the reset below.
TEST_F(PrefStoreTest, ASecondStoreOnTheFolderIsRefusedUntilTheFirstCloses) {
    auto first = OpenStore();
    first->SetInt("coins", 3);
    try {
        OpenStore();
        FAIL() << "expected PrefStoreError";
    } catch (const PrefStoreError& e) {
        EXPECT_STREQ(e.what(), "another copy of the game is using it");
    }
    first.reset();
    EXPECT_EQ(OpenStore()->GetInt("coins"), 3);
}

// Runs in a child whose file size limit is 0, as on a full disk: the store cannot be created, and
// no empty file may stay behind to pass for a new store next time.
int FullDiskAtStartScenario(const fs::path& file) {
    // Writing past the limit raises SIGXFSZ, which would kill the child; when it is ignored, the
    // write fails with an error that the store has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit none{};
    getrlimit(RLIMIT_FSIZE, &none);
    // Only the soft limit is lowered, as the hard one was read first and is passed back unchanged.
    none.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) return 1;
    std::ostringstream log;
    try {
        PrefStore::Open(file, log);
        return 2;
    } catch (const PrefStoreError&) {
    }
    // The empty suffix stands for the main file itself; the others are the sidecars SQLite may
    // create beside it.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (fs::exists(WithSuffix(file, suffix))) return 3;
    return 0;
}

TEST_F(PrefStoreTest, FullDiskAtStartLeavesNoEmptyStoreBehind) {
    fs::create_directories(DataDir());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without the fixture's teardown, which would delete the folder the
    // parent still uses. No store is open at the fork, because an SQLite connection must not be
    // carried into a child.
    if (child == 0) _exit(FullDiskAtStartScenario(File()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "check " << WEXITSTATUS(status) << " of FullDiskAtStartScenario failed";
}

TEST_F(PrefStoreTest, DamagedFilesNeverOverwriteEachOther) {
    fs::create_directories(DataDir());
    // The two openings will usually fall within the same second, so a name made from the time
    // alone would clash and the second copy could replace the first.
    WriteBytes(File(), "first garbage, long enough to be a header of something .............................");
    OpenStore();
    WriteBytes(File(), "second garbage, long enough to be a header of something ............................");
    OpenStore();
    const std::vector<fs::path> copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(ReadBytes(copies[0]), ReadBytes(copies[1]));
    EXPECT_EQ(Lines(log_.str()).size(), 2u);
}

TEST_F(PrefStoreTest, EmptyFileIsTakenAsANewStore) {
    fs::create_directories(DataDir());
    WriteBytes(File(), "");
    auto store = OpenStore();
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(log_.str(), "");
    EXPECT_TRUE(DamagedCopies().empty());
}

// An empty file alone counts as new, but a -wal beside it may be all that is left of some data, so
// the pair has to be kept.
TEST_F(PrefStoreTest, LeftoverWalOfAnEmptyFileIsMovedAsideNotDeleted) {
    fs::create_directories(DataDir());
    WriteBytes(File(), "");
    WriteBytes(WithSuffix(File(), "-wal"), "frames of a lost database");
    ExpectMovedAside("");
    EXPECT_EQ(ReadBytes(WithSuffix(DamagedCopies().at(0), "-wal")), "frames of a lost database");
}

TEST_F(PrefStoreTest, UncreatableDataDirThrows) {
    // A regular file where a folder is needed blocks creation for root as well, which permissions
    // would not. The message must name the folder and stay on one line.
    WriteBytes(dir_ / "blocker", "a regular file");
    const fs::path file = dir_ / "blocker" / "bowhold" / PrefStore::kFileName;
    try {
        PrefStore::Open(file, log_);
        FAIL() << "expected PrefStoreError";
    } catch (const PrefStoreError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find((dir_ / "blocker" / "bowhold").string()), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST_F(PrefStoreTest, FolderInPlaceOfTheFileThrows) {
    // Creates a directory under the store's own file name. It must be refused and left in place,
    // not moved aside like a damaged file.
    fs::create_directories(File());
    EXPECT_THROW(OpenStore(), PrefStoreError);
    EXPECT_TRUE(fs::is_directory(File()));
}

// Gives up, for good, every capability of this process: root without them is held to the file
// permissions like anyone else. Returns false when the kernel refused.
bool DropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the call spreads each set over two 32-bit words, hence an array; all zeros
    // clears the effective, permitted and inheritable sets. Pid 0 in the header means the caller.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, none) == 0;
}

// True when a file can be created in `dir`.
bool CanCreateIn(const fs::path& dir) {
    const fs::path probe = dir / "probe";
    // O_EXCL makes the open fail if the probe already exists, so success means that a file was
    // really created.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    fs::remove(probe);
    return true;
}

// Runs in a child process without capabilities, so that it checks what it claims when the tests
// run as root too. Returns 0, or the number of the check that failed.
int ReadOnlyScenario(const fs::path& dataDir, const fs::path& file) {
    if (!DropCapabilities()) return 1;
    std::ostringstream log;
    // A store that does open is closed at once, so the next check starts with the folder unlocked.
    auto opens = [&] {
        try {
            PrefStore::Open(file, log);
            return true;
        } catch (const PrefStoreError&) {
            return false;
        }
    };
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(file, fs::perms::owner_read);
    if (opens()) return 2;  // a read-only file
    // The file is made writable again so that the next check fails because of the folder alone.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(dataDir, readOnly);
    if (CanCreateIn(dataDir)) return 3;  // the capabilities were not dropped
    if (opens()) return 4;  // the -wal and -shm cannot be created
    // Removing the file needs a writable folder; it is then locked again, so that creation is what
    // fails.
    fs::permissions(dataDir, fs::perms::owner_all);
    fs::remove(file);
    fs::permissions(dataDir, readOnly);
    if (opens()) return 5;  // the file cannot be created
    // Gives the rights back so that the parent's teardown can delete the folder.
    fs::permissions(dataDir, fs::perms::owner_all);
    return 0;
}

TEST_F(PrefStoreTest, ReadOnlyFileOrDataDirThrows) {
    MakeStore(1);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(ReadOnlyScenario(DataDir(), File()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "check " << WEXITSTATUS(status) << " of ReadOnlyScenario failed";
}

// Runs in a child process, whose file size limit makes every write to the WAL fail.
// Returns 0, or the number of the check that failed.
int WriteFailureScenario(const fs::path& file) {
    std::ostringstream log;
    auto store = PrefStore::Open(file, log);
    store->SetInt("a", 1);
    if (!store->Flush()) return 1;
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    rlimit tight = normal;
    // The limit is the WAL's present size, so appending to it fails while everything already
    // written stays readable.
    tight.rlim_cur = fs::file_size(WithSuffix(file, "-wal"));
    if (setrlimit(RLIMIT_FSIZE, &tight) != 0) return 2;
    store->SetInt("a", 2);
    store->SetString("b", "x");
    if (store->Flush()) return 3;
    // A failed flush must lose nothing: the changes stay pending and reads give the new value.
    if (!store->HasPendingChanges() || store->GetInt("a") != 2) return 4;
    // Ten more failing saves, as frames would make them, must add no line to the log.
    for (int frame = 0; frame < 10; ++frame)
        if (store->Flush()) return 5;
    if (Lines(log.str()).size() != 1 || log.str().find(file.string()) == std::string::npos) return 6;
    if (setrlimit(RLIMIT_FSIZE, &normal) != 0) return 7;
    if (!store->Flush() || store->HasPendingChanges()) return 8;
    // Closed first, because the assignment below opens the new store before it releases the old
    // one, and that second open would be refused.
    store.reset();
    store = PrefStore::Open(file, log);
    if (store->GetInt("a") != 2 || store->GetString("b") != "x") return 9;
    if (Lines(log.str()).size() != 1) return 10;
    return 0;
}

TEST_F(PrefStoreTest, WriteFailureKeepsChangesPendingAndLogsOnce) {
    fs::create_directories(DataDir());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(WriteFailureScenario(File()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "check " << WEXITSTATUS(status) << " of WriteFailureScenario failed";
}

TEST_F(PrefStoreTest, MemoryOnlyStoreWorks) {
    // Without a file there is nothing to write, yet Flush must return true and clear the pending
    // changes, so callers need not tell the two kinds of store apart.
    PrefStore store;
    EXPECT_TRUE(store.FilePath().empty());
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "three");
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetFloat("b"), 2.0f);
    EXPECT_EQ(store.GetString("c"), "three");
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.FlushAndCheckpoint());
    store.DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasPendingChanges());
}

// Reads are cached by the key's address: a buffer reused for another key, and every change of a
// value or of the key set, must still read what the store holds.
TEST(PrefStoreReads, FollowEveryChangeWhateverBufferTheKeyIsIn) {
    PrefStore store;
    store.SetInt("LevelReached", 3);
    store.SetInt("isGxmeEnd", 7);
    std::string key = "isGameEnd";  // the same buffer, read as different keys
    // The miss matters too: if it were remembered for this address alone, the next read would
    // still give -1 after the buffer has changed.
    EXPECT_EQ(store.GetInt(key, -1), -1);
    key[3] = 'x';  // "isGxmeEnd" now: same address, same length, nothing changed in the store
    EXPECT_EQ(store.GetInt(key, -1), 7);
    key = "LevelReached";
    EXPECT_EQ(store.GetInt(key, -1), 3);
    // The cases run in order on one store, each starting from what the last one left. Each takes
    // two reads of the key, from a literal and from the buffer, so a change must reach both
    // addresses.
    struct Case {
        const char* what;
        std::function<void()> change;
        int expected;
    } cases[] = {
        {"value changed", [&] { store.SetInt("LevelReached", 4); }, 4},
        {"kind changed", [&] { store.SetString("LevelReached", "x"); }, -1},
        {"set again", [&] { store.SetInt("LevelReached", 5); }, 5},
        {"deleted", [&] { store.DeleteKey("LevelReached"); }, -1},
        {"added back", [&] { store.SetInt("LevelReached", 6); }, 6},
        {"all deleted", [&] { store.DeleteAll(); }, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetInt("LevelReached", -1), store.GetInt(key, -1)) << c.what;  // both cached now
        c.change();
        EXPECT_EQ(store.GetInt("LevelReached", -1), c.expected) << c.what;
        EXPECT_EQ(store.GetInt(key, -1), c.expected) << c.what;
    }
    store.SetFloat("speed", 1.5f);
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_EQ(store.GetString("speed", "none"), "none");
}

// Sets an environment variable for the scope of a test and restores it after.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied because setenv may invalidate the
    // pointer getenv returned; the name is kept as a pointer and must outlive the object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty old_ means that the variable was not set before, which differs from being set
        // to an empty string.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefStoreDataDir, FollowsXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/archer");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(PrefStore::DefaultDataDir(), fs::path("/data/xdg/bowhold"));
    }
    // An empty or relative path is treated as if the variable were not set, and HOME decides.
    for (const char* unusable : {"", "relative/path"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(PrefStore::DefaultDataDir(), fs::path("/home/archer/.local/share/bowhold")) << unusable;
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(PrefStore::DefaultDataDir(), fs::path("/home/archer/.local/share/bowhold"));
}

}  // namespace
}  // namespace bowhold
