#pragma once
// The local store over one SQLite file. The file is <folder>/<name>.sqlite
// for the path "/" (other paths add their folders below the data folder).
// It runs in WAL mode with full sync, each change is one transaction, so a
// killed process leaves every completed change readable. A file that cannot
// be opened (corrupt, locked, no room) is logged and the store runs without
// it: get yields undefined and changes return false.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "so/IShareObjectManager.h"

struct sqlite3;

namespace dvk {

struct LocalStoreOptions {
    // The folder of the store files; empty: LocalStoreLocation::dataFolder().
    std::string folder;
    // How long a change waits for another process's lock before it fails.
    int busyTimeoutMs = 250;
};

class SharedObjectManager : public IShareObjectManager {
  public:
    SharedObjectManager(std::string name, std::string path = "/", LocalStoreOptions options = {});
    ~SharedObjectManager() override;
    SharedObjectManager(const SharedObjectManager&) = delete;
    SharedObjectManager& operator=(const SharedObjectManager&) = delete;

    bool add(std::string_view key, const Value& value) override;
    bool clearKey(std::string_view key) override;
    bool clear() override;
    Value get(std::string_view key) override;
    bool saveBitmapData(const StoredBitmap& bitmap, std::string_view key = "bit") override;
    std::optional<StoredBitmap> getBtimapData(std::string_view key) override;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // The database file; empty when the name or path was unusable.
    const std::string& file() const { return file_; }
    bool isOpen() const { return db_ != nullptr; }

  private:
    bool open();
    bool execChange(const char* sql, const std::string_view* key, const std::string* value);

    std::string name_;
    std::string path_;
    std::string file_;
    LocalStoreOptions options_;
    sqlite3* db_ = nullptr;
};

}  // namespace dvk
