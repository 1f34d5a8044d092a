#include "engine/prefs/PrefStore.h"

#include <sqlite3.h>

#include <fcntl.h>  // AT_FDCWD
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <ostream>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace bowhold {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("BoWH"): a database with another id belongs to another application.
constexpr int32_t kApplicationId = 0x426F5748;
constexpr int32_t kSchemaVersion = 1;
// Bytes of WAL kept on disk after a checkpoint resets it.
constexpr int64_t kJournalSizeLimit = 512 * 1024;
// A frame's flush gives up quickly when another process holds the lock (it is retried next frame);
// opening and the final flush at exit may wait longer.
constexpr int kFrameBusyTimeoutMs = 10;
constexpr int kOpenBusyTimeoutMs = 1000;
// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kSidecars = {"-wal", "-shm", "-journal"};
// The one table of a store, as SQLite keeps its definition; anything else under that name (a view,
// other columns or constraints, triggers) would make saving fail.
constexpr const char* kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY) STRICT";
constexpr const char* kKeyIndex = "sqlite_autoindex_prefs_1";
// Held while a game uses the data folder, so that a second copy is refused at once.
constexpr const char* kLockFileName = "prefs.sqlite3.lock";

// The file is not a readable store of ours: it is moved aside and the store starts empty.
struct NotOurStore {
    std::string reason;
};

struct CloseConnection {
    void operator()(sqlite3* db) const noexcept {
        if (sqlite3_close(db) != SQLITE_OK) sqlite3_close_v2(db);  // a statement leaked: close once it is freed
    }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
constexpr int* kNoResult = nullptr;  // sqlite3_db_config's optional out-parameter

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path result = p;
    result += suffix;
    return result;
}

std::string ErrnoText(int err) { return std::generic_category().message(err); }

// SQLite's message for the last error, with the OS reason for the errors that have one (SQLite keeps
// the errno of the last such error, which would be stale for others).
std::string Describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const bool fromOs = (rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN;
    if (const int err = db && fromOs ? sqlite3_system_errno(db) : 0; err != 0) text += " (" + ErrnoText(err) + ")";
    return text;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Used while opening: a damaged file is reported as NotOurStore, any other failure (permissions, I/O,
// locks, memory) as PrefStoreError, since moving the file aside would not help.
[[noreturn]] void Fail(sqlite3* db, int rc, const fs::path& file) {
    if (IsDamage(rc)) throw NotOurStore{Describe(db, rc)};
    throw PrefStoreError("cannot open the preference store " + file.string() + ": " + Describe(db, rc));
}

Statement Prepare(sqlite3* db, const char* sql, const fs::path& file) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) Fail(db, rc, file);
    return stmt;
}

void Exec(sqlite3* db, const char* sql, const fs::path& file) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, file);
}

// Steps `stmt` to its first row; false when it has none.
bool FirstRow(sqlite3* db, sqlite3_stmt* stmt, const fs::path& file) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(db, rc, file);
    return rc == SQLITE_ROW;
}

int64_t QueryInt(sqlite3* db, const char* sql, const fs::path& file) {
    Statement stmt = Prepare(db, sql, file);
    return FirstRow(db, stmt.get(), file) ? sqlite3_column_int64(stmt.get(), 0) : 0;
}

std::string QueryText(sqlite3* db, const char* sql, const fs::path& file) {
    Statement stmt = Prepare(db, sql, file);
    if (!FirstRow(db, stmt.get(), file)) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt.get(), 0))) : std::string();
}

// Creates the data folder and checks that the store can be written there, for a clear reason up front
// (SQLite's own names the wrong errno when it cannot create a file). The folder must be writable even
// for an existing file: SQLite creates the -wal and -shm beside it.
void PrepareDataFolder(const fs::path& file) {
    if (const fs::path dir = file.parent_path(); !dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) throw PrefStoreError("cannot create the data folder " + dir.string() + ": " + ec.message());
    }
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (access(dir.c_str(), W_OK | X_OK) != 0)
        throw PrefStoreError("cannot write in the data folder " + dir.string() + ": " + ErrnoText(errno));
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0)
        throw PrefStoreError("cannot write the preference store " + file.string() + ": " + ErrnoText(errno));
}

Connection OpenConnection(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) Fail(raw, rc, file);
    if (sqlite3_db_readonly(raw, "main") == 1)
        throw PrefStoreError("cannot open the preference store " + file.string() + " for writing: the file is read-only");
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
    // Until the file is known to be ours, closing must not checkpoint another application's WAL into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, kNoResult);
    return db;
}

// SQLite deletes the WAL of an empty database file on its first read; such a WAL (left by a file that
// was deleted or emptied) holds somebody's data and is moved aside with it instead.
void RejectOrphanWal(const fs::path& file) {
    std::error_code ec;
    const auto walSize = fs::file_size(WithSuffix(file, "-wal"), ec);
    if (!ec && walSize > 0 && fs::file_size(file, ec) == 0 && !ec)
        throw NotOurStore{"an empty file beside a leftover non-empty -wal"};
}

// The prefs table must be exactly the one a new store gets, with its key index and nothing else.
void CheckTable(sqlite3* db, const fs::path& file) {
    Statement rows = Prepare(db, "SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'prefs' OR name = 'prefs'",
                             file);
    bool table = false, index = false;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto text = [&](int col) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), col));
            return std::string(t ? t : "");
        };
        const std::string type = text(0), name = text(1);
        if (type == "table" && name == "prefs" && text(2) == kTableSql) table = true;
        else if (type == "index" && name == kKeyIndex && sqlite3_column_type(rows.get(), 2) == SQLITE_NULL) index = true;
        else throw NotOurStore{"unexpected schema: " + type + " " + name};
    }
    if (rc != SQLITE_DONE) Fail(db, rc, file);
    if (!table || !index) throw NotOurStore{"unexpected schema: no prefs table of ours"};
}

// Reads the header fields and checks the file; true when it holds no database yet (a new store).
// Throws NotOurStore for anything that is not an intact store of ours. Writes nothing.
bool Inspect(sqlite3* db, const fs::path& file) {
    const int64_t appId = QueryInt(db, "PRAGMA application_id", file);
    const int64_t version = QueryInt(db, "PRAGMA user_version", file);
    if (appId == 0 && version == 0 && QueryInt(db, "SELECT count(*) FROM sqlite_schema", file) == 0) return true;
    if (appId != kApplicationId) {
        char id[16];
        std::snprintf(id, sizeof id, "0x%08X", static_cast<unsigned>(appId));
        throw NotOurStore{"an SQLite database of another application, application_id " + std::string(id)};
    }
    if (version != kSchemaVersion)
        throw NotOurStore{"schema version " + std::to_string(version) + ", expected " + std::to_string(kSchemaVersion)};
    if (const std::string check = QueryText(db, "PRAGMA integrity_check(1)", file); check != "ok")
        throw NotOurStore{"integrity check failed: " + check};
    CheckTable(db, file);
    return false;
}

void Configure(sqlite3* db, bool fresh, const fs::path& file) {
    if (QueryText(db, "PRAGMA journal_mode=WAL", file) != "wal")
        throw PrefStoreError("cannot open the preference store " + file.string() + ": WAL mode is not available");
    Exec(db, "PRAGMA synchronous=NORMAL", file);
    Exec(db, "PRAGMA wal_autocheckpoint=0", file);  // checkpoints only in FlushAndCheckpoint
    Exec(db, ("PRAGMA journal_size_limit=" + std::to_string(kJournalSizeLimit)).c_str(), file);
    if (fresh) {
        const std::string create = "BEGIN IMMEDIATE;"
                                   "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
                                   "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
                                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value ANY) STRICT;"
                                   "COMMIT;";
        Exec(db, create.c_str(), file);
    }
}

// A stored value back to its kind: INTEGER is an int, REAL a float, TEXT a string, NULL a NaN float
// (SQLite stores a NaN double as NULL). Anything else (a blob, an int out of range) is not ours.
std::optional<PrefStore::Value> ReadValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER: {
            const int64_t v = sqlite3_column_int64(stmt, col);
            if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
            return PrefStore::Value(static_cast<int32_t>(v));
        }
        case SQLITE_FLOAT: {
            // A double beyond float's range reads as an infinity, as rounding it would give.
            const double v = sqlite3_column_double(stmt, col);
            constexpr double kMax = std::numeric_limits<float>::max();
            if (v > kMax) return PrefStore::Value(std::numeric_limits<float>::infinity());
            if (v < -kMax) return PrefStore::Value(-std::numeric_limits<float>::infinity());
            return PrefStore::Value(static_cast<float>(v));
        }
        case SQLITE_NULL: return PrefStore::Value(std::numeric_limits<float>::quiet_NaN());
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            return PrefStore::Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))));
        }
        default: return std::nullopt;
    }
}

// Loads every row into `out`; returns how many rows were skipped as unreadable.
template <class Map>
size_t LoadRows(sqlite3* db, const fs::path& file, Map& out) {
    Statement select = Prepare(db, "SELECT key, value FROM prefs", file);
    sqlite3_stmt* raw = select.get();
    int rc = SQLITE_OK;
    size_t skipped = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        std::optional<PrefStore::Value> value = ReadValue(raw, 1);
        if (key == nullptr || !value) {
            ++skipped;
            continue;
        }
        out.emplace(std::string(key, static_cast<size_t>(sqlite3_column_bytes(raw, 0))), std::move(*value));
    }
    if (rc != SQLITE_DONE) Fail(db, rc, file);
    return skipped;
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Renames without ever replacing an existing file; returns 0 or an errno value (EEXIST when taken).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (Exists(to)) return EEXIST;  // a file system without RENAME_NOREPLACE
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The -wal and -journal hold data of the moved file and must follow it: left behind, SQLite would
// apply them to the new store. A -shm is only an index of the WAL and may be dropped instead.
void MoveSidecars(const fs::path& file, const fs::path& target) {
    for (const char* suffix : kSidecars) {
        const fs::path from = WithSuffix(file, suffix);
        if (!Exists(from)) continue;
        const int err = RenameNoReplace(from, WithSuffix(target, suffix));
        if (err == 0) continue;
        std::error_code ec;
        if (std::string_view(suffix) == "-shm" && fs::remove(from, ec)) continue;
        throw PrefStoreError("cannot move " + from.string() + " aside: " + ErrnoText(err));
    }
}

// Renames the file (and its sidecars) to "<file>.damaged-<YYYYMMDD-HHMMSS>[-N]"; returns the new name.
fs::path MoveAside(const fs::path& file) {
    const std::string stamp = ".damaged-" + LocalTimestamp();
    for (int n = 1; n <= 1000; ++n) {
        const fs::path target = WithSuffix(file, n == 1 ? stamp : stamp + "-" + std::to_string(n));
        bool taken = Exists(target);
        for (const char* suffix : kSidecars) taken = taken || Exists(WithSuffix(target, suffix));
        if (taken) continue;
        const int err = RenameNoReplace(file, target);
        if (err == EEXIST) continue;
        if (err != 0)
            throw PrefStoreError("cannot move the unreadable preference store " + file.string() + " aside: " +
                                 ErrnoText(err));
        MoveSidecars(file, target);
        return target;
    }
    throw PrefStoreError("cannot move the unreadable preference store " + file.string() +
                         " aside: too many damaged copies already");
}

// An flock on a file of the data folder, released when the store closes or the process dies.
class PrefStoreFolderLock {
public:
    explicit PrefStoreFolderLock(const fs::path& file) {
        const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
        const fs::path lock = dir / kLockFileName;
        fd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) throw PrefStoreError("cannot create the lock file " + lock.string() + ": " + ErrnoText(errno));
        if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        const int err = errno;
        close(fd_);
        fd_ = -1;
        if (err == EWOULDBLOCK) throw PrefStoreError("another copy of the game is using it");
        throw PrefStoreError("cannot lock " + lock.string() + ": " + ErrnoText(err));
    }
    ~PrefStoreFolderLock() {
        if (fd_ >= 0) close(fd_);
    }
    PrefStoreFolderLock(const PrefStoreFolderLock&) = delete;
    PrefStoreFolderLock& operator=(const PrefStoreFolderLock&) = delete;

private:
    int fd_ = -1;
};

// Removes a store file this open created, with its sidecars, when the open fails (a full disk):
// left behind empty, it would pass for a new store next time.
class CreatedFile {
public:
    explicit CreatedFile(const fs::path& file) : file_(file), created_(!Exists(file)) {}
    ~CreatedFile() {
        if (!created_ || kept_) return;
        std::error_code ec;
        for (const char* suffix : kSidecars) fs::remove(WithSuffix(file_, suffix), ec);
        fs::remove(file_, ec);
    }
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;
    void Keep() { kept_ = true; }

private:
    fs::path file_;
    bool created_;
    bool kept_ = false;
};

template <class T, class Arg>
bool SameValue(const T& held, const Arg& value) {
    if constexpr (std::is_same_v<T, float>) return std::bit_cast<uint32_t>(held) == std::bit_cast<uint32_t>(value);
    else return held == value;
}

// Stores `value` as a T under `key`; false when the key already held exactly that.
template <class T, class Map, class Arg>
bool Assign(Map& values, std::string_view key, const Arg& value) {
    const auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                       std::forward_as_tuple(std::in_place_type<T>, value));
        return true;
    }
    if (T* held = std::get_if<T>(&it->second)) {
        if (SameValue(*held, value)) return false;
        *held = value;
    } else {
        it->second.template emplace<T>(value);
    }
    return true;
}

}  // namespace

struct PrefStore::FolderLock {
    explicit FolderLock(const fs::path& file) : held(file) {}
    PrefStoreFolderLock held;
};

struct PrefStore::Db {
    Connection conn;  // declared first, so destroyed last: every statement is finalized before the close
    Statement begin, commit, rollback, upsert, erase, eraseAll;
    bool writeFailureLogged = false;  // one line per run of failures, not one per frame
    bool checkpointFailureLogged = false;

    // One attempt at opening the store and loading it into `values`; throws NotOurStore when the file
    // is to be moved aside, PrefStoreError when it cannot be used at all.
    template <class Map>
    static std::unique_ptr<Db> Open(const fs::path& file, Map& values, std::ostream& log);
    void PrepareStatements(const fs::path& file);
};

template <class Map>
std::unique_ptr<PrefStore::Db> PrefStore::Db::Open(const fs::path& file, Map& values, std::ostream& log) {
    auto db = std::make_unique<Db>();
    db->conn = OpenConnection(file);
    sqlite3* conn = db->conn.get();
    // Everything that can reject the file only reads; the first write comes in Configure.
    RejectOrphanWal(file);
    const bool fresh = Inspect(conn, file);
    const size_t skipped = fresh ? 0 : LoadRows(conn, file, values);
    sqlite3_db_config(conn, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, kNoResult);  // ours: checkpoint on close
    Configure(conn, fresh, file);
    db->PrepareStatements(file);
    sqlite3_busy_timeout(conn, kFrameBusyTimeoutMs);
    if (skipped > 0) log << "prefs: ignored " << skipped << " unreadable entries in " << file.string() << std::endl;
    return db;
}

void PrefStore::Db::PrepareStatements(const fs::path& file) {
    sqlite3* db = conn.get();
    begin = Prepare(db, "BEGIN IMMEDIATE", file);
    commit = Prepare(db, "COMMIT", file);
    rollback = Prepare(db, "ROLLBACK", file);
    upsert = Prepare(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value", file);
    erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1", file);
    eraseAll = Prepare(db, "DELETE FROM prefs", file);
}

PrefStore::PrefStore() = default;

PrefStore::~PrefStore() {
    if (!db_) return;
    try {
        sqlite3_busy_timeout(db_->conn.get(), kOpenBusyTimeoutMs);
        FlushAndCheckpoint();
    } catch (...) {
        // Best effort: a destructor must not throw; whatever could not be written is lost.
    }
}

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& file, std::ostream& log) {
    PrepareDataFolder(file);
    std::unique_ptr<PrefStore> store(new PrefStore());
    store->lock_ = std::make_unique<FolderLock>(file);
    store->file_ = file;
    store->log_ = &log;
    std::optional<CreatedFile> created(std::in_place, file);
    try {
        store->db_ = Db::Open(file, store->values_, log);
    } catch (const NotOurStore& bad) {
        store->values_.clear();
        const fs::path moved = MoveAside(file);
        log << "prefs: " << file.string() << " is not a readable preference store (" << bad.reason
            << "); moved it to " << moved.string() << " and starting from defaults" << std::endl;
        created.emplace(file);
        try {
            store->db_ = Db::Open(file, store->values_, log);
        } catch (const NotOurStore& again) {
            throw PrefStoreError("cannot open the preference store " + file.string() + ": " + again.reason);
        }
    }
    created->Keep();
    store->KeysChanged();
    return store;
}

fs::path PrefStore::DefaultDataDir() {
    // The XDG base directory rules make a relative XDG_DATA_HOME invalid: it must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "bowhold";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return fs::path(home) / ".local" / "share" / "bowhold";
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0')
        return fs::path(found->pw_dir) / ".local" / "share" / "bowhold";
    throw PrefStoreError("cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

const PrefStore::Value* PrefStore::Lookup(std::string_view key) const {
    const uint64_t address = reinterpret_cast<uintptr_t>(key.data());
    ReadSlot& slot = reads_[((address * 0x9E3779B97F4A7C15ull) >> 56) % reads_.size()];
    if (slot.epoch == keysEpoch_ && slot.data == key.data() && slot.key == key) return slot.value;
    const auto it = values_.find(key);
    slot.data = key.data();
    slot.key.assign(key);
    slot.value = it == values_.end() ? nullptr : &it->second;
    slot.epoch = keysEpoch_;
    return slot.value;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t def) const {
    const Value* v = Lookup(key);
    const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    const Value* v = Lookup(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    const Value* v = Lookup(key);
    const std::string* t = v ? std::get_if<std::string>(v) : nullptr;
    return t ? *t : std::string(def);
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::SetInt(std::string_view key, int32_t value) {
    if (!Assign<int32_t>(values_, key, value)) return;
    KeysChanged();
    MarkDirty(key);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    if (!Assign<float>(values_, key, value)) return;
    KeysChanged();
    MarkDirty(key);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    if (!Assign<std::string>(values_, key, value)) return;
    KeysChanged();
    MarkDirty(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;  // memory mirrors the file plus pending changes: not there either
    values_.erase(it);
    KeysChanged();
    MarkDirty(key);
}

void PrefStore::DeleteAll() {
    values_.clear();
    KeysChanged();
    dirty_.clear();
    clearAll_ = db_ != nullptr;
}

void PrefStore::MarkDirty(std::string_view key) {
    if (db_ && dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool PrefStore::HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

bool PrefStore::Flush() {
    if (!HasPendingChanges()) return true;  // also every memory-only store
    std::string error;
    if (WritePending(error)) {
        dirty_.clear();
        clearAll_ = false;
        db_->writeFailureLogged = false;
        return true;
    }
    if (!db_->writeFailureLogged) {
        const size_t changes = dirty_.size() + (clearAll_ ? 1 : 0);
        *log_ << "prefs: cannot save to " << file_.string() << " (" << error << "); keeping " << changes
              << (changes == 1 ? " change" : " changes") << " in memory and retrying" << std::endl;
        db_->writeFailureLogged = true;
    }
    return false;
}

namespace {

// Steps a statement that returns no rows and makes it reusable; SQLITE_OK on success.
int Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindValue(sqlite3_stmt* stmt, int index, const PrefStore::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(stmt, index, *i);
    if (const auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, index, *f);
    const auto& s = std::get<std::string>(value);
    return sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
}

}  // namespace

bool PrefStore::WritePending(std::string& error) {
    sqlite3* conn = db_->conn.get();
    int rc = Run(db_->begin.get());
    if (rc == SQLITE_OK && clearAll_) rc = Run(db_->eraseAll.get());
    for (auto key = dirty_.begin(); rc == SQLITE_OK && key != dirty_.end(); ++key) {
        const auto value = values_.find(*key);
        sqlite3_stmt* stmt = value != values_.end() ? db_->upsert.get() : db_->erase.get();
        rc = sqlite3_bind_text(stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (rc == SQLITE_OK && value != values_.end()) rc = BindValue(stmt, 2, value->second);
        if (rc == SQLITE_OK) rc = Run(stmt);
        sqlite3_clear_bindings(stmt);  // the bound text belongs to the maps
    }
    if (rc == SQLITE_OK) rc = Run(db_->commit.get());
    if (rc == SQLITE_OK) return true;
    error = Describe(conn, rc);
    if (sqlite3_get_autocommit(conn) == 0) Run(db_->rollback.get());
    return false;
}

bool PrefStore::FlushAndCheckpoint() {
    const bool flushed = Flush();
    return Checkpoint() && flushed;
}

bool PrefStore::Checkpoint() {
    if (!db_) return true;
    sqlite3* conn = db_->conn.get();
    const int rc = sqlite3_wal_checkpoint_v2(conn, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        db_->checkpointFailureLogged = false;
        return true;
    }
    if (!db_->checkpointFailureLogged) {
        *log_ << "prefs: cannot checkpoint " << file_.string() << " (" << Describe(conn, rc) << ")" << std::endl;
        db_->checkpointFailureLogged = true;
    }
    return false;
}

}  // namespace bowhold
