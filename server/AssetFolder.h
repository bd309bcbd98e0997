#pragma once
// The files dvk-gateway serves at GET /assets/...: regular files inside one
// folder, no larger than a cap. Refused (and logged): "..", encoded dots
// and slashes, symlinks leading out, anything not a regular file, files
// above the cap, and the deployment settings (they hold the signing key):
// any name holding ".settings" in any case (backups such as "x.settings~"
// too), and the loaded settings file itself under any name (a hard link is
// known by its device and inode).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dvk::gateway {

struct AssetLookup {
    int status = 404;            // 200, 403 refused, 404 missing, 413 too large
    std::filesystem::path file;  // when 200
    std::uintmax_t size = 0;
    std::string reason;  // why not, for the log
};

class AssetFolder {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 32u << 20;
    static constexpr const char* kPrefix = "/assets/";

    // `dirs` is one folder or several joined by ':' (the first that has a
    // file serves it). Throws std::runtime_error when none is a folder.
    AssetFolder(const std::string& dirs, const std::string& settingsFile,
                std::uintmax_t maxBytes = kDefaultMaxBytes);

    // `target` is the request's path as sent (still percent-encoded).
    AssetLookup lookup(const std::string& target) const;

    static std::string contentType(const std::filesystem::path& file);

    // Whether the file of this device and inode is the loaded settings file.
    bool isLoadedSettings(std::uintmax_t device, std::uintmax_t inode) const;
    std::uintmax_t maxBytes() const { return maxBytes_; }

private:
    AssetLookup lookupIn(const std::filesystem::path& root, const std::filesystem::path& rel) const;
    std::vector<std::filesystem::path> roots_;
    // Whether `file` is the loaded settings file by identity.
    bool isLoadedSettings(const std::filesystem::path& file) const;
    std::filesystem::path settings_;  // canonical, or empty
    bool settingsKnown_ = false;      // its device and inode below
    std::uintmax_t settingsDevice_ = 0, settingsInode_ = 0;
    std::uintmax_t maxBytes_;
};

}  // namespace dvk::gateway
