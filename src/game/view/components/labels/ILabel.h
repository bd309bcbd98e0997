#pragma once
// A small icon-and-text label. Labels are display objects, so they
// dispatch events as every view does.

#include <optional>
#include <string>

namespace dvk {

class ILabel {
public:
    virtual ~ILabel() = default;
    // None leaves the text as it is.
    virtual void setLabel(const std::optional<std::string>& text) = 0;
};

}  // namespace dvk
