#pragma once
// The single hover text box that map entities show while the pointer is
// over them.
// Default (no tooltip view yet): nothing is shown; the last label is kept.

#include <string>

namespace dvk {

class IHoverTipService {
public:
    virtual ~IHoverTipService() = default;
    virtual void updateLabel(const std::string& text) { label_ = text; }
    virtual void show() { shown_ = true; }
    virtual void hide() { shown_ = false; }
    const std::string& label() const { return label_; }
    bool shown() const { return shown_; }

private:
    std::string label_;
    bool shown_ = false;
};

}  // namespace dvk
