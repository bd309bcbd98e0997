/*
 * Carries a popup's choice of buttons, its target size and its priority as values given to the
 * constructor and read through getters, with one shared default set.
 */
#pragma once
// Which standard buttons a configurable popup has, its size and priority.

#include <string>

#include "game/view/popup/PopupPriorities.h"

namespace dvk {

class PopupOptions {
public:
    // Arguments go by position, so changing a later one means giving all those before it:
    // PopupOptions(true, true, false) has close and OK but no cancel, at 500 by 300.
    explicit PopupOptions(bool closeButton = true, bool okButton = true, bool cancelButton = true,
                          bool skipButton = false, bool inviteButton = false,
                          double targetWidth = 500, double targetHeight = 300,
                          std::string priority = PopupPriorities::SEQUENTIAL)
        : closeButton_(closeButton),
          okButton_(okButton),
          cancelButton_(cancelButton),
          skipButton_(skipButton),
          inviteButton_(inviteButton),
          targetWidth_(targetWidth),
          targetHeight_(targetHeight),
          priority_(std::move(priority)) {}

    static const PopupOptions& DEFAULT() {
        // Made on the first call and shared by all callers. It is const, so a popup that needs
        // other values builds its own options.
        static const PopupOptions d;
        return d;
    }

    bool closeButton() const { return closeButton_; }
    bool okButton() const { return okButton_; }
    bool cancelButton() const { return cancelButton_; }
    bool skipButton() const { return skipButton_; }
    bool inviteButton() const { return inviteButton_; }
    double targetWidth() const { return targetWidth_; }
    double targetHeight() const { return targetHeight_; }
    const std::string& priority() const { return priority_; }

private:
    bool closeButton_, okButton_, cancelButton_, skipButton_, inviteButton_;
    double targetWidth_, targetHeight_;
    std::string priority_;
};

}  // namespace dvk
