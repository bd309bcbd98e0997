/*
 * Keeps values in one SQLite table, a row per key, each value as text from StoredValueCodec. The
 * constructor opens the file and publishes db_ only after the table has proved readable; if that
 * fails, db_ stays null and the object remains usable, with changes reporting false and reads
 * giving undefined. Changes go through execChange() as a single statement each, and bitmaps are
 * ordinary records passed through add() and get(). Exceptions are caught and logged, so callers
 * see failures only in the return values.
 */
#include "so/SharedObjectManager.h"

#include <sqlite3.h>

#include <filesystem>

#include "runtime/Log.h"
#include "so/LocalStoreLocation.h"
#include "so/StoredValueCodec.h"

namespace dvk {
namespace {

// A prepared statement that finalizes itself.
class Statement {
public:
    // A failed prepare is kept in rc_ instead of thrown, so ok() has to be checked before binding
    // or stepping.
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    bool bind(int index, std::string_view text) {
        // The length is passed because a string_view need not end in NUL, and SQLITE_TRANSIENT
        // makes SQLite copy the text, so the caller's buffer may go away before the step.
        return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    int step() { return sqlite3_step(stmt_); }
    std::string columnText(int col) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        // Uses the byte count, so text with embedded NULs comes back whole. The text is fetched
        // first, so that the count refers to its UTF-8 form. A null column reads as an empty
        // string.
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

}  // namespace

SharedObjectManager::SharedObjectManager(std::string name, std::string path,
                                         LocalStoreOptions options)
    : name_(std::move(name)), path_(std::move(path)), options_(std::move(options)) {
    log::debug(std::string("Creating shared object storage with name = ") + std::string(name_));
    // An exception must not leave the constructor: the program goes on without a store, and each
    // later call tests db_.
    try {
        open();
    } catch (const std::exception& e) {
        log::error(std::string("local store: could not open \"") + name_ + "\": " + e.what());
        db_ = nullptr;
    }
}

SharedObjectManager::~SharedObjectManager() {
    if (db_) sqlite3_close_v2(db_);
}

// Returns false with db_ still null on every failure. The steps depend on each other: the folder
// must exist before SQLite can create the file, and the table before it can be read.
bool SharedObjectManager::open() {
    // A folder given in the options wins over the program-wide one.
    const std::string folder =
        options_.folder.empty() ? LocalStoreLocation::dataFolder() : options_.folder;
    file_ = LocalStoreLocation::fileFor(folder, name_, path_);
    if (file_.empty()) {
        log::error("local store: the name \"" + name_ + "\" with path \"" + path_ +
                   "\" is not usable; running without it");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
    if (ec) {
        log::error("local store: cannot create the folder of " + file_ + ": " + ec.message() +
                   "; running without it");
        return false;
    }
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, so the handle is closed here.
    // The message is taken first, since it belongs to the connection.
    auto fail = [&](const char* what) {
        log::error("local store: cannot " + std::string(what) + " " + file_ + ": " +
                   (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + "; running without it");
        if (db) sqlite3_close_v2(db);
        return false;
    };
    if (rc != SQLITE_OK) return fail("open");
    // Set before the first statement, so that a lock held by another connection is waited for up
    // to this long instead of failing at once.
    sqlite3_busy_timeout(db, options_.busyTimeoutMs);
    // WAL with full sync: a completed change survives a killed process, and
    // a half-written one is rolled back on the next open.
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail("read");
    rc = sqlite3_exec(db,
                      "PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL,"
                      " value TEXT NOT NULL)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail("prepare");
    {
        // Reads the table once, so a damaged or foreign file can show itself now and not at the
        // first get(). If it fails, the connection is closed while this statement still exists;
        // sqlite3_close_v2 allows that and finishes the close when the statement is finalized.
        Statement check(db, "SELECT count(*) FROM entries");
        if (!check.ok() || check.step() != SQLITE_ROW) return fail("read");
    }
    db_ = db;
    return true;
}

// The key goes to ?1 and the value to ?2; a null pointer means the statement has no such
// parameter, as in clear(). True means the step reached DONE, which is also the case when a DELETE
// matches no row, so clearing an absent key succeeds.
bool SharedObjectManager::execChange(const char* sql, const std::string_view* key,
                                     const std::string* value) {
    if (!db_) return false;
    log::debug(std::string("Committing shared object change..."));
    Statement st(db_, sql);
    bool bound = st.ok();
    if (bound && key) bound = st.bind(1, *key);
    if (bound && value) bound = st.bind(2, *value);
    // One statement in autocommit mode: one transaction, committed on DONE.
    if (bound && st.step() == SQLITE_DONE) return true;
    log::error("local store: change of \"" + std::string(key ? *key : "*") + "\" in " + file_ +
               " failed: " + sqlite3_errmsg(db_));
    return false;
}

bool SharedObjectManager::add(std::string_view key, const Value& value) {
    log::debug(std::string("Adding shared object with key = ") + std::string(key));
    try {
        if (!db_) return false;
        // Encoded before the database is touched, so a value that cannot be encoded leaves the
        // earlier one in place.
        const auto encoded = StoredValueCodec::encode(value);
        if (!encoded) {
            log::error("local store: the value of \"" + std::string(key) +
                       "\" nests too deep to be stored");
            return false;
        }
        // The upsert replaces the value of an existing key in the same statement, so there is no
        // moment at which the key is missing.
        return execChange(
            "INSERT INTO entries(key, value) VALUES(?1, ?2)"
            " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            &key, &*encoded);
    } catch (const std::exception& e) {
        log::error("local store: add of \"" + std::string(key) + "\" failed: " + e.what());
        return false;
    }
}

// An absent key, a closed store, a failed read and an undecodable value all give undefined; only
// the log tells them apart.
Value SharedObjectManager::get(std::string_view key) {
    log::debug(std::string("Getting shared object with key = ") + std::string(key));
    try {
        if (!db_) return Value();
        Statement st(db_, "SELECT value FROM entries WHERE key = ?1");
        if (!st.ok() || !st.bind(1, key)) {
            log::error("local store: read of \"" + std::string(key) +
                       "\" failed: " + sqlite3_errmsg(db_));
            return Value();
        }
        const int rc = st.step();
        // DONE without a row means the key is not stored, which is no error and is not logged.
        if (rc == SQLITE_DONE) return Value();
        if (rc != SQLITE_ROW) {
            log::error("local store: read of \"" + std::string(key) +
                       "\" failed: " + sqlite3_errmsg(db_));
            return Value();
        }
        auto decoded = StoredValueCodec::decode(st.columnText(0));
        if (!decoded) {
            log::error("local store: the stored value of \"" + std::string(key) +
                       "\" is unreadable; reading it as absent");
            return Value();
        }
        return *decoded;
    } catch (const std::exception& e) {
        log::error("local store: read of \"" + std::string(key) + "\" failed: " + e.what());
        return Value();
    }
}

bool SharedObjectManager::clearKey(std::string_view key) {
    log::debug(std::string("Clearing shared object with key = ") + std::string(key));
    try {
        return execChange("DELETE FROM entries WHERE key = ?1", &key, nullptr);
    } catch (const std::exception& e) {
        log::error(std::string("local store: clear of a key failed: ") + e.what());
        return false;
    }
}

bool SharedObjectManager::clear() {
    log::debug(std::string("Clearing shared object storage ") + std::string(name_));
    try {
        return execChange("DELETE FROM entries", nullptr, nullptr);
    } catch (const std::exception& e) {
        log::error(std::string("local store: clear failed: ") + e.what());
        return false;
    }
}

// Writes under the same keys as add(), so a bitmap and a plain value with one key replace each
// other. The pixel count is not compared with the size here; getBtimapData() does that on reading.
bool SharedObjectManager::saveBitmapData(const StoredBitmap& bitmap, std::string_view key) {
    Value record = Value::object({{"w", Value(bitmap.width)},
                                  {"h", Value(bitmap.height)},
                                  {"data", Value::bytes(bitmap.pixels)}});
    return add(key, record);
}

std::optional<StoredBitmap> SharedObjectManager::getBtimapData(std::string_view key) {
    const Value record = get(key);
    if (record.isUndefined()) return std::nullopt;
    const Value& data = record["data"];
    const double w = record["w"].toNumber();
    const double h = record["h"].toNumber();
    // Four bytes per pixel: a 2 by 3 bitmap needs exactly 24 bytes. The negated comparisons also
    // refuse NaN, which a plain w < 0 would let through, and computing in double keeps a large w *
    // h from wrapping as 32-bit integers would.
    if (!data.isBytes() || !(w >= 0) || !(h >= 0) ||
        static_cast<double>(data.asBytes().size()) != w * h * 4) {
        log::error("local store: the bitmap under \"" + std::string(key) + "\" is unreadable");
        return std::nullopt;
    }
    StoredBitmap bitmap;
    bitmap.width = record["w"].toUint32();
    bitmap.height = record["h"].toUint32();
    bitmap.pixels = data.asBytes();
    return bitmap;
}

}  // namespace dvk
