#pragma once
// Start files from the install folder: an address such as
// "/assets/game_env" is read below the folder. Each load completes on a
// later turn of the program loop, so that loads finish in their own order.
// A directory, a device or a file above the cap is refused with its path and
// why; a leading byte-order mark is dropped.

#include <cstdint>
#include <string>

#include "game/shell/IStartFileSource.h"

namespace dvk {

class FileStartFileSource : public IStartFileSource {
public:
    // The largest start file read (the game database is the largest).
    static constexpr std::uint64_t kMaxFileBytes = 64ull << 20;
    explicit FileStartFileSource(std::string installFolder) : root_(std::move(installFolder)) {}
    void loadText(const std::string& address, std::function<void(std::string)> onLoaded,
                  std::function<void(std::string)> onError) override;

    // The file an address names; empty when the address leaves the folder.
    std::string pathOf(const std::string& address) const;

private:
    std::string root_;
};

}  // namespace dvk
