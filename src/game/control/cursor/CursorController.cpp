/*
 * Keeps custom cursors in a stack with unique ids, the last entry being on top. current decides
 * what shows, and the size getters build on it.
 */
#include "game/control/cursor/CursorController.h"

#include <algorithm>
#include <cmath>

namespace dvk {

void CursorController::addCursor(const std::string& id, DisplayObjectPtr cursor) {
    // Removing first keeps ids unique and brings a repeated one to the top. A null cursor
    // therefore just removes the id.
    removeCursor(id);
    if (cursor) stack_.push_back({id, std::move(cursor)});
}

bool CursorController::hasCursor(const std::string& id) const {
    return std::any_of(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.id == id; });
}

void CursorController::removeCursor(const std::string& id) {
    stack_.erase(
        std::remove_if(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.id == id; }),
        stack_.end());
}

void CursorController::showCursor() {
    disabled_ = true;
}

void CursorController::hideCursor() {
    disabled_ = false;
}

DisplayObjectPtr CursorController::current() const {
    if (disabled_ || stack_.empty() || (popupActive_ && popupActive_())) return nullptr;
    return stack_.back().cursor;
}

int CursorController::getCursorWidth() const {
    auto c = current();
    // Rounds to the nearest pixel, so 31.6 gives 32; with the plain pointer showing, the size is
    // 0.
    return c ? static_cast<int>(std::lround(c->width())) : 0;
}

int CursorController::getCursorHeight() const {
    auto c = current();
    return c ? static_cast<int>(std::lround(c->height())) : 0;
}

}  // namespace dvk
