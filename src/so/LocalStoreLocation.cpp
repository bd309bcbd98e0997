/*
 * Picks the data folder from an ordered list of sources and builds store file paths below it. The
 * two settable folders are process-wide, and dataFolder() evaluates the list on each call, so a
 * change affects later lookups but not paths already built.
 */
#include "so/LocalStoreLocation.h"

#include <cstdlib>
#include <filesystem>

namespace dvk {

std::string& LocalStoreLocation::chosen() {
    static std::string folder;
    return folder;
}

std::string& LocalStoreLocation::setting() {
    static std::string folder;
    return folder;
}

void LocalStoreLocation::setDataFolder(std::string folder) {
    chosen() = std::move(folder);
}

void LocalStoreLocation::setSettingFolder(std::string folder) {
    setting() = std::move(folder);
}

std::string LocalStoreLocation::dataFolder() {
    if (!chosen().empty()) return chosen();
    // A variable that is set but empty counts as unset, here and below.
    if (const char* dir = std::getenv(kEnvVariable); dir && *dir) return dir;
    if (!setting().empty()) return setting();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/dvk";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/dvk";
    }
    std::error_code ec;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path("/tmp") : tmp).string() + "/dvk-data";
}

std::string LocalStoreLocation::fileFor(std::string_view folder, std::string_view name,
                                        std::string_view path) {
    auto usable = [](std::string_view part) {
        // The explicit length 3 keeps the NUL character in the set of refused characters.
        return !part.empty() && part != "." && part != ".." &&
               part.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    };
    if (folder.empty() || !usable(name)) return {};
    std::filesystem::path file(folder);
    std::size_t from = 0;
    // Empty parts are skipped, so "/" adds no folder and "/a//b" adds a/b. At the last part, from
    // becomes size + 1 and ends the loop.
    while (from <= path.size()) {
        std::size_t at = path.find('/', from);
        if (at == std::string_view::npos) at = path.size();
        const std::string_view part = path.substr(from, at - from);
        if (!part.empty()) {
            if (!usable(part)) return {};
            file /= std::string(part);
        }
        from = at + 1;
    }
    file /= std::string(name) + ".sqlite";
    return file.string();
}

}  // namespace dvk
