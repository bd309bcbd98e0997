#pragma once
// A plain labelled button drawn with shapes: the buttons of the message
// boxes and of the start-up error screen.

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class TextButton : public DisplayContainer {
public:
    static constexpr double WIDTH = 140;
    static constexpr double HEIGHT = 44;

    static std::shared_ptr<TextButton> create(const std::string& label,
                                              std::function<void()> onClick);

    const std::string& label() const { return label_; }
    // Runs the click action (what a click on the button does).
    void press();
    // What every press plays (the program's click sound); empty: nothing.
    static void setClickSound(std::function<void()> play);

private:
    TextButton() = default;
    std::string label_;
    std::function<void()> onClick_;
    ListenerHandle click_;
};

}  // namespace dvk
