#pragma once
// What the shell shows: a black cover with the splash and the loading clip
// until the first map is ready, and the reason with a retry when it is not.

#include <functional>
#include <string>

namespace dvk {

class IShellView {
public:
    virtual ~IShellView() = default;
    virtual void showCover(bool englishSplash) = 0;
    virtual void uncover() = 0;
    virtual void showFailure(const std::string& reason, std::function<void()> retry) = 0;
    virtual void hideFailure() = 0;
    virtual void setFrameRate(double fps) = 0;
};

}  // namespace dvk
