// The preference store's reading of what it finds on disk. The first byte picks the shape of the
// input: 0, the whole store file as it is (anything not a store of ours must be set aside); else
// rows of any SQLite type and value written into a store of ours, which must load every row it
// can read as an int, a float or a string, keep working, and read back what it saves.

#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

void Check(bool ok) {
    if (!ok) std::abort();
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "bowhold-fuzz-prefs-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        });
        return fs::path(pattern);
    }();
    return folder;
}

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    std::string Bytes(size_t n) {
        n = n < size ? n : size;
        std::string out(reinterpret_cast<const char*>(data), n);
        data += n;
        size -= n;
        return out;
    }
};

// One row a byte at a time: kind, key, payload. Kinds: integer, real, text, blob, null.
void InsertRows(const fs::path& file, Reader in) {
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db) == SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &insert, nullptr) == SQLITE_OK);
    for (int row = 0; row < 64 && in.size > 0; ++row) {
        const int kind = in.Byte() % 5;
        const std::string key = in.Bytes(in.Byte() % 16);
        const std::string payload = in.Bytes(in.Byte() % 24);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int64_t whole = 0;
        double real = 0;
        std::memcpy(&whole, payload.data(), payload.size() < 8 ? payload.size() : 8);
        std::memcpy(&real, &whole, sizeof real);
        switch (kind) {
            case 0: sqlite3_bind_int64(insert, 2, whole); break;
            case 1: sqlite3_bind_double(insert, 2, real); break;
            case 2: sqlite3_bind_text(insert, 2, payload.data(), static_cast<int>(payload.size()), SQLITE_TRANSIENT); break;
            case 3: sqlite3_bind_blob(insert, 2, payload.data(), static_cast<int>(payload.size()), SQLITE_TRANSIENT); break;
            default: sqlite3_bind_null(insert, 2); break;
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(sqlite3_close(db) == SQLITE_OK);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = Folder() / "data";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / bowhold::PrefStore::kFileName;
    Reader in{data, size};
    const bool wholeFile = in.Byte() == 0;
    std::ostringstream log;
    if (wholeFile) {
        std::ofstream(file, std::ios::binary) << in.Bytes(in.size);
    } else {
        bowhold::PrefStore::Open(file, log);  // a new, empty store of ours
        InsertRows(file, in);
    }
    try {
        auto store = bowhold::PrefStore::Open(file, log);
        store->SetInt("fuzz", 7);
        Check(store->FlushAndCheckpoint());
        store.reset();
        Check(bowhold::PrefStore::Open(file, log)->GetInt("fuzz") == 7);
    } catch (const bowhold::PrefStoreError&) {
        // Only a file that cannot be moved aside or written may stop the store; these always can.
        std::abort();
    }
    return 0;
}
