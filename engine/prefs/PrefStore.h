#pragma once
// The preference store: typed values by key, read from memory, committed to SQLite in one
// transaction per Flush (the runtime flushes at the end of every frame, at scene changes and at exit).

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace bowhold {

// The data folder cannot be created, opened or written: the caller must stop, not play on and lose progress.
class PrefStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrefStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    // A store that lives in memory only (tests, --data-dir none).
    PrefStore();
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens or creates the store file. A file that is not a readable store of ours is renamed to
    // "<file>.damaged-<time>", one line goes to `log`, and the store starts empty.
    // Throws PrefStoreError when the folder cannot be created or the file cannot be written (a
    // file it created is then removed again), or when another store holds the folder's lock.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file, std::ostream& log);

    // $XDG_DATA_HOME/bowhold, or ~/.local/share/bowhold when XDG_DATA_HOME is unset or empty.
    static std::filesystem::path DefaultDataDir();
    static constexpr const char* kFileName = "prefs.sqlite3";

    // A key of another kind reads as the default, as an absent key does.
    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change since the last flush in one transaction. Nothing to do costs nothing.
    // On a write failure the changes stay pending (retried next time), one line goes to the log,
    // and false is returned.
    bool Flush();
    // Flush plus a WAL checkpoint; called at scene changes and exit, where a pause is invisible.
    bool FlushAndCheckpoint();
    bool HasPendingChanges() const;

    // Empty for a memory-only store.
    const std::filesystem::path& FilePath() const { return file_; }
    size_t Size() const { return values_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    struct Db;  // the SQLite connection and the statements kept for the store's lifetime
    struct FolderLock;

    // Records a change for the next Flush (no-op for a memory-only store, which has nothing to flush).
    void MarkDirty(std::string_view key);
    // Runs the pending changes in one transaction; on failure fills `error` and returns false.
    bool WritePending(std::string& error);
    bool Checkpoint();

    // The value under a key, or null; through the read cache.
    const Value* Lookup(std::string_view key) const;
    void KeysChanged() { ++keysEpoch_; }

    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
    // Flags read every frame by every enemy are string literals: a few slots by the key's address
    // skip hashing it. A hit still compares the text, and any change of the key set empties them.
    struct ReadSlot {
        const char* data = nullptr;
        std::string key;
        const Value* value = nullptr;
        uint64_t epoch = 0;
    };
    mutable std::array<ReadSlot, 256> reads_{};
    uint64_t keysEpoch_ = 1;
    std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;  // keys changed or deleted since the last flush
    bool clearAll_ = false;                                          // DeleteAll since the last flush
    std::filesystem::path file_;
    std::unique_ptr<FolderLock> lock_;  // released after the connection closes
    std::unique_ptr<Db> db_;
    std::ostream* log_ = nullptr;  // the caller's stream given to Open; it must outlive the store
};

}  // namespace bowhold
