#pragma once
// Start files from the install folder: an address such as
// "/assets/game_env" is read below the folder. Each load completes on a
// later turn of the program loop, so that loads finish in their own order.

#include <string>

#include "game/shell/IStartFileSource.h"

namespace dvk {

class FileStartFileSource : public IStartFileSource {
public:
    explicit FileStartFileSource(std::string installFolder) : root_(std::move(installFolder)) {}
    void loadText(const std::string& address, std::function<void(std::string)> onLoaded,
                  std::function<void(std::string)> onError) override;

    // The file an address names; empty when the address leaves the folder.
    std::string pathOf(const std::string& address) const;

private:
    std::string root_;
};

}  // namespace dvk
