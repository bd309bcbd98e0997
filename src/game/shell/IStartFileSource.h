#pragma once
// Loads a start file by its install-relative address. Completions arrive
// later, on the program thread, in any order.

#include <functional>
#include <string>

namespace dvk {

class IStartFileSource {
public:
    virtual ~IStartFileSource() = default;
    virtual void loadText(const std::string& address, std::function<void(std::string)> onLoaded,
                          std::function<void(std::string reason)> onError) = 0;
};

}  // namespace dvk
