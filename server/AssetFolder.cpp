/*
 * Turns the target of a request into a regular file under one of the configured asset roots, or
 * into a refusal with a status and a reason. The constructor resolves the roots and notes the
 * identity of the loaded settings file. lookup then checks the target as text, decodes it once and
 * tries the roots in order. lookupIn checks again on the resolved path, so a link is judged by
 * where it leads. The result carries a path and a size; no file contents are read here.
 */
#include "server/AssetFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/Log.h"

namespace dvk::gateway {

namespace fs = std::filesystem;

namespace {

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char above 127 may have.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Decodes %XX; false for a malformed escape or a decoded NUL.
bool decode(const std::string& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.push_back(in[i]);
            continue;
        }
        // Two digits must follow the percent sign: "a%4" has i = 1 and size 3, so it is refused.
        // The digit checks also keep stoi below from throwing.
        if (i + 2 >= in.size() || !std::isxdigit(static_cast<unsigned char>(in[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(in[i + 2])))
            return false;
        char c = static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
        // A NUL would end the path early in the system calls that take C strings.
        if (c == '\0') return false;
        out.push_back(c);
        // Steps over the two digits, so decoded output is not decoded again: "%2541" becomes the
        // text "%41", not "A".
        i += 2;
    }
    return true;
}

// Compares whole path components, so "/srv/assets2" is not inside "/srv/assets" although the text
// starts the same. Both paths must be canonical, because links and ".." are not resolved here.
bool inside(const fs::path& root, const fs::path& p) {
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q)
        if (q == p.end() || *r != *q) return false;
    return true;
}

// A settings file or a backup of one ("x.settings~", "x.SETTINGS.bak",
// "#x.settings#", ".x.settings.swp"): its name holds ".settings".
bool looksLikeSettings(const fs::path& file) {
    return lower(file.filename().string()).find(".settings") != std::string::npos;
}

AssetLookup refuse(int status, std::string why) {
    AssetLookup l;
    l.status = status;
    l.reason = std::move(why);
    return l;
}

}  // namespace

AssetFolder::AssetFolder(const std::string& dirs, const std::string& settingsFile,
                         std::uintmax_t maxBytes)
    : maxBytes_(maxBytes) {
    std::error_code ec;
    std::size_t start = 0;
    // The <= lets the last piece end the loop: for "a:b" start goes 0, 2, 4 and stops past size 3.
    // Empty pieces, as in "a::b" or "a:", are skipped.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        start = end + 1;
        if (dir.empty()) continue;
        fs::path root = fs::canonical(dir, ec);
        // A folder that can't be used is logged and passed over; the constructor throws only when
        // no root is left.
        if (ec || !fs::is_directory(root)) {
            log::error("dvk-gateway: no asset folder " + dir);
            continue;
        }
        roots_.push_back(root);
    }
    if (roots_.empty()) throw std::runtime_error("no asset folder in " + dirs);
    if (!settingsFile.empty()) {
        // The settings are remembered by path and by device and inode. The path still matches
        // after the file is replaced under the same name, and the numbers match a hard link with
        // another name.
        settings_ = fs::canonical(settingsFile, ec);
        if (ec) settings_.clear();
        struct stat st {};
        if (::stat(settingsFile.c_str(), &st) == 0) {
            settingsKnown_ = true;
            settingsDevice_ = static_cast<std::uintmax_t>(st.st_dev);
            settingsInode_ = static_cast<std::uintmax_t>(st.st_ino);
        }
    }
}

// For a caller that already has the file's numbers, so no path has to be looked up again.
bool AssetFolder::isLoadedSettings(std::uintmax_t device, std::uintmax_t inode) const {
    return settingsKnown_ && device == settingsDevice_ && inode == settingsInode_;
}

bool AssetFolder::isLoadedSettings(const fs::path& file) const {
    if (!settings_.empty() && file == settings_) return true;
    struct stat st {};
    if (!settingsKnown_ || ::stat(file.c_str(), &st) != 0) return false;
    return static_cast<std::uintmax_t>(st.st_dev) == settingsDevice_ &&
           static_cast<std::uintmax_t>(st.st_ino) == settingsInode_;
}

AssetLookup AssetFolder::lookup(const std::string& target) const {
    std::string raw = target.substr(0, target.find_first_of("?#"));
    // rfind with position 0 tests only the start of the text, so the prefix further along does not
    // count.
    if (raw.rfind(kPrefix, 0) != 0) return refuse(404, "not under " + std::string(kPrefix));
    std::string rel = raw.substr(std::string(kPrefix).size());
    // encoded dots, slashes and backslashes have no business in a file name
    std::string l = lower(rel);
    // Tested before decoding and in lower case, so "%2E" is caught too, while an ordinary "%20"
    // passes.
    for (const char* bad : {"%2e", "%2f", "%5c", "%00"})
        if (l.find(bad) != std::string::npos) return refuse(403, "encoded path characters");
    std::string decoded;
    if (!decode(rel, decoded)) return refuse(403, "malformed escape");
    // An absolute right-hand side would replace the root in root / relPath, so a leading slash
    // must not get through. The empty test comes first because decoded[0] is read after it.
    if (decoded.empty() || decoded.find('\\') != std::string::npos || decoded[0] == '/')
        return refuse(403, "not a relative file path");
    fs::path relPath(decoded);
    // Only a whole component of ".." is refused; a name such as "a..b.png" passes.
    for (const auto& part : relPath)
        if (part == "..") return refuse(403, "path traversal");
    AssetLookup found = refuse(404, "no such file");
    for (const auto& root : roots_) {
        found = lookupIn(root, relPath);
        // Only a 404 moves on to the next root. A 403 or 413 ends the search, so a refused file in
        // an earlier root is not replaced by one of the same name in a later root.
        if (found.status != 404) return found;
    }
    return found;
}

AssetLookup AssetFolder::lookupIn(const fs::path& root, const fs::path& relPath) const {
    fs::path full = root / relPath;
    std::error_code ec;
    // Does not follow links, so a dangling link counts as existing here and gets its 404 from
    // canonical below.
    auto st = fs::symlink_status(full, ec);
    if (ec || !fs::exists(st)) return refuse(404, "no such file");
    fs::path real = fs::canonical(full, ec);
    if (ec) return refuse(404, "no such file");
    if (!inside(root, real)) return refuse(403, "a link leading out of the asset folder");
    if (!fs::is_regular_file(real, ec)) return refuse(403, "not a regular file");
    if (isLoadedSettings(real)) return refuse(403, "the deployment settings are never served");
    // Both names are tested: the resolved one catches a plain name that links to a settings file,
    // the requested one a settings name that links to something else.
    if (looksLikeSettings(real) || looksLikeSettings(full))
        return refuse(403, "settings files are never served");
    std::uintmax_t size = fs::file_size(real, ec);
    if (ec) return refuse(404, "unreadable");
    // A file of exactly maxBytes_ is still accepted.
    if (size > maxBytes_) return refuse(413, "larger than " + std::to_string(maxBytes_) + " bytes");
    AssetLookup ok;
    ok.status = 200;
    // The resolved path is handed on, the same one the checks above were made on.
    ok.file = real;
    ok.size = size;
    return ok;
}

// Goes by the extension alone, in any letter case, so ".PNG" counts as ".png". Unknown or absent
// extensions get the generic binary type.
std::string AssetFolder::contentType(const fs::path& file) {
    std::string ext = lower(file.extension().string());
    if (ext == ".png") return "image/png";
    if (ext == ".json" || ext == ".anim") return "application/json";
    if (ext == ".xml") return "application/xml";
    if (ext == ".mp3") return "audio/mpeg";
    if (ext == ".ogg") return "audio/ogg";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace dvk::gateway
