#include "game/control/cursor/CursorController.h"

#include <algorithm>
#include <cmath>

#include "game/services/GameServices.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {
// Pointer moves reach the cursor before ordinary listeners.
constexpr int kFollowPriority = 10;
}  // namespace

bool CursorController::isBattleSelectState(const std::string& s) {
    return s == "SELECT_Friend_FOR_BATTLE" || s == "SELECT_Map_FOR_BATTLE" ||
           s == "SELECT_PET_FOR_BATTLE";
}

CursorController::CursorController(Guard g) : Singleton(g) {
    own_ += listen(SHOW_CURSOR, [this](Event&) { setEnabled(true); });
    own_ += listen(HIDE_CURSOR, [this](Event&) { setEnabled(false); });
}

CursorController::~CursorController() {
    if (current_) takeOut(current_);
    if (Stage* s = stage()) s->setSystemPointerVisible(true);
}

void CursorController::attach(std::shared_ptr<DisplayContainer> layer) {
    layer_ = std::move(layer);
    added_.dispose();
    if (!layer_) return;
    added_ = layer_->listen(display_event::ADDED_TO_STAGE, [this](Event&) { hookStage(); });
    hookStage();
}

void CursorController::hookStage() {
    Stage* s = stage();
    if (!s) return;
    leave_ = s->listen(display_event::MOUSE_LEAVE, [this](Event&) {
        disabledCursor_ = true;
        updateCurrentCursor(true);
    });
}

Stage* CursorController::stage() const {
    return layer_ ? layer_->stage() : nullptr;
}

bool CursorController::popupIsActive() const {
    return popupActive ? popupActive() : services().popups().isActive();
}

int CursorController::setCursor(DisplayObjectPtr cursor, bool keep) {
    if (!cursor) return 0;
    const void* source = cursor.get();
    return push(std::move(cursor), source, keep);
}

int CursorController::setCursor(BitmapDataPtr cursor, bool keep) {
    if (!cursor) return 0;
    const void* source = cursor.get();
    return push(std::make_shared<Bitmap>(std::move(cursor)), source, keep);
}

int CursorController::setCursor(const std::function<DisplayObjectPtr()>& make, bool keep) {
    if (!make) return 0;
    return setCursor(make(), keep);
}

int CursorController::setCursorWithoutImage(bool keep) {
    return push(nullptr, nullptr, keep);
}

int CursorController::push(DisplayObjectPtr image, const void* source, bool keep) {
    auto same = std::find_if(stack_.begin(), stack_.end(),
                             [&](const Entry& e) { return e.source == source; });
    if (same != stack_.end()) {
        Entry e = *same;
        stack_.erase(same);
        stack_.push_back(std::move(e));
    } else {
        stack_.push_back({std::move(image), nextId_++, keep, source});
    }
    disabledCursor_ = false;
    updateCurrentCursor(true);
    return stack_.back().id;
}

void CursorController::removeCursor(int id) {
    auto it =
        std::find_if(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != stack_.end()) stack_.erase(it);
    updateCurrentCursor();
}

void CursorController::removeAllCursors() {
    stack_.clear();
    produce_.reset();
    updateCurrentCursor();
}

bool CursorController::hasCursor(int id) const {
    return std::any_of(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.id == id; });
}

void CursorController::setCursorByID(int id) {
    auto it =
        std::find_if(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == stack_.end()) return;
    push(it->displayObj, it->source, it->keepSystemCursor);
}

void CursorController::updateCurrentCursor(bool force) {
    if (!enabled_) return;
    std::optional<Entry> wanted;
    if (!stack_.empty() && !disabledCursor_ && !popupIsActive()) wanted = stack_.back();
    if (wanted) {
        if (Stage* s = stage())
            s->setSystemPointerVisible(wanted->keepSystemCursor || !wanted->displayObj);
        follow(true);
    } else {
        if (Stage* s = stage()) s->setSystemPointerVisible(true);
        follow(false);
    }
    const bool differs = wanted.has_value() != current_.has_value() ||
                         (wanted && current_ && wanted->id != current_->id);
    if (!differs && !force) return;
    takeOut(current_);
    current_ = std::move(wanted);
    if (current_ && current_->displayObj && layer_) {
        layer_->addChild(current_->displayObj);
        placeAtPointer();
    }
}

void CursorController::follow(bool on) {
    if (!on) {
        move_.dispose();
        return;
    }
    if (move_.active()) return;
    if (Stage* s = stage())
        move_ = s->listen(
            MouseEvent::MOUSE_MOVE, [this](Event&) { placeAtPointer(); }, kFollowPriority);
}

void CursorController::placeAtPointer() {
    if (!current_ || !current_->displayObj) return;
    Stage* s = stage();
    if (!s) return;
    Point p = s->mousePosition();
    if (auto* parent = current_->displayObj->parent()) p = parent->globalToLocal(p);
    current_->displayObj->setPosition(p.x, p.y);
}

void CursorController::takeOut(const std::optional<Entry>& e) {
    if (e && e->displayObj) e->displayObj->removeFromParent();
}

void CursorController::showCursor() {
    disabledCursor_ = true;
    updateCurrentCursor(true);
}

void CursorController::hideCursor() {
    disabledCursor_ = false;
    updateCurrentCursor(true);
}

void CursorController::setEnabled(bool on) {
    if (on == enabled_) return;
    if (!on) {
        if (current_ && current_->displayObj) {
            if (Stage* s = stage()) s->setSystemPointerVisible(true);
            follow(false);
            takeOut(current_);
        }
        enabled_ = false;
        return;
    }
    enabled_ = true;
    if (current_ && current_->displayObj) updateCurrentCursor(true);
}

int CursorController::getCursorWidth() const {
    if (!current_ || !current_->displayObj) return 0;
    return static_cast<int>(std::lround(current_->displayObj->width()));
}

int CursorController::getCursorHeight() const {
    if (!current_ || !current_->displayObj) return 0;
    return static_cast<int>(std::lround(current_->displayObj->height()));
}

void CursorController::onHudOver() {
    showCursor();
}

void CursorController::onHudOut() {
    const std::string s = hudState ? hudState() : services().hud().state();
    if (isBattleSelectState(s)) return;
    hideCursor();
}

void CursorController::onHudStateChange(const std::string& state) {
    if (isBattleSelectState(state)) showCursor();
}

int CursorController::setProduceCursor(Value cost, Value product, std::weak_ptr<void> building) {
    const int id = product.isObject() ? static_cast<int>(product["id"].toNumber()) : 0;
    produce_ = ProduceChoice{std::move(cost), std::move(product), std::move(building)};
    return id;
}

DisplayObjectPtr CursorController::addCursorTail(DisplayObjectPtr tail) {
    tail_ = std::move(tail);
    return tail_;
}

DisplayObjectPtr CursorController::reMoveCursorTail() {
    if (tail_) tail_->removeFromParent();
    return tail_;
}

}  // namespace dvk
