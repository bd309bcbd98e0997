/*
 * Turns a start address into a path below the install folder and reads it on a later turn,
 * reporting through one of two callbacks.
 */
#include "game/shell/FileStartFileSource.h"

#include <sstream>

#include "runtime/BoundedFile.h"
#include "runtime/Runtime.h"

namespace dvk {

std::string FileStartFileSource::pathOf(const std::string& address) const {
    std::string rel = address;
    // Leading "/" and "./" go in any mix: "/./assets/game_env" becomes "assets/game_env".
    while (!rel.empty() && (rel[0] == '/' || rel.rfind("./", 0) == 0))
        rel.erase(0, rel[0] == '/' ? 1 : 2);
    // Addresses stay inside the install folder.
    std::istringstream parts(rel);
    // Whole parts are compared, so "a..b" passes while "a/../b" gives the empty path that loadText
    // refuses.
    for (std::string part; std::getline(parts, part, '/');)
        if (part == "..") return "";
    return root_ + "/" + rel;
}

void FileStartFileSource::loadText(const std::string& address,
                                   std::function<void(std::string)> onLoaded,
                                   std::function<void(std::string)> onError) {
    // Resolved now and copied into the callback, which therefore does not use this object later.
    std::string path = pathOf(address);
    Runtime::scheduler().callLater(
        [path, address, onLoaded = std::move(onLoaded), onError = std::move(onError)] {
            if (path.empty()) return onError("the address leaves the install folder");
            BoundedFileRead file = readBoundedFile(path, kMaxFileBytes);
            if (!file.ok) return onError(file.error);
            onLoaded(withoutByteOrderMark(std::move(file.text)));
        });
}

}  // namespace dvk
