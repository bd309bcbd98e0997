#pragma once
// The stack of custom cursors. The top one shows unless the custom cursors
// are switched off or a popup is open; then the plain pointer shows.

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace dvk {

class CursorController {
public:
    // `popupActive`: true while a popup holds the map.
    explicit CursorController(std::function<bool()> popupActive = nullptr)
        : popupActive_(std::move(popupActive)) {}

    // Pushes a cursor (an id already there moves to the top).
    void addCursor(const std::string& id, DisplayObjectPtr cursor);
    bool hasCursor(const std::string& id) const;
    void removeCursor(const std::string& id);
    // Plain pointer (custom cursors off), as popups and dialogs show.
    void showCursor();
    // Custom cursors on again.
    void hideCursor();
    // The custom cursor shown now, or nullptr.
    DisplayObjectPtr current() const;
    int getCursorWidth() const;
    int getCursorHeight() const;
    bool disabled() const { return disabled_; }

private:
    struct Entry {
        std::string id;
        DisplayObjectPtr cursor;
    };
    std::vector<Entry> stack_;
    std::function<bool()> popupActive_;
    bool disabled_ = false;
};

}  // namespace dvk
