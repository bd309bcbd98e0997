#pragma once
// The stack of custom cursors: images that follow the pointer to show what a
// click on the map will do. The top entry shows; pushing an image already on
// the stack brings its entry to the top with its old id. The system pointer
// takes over while a popup or dialog shows, over the HUD, after the pointer
// left the window, and in the HUD's battle-selection states. Also keeps the
// production-choice record that picking and building clicks read.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Stage;

class CursorController : public EventDispatcher, public Singleton<CursorController> {
public:
    static constexpr const char* kClassName = "CursorController";
    static constexpr const char* SHOW_CURSOR = "showCursor";
    static constexpr const char* HIDE_CURSOR = "hideCursor";
    // Leaving the HUD keeps the system pointer in these HUD states.
    static bool isBattleSelectState(const std::string& hudState);

    struct Entry {
        DisplayObjectPtr displayObj;  // none: no image
        int id = 0;
        bool keepSystemCursor = false;
        const void* source = nullptr;  // what was pushed, to find it again
    };
    // The production-choice record: "producing", cost, product, building.
    struct ProduceChoice {
        Value cost;
        Value product;
        std::weak_ptr<void> building;
    };

    explicit CursorController(Guard g);
    ~CursorController() override;

    // The cursor layer of the game root (topmost, takes no mouse input);
    // the controller reaches the stage through it.
    void attach(std::shared_ptr<DisplayContainer> layer);
    // True while a popup is active; the popup port by default.
    std::function<bool()> popupActive;
    // The HUD's state; the HUD port by default.
    std::function<std::string()> hudState;

    // Pushes an image (none: returns 0 and changes nothing); returns the
    // id of the top entry.
    int setCursor(DisplayObjectPtr cursor, bool keepSystemCursor = false);
    // Bitmap data is shown in a bitmap; the same data finds its entry again.
    int setCursor(BitmapDataPtr cursor, bool keepSystemCursor = false);
    // A class of image: a new image of it is made.
    int setCursor(const std::function<DisplayObjectPtr()>& make, bool keepSystemCursor = false);
    // An entry without image (the system pointer shows).
    int setCursorWithoutImage(bool keepSystemCursor = false);
    void removeCursor(int id);
    void removeAllCursors();
    bool hasCursor(int id) const;
    const Entry* getCurrentCursor() const { return current_ ? &*current_ : nullptr; }
    void setCursorByID(int id);
    void updateCurrentCursor(bool force = false);
    // The system pointer instead of the custom image.
    void showCursor();
    // The custom image of the top entry again.
    void hideCursor();
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool disabledCursor() const { return disabledCursor_; }
    int getCursorWidth() const;
    int getCursorHeight() const;
    const std::vector<Entry>& stack() const { return stack_; }

    // Pointer over and off the HUD, and the HUD's state changes.
    void onHudOver();
    void onHudOut();
    void onHudStateChange(const std::string& state);

    int setProduceCursor(Value cost, Value product, std::weak_ptr<void> building);
    bool hasProduceCursor() const { return produce_.has_value(); }
    const std::optional<ProduceChoice>& getProduceCursor() const { return produce_; }

    DisplayObjectPtr addCursorTail(DisplayObjectPtr tail);
    DisplayObjectPtr reMoveCursorTail();

private:
    int push(DisplayObjectPtr image, const void* source, bool keep);
    bool popupIsActive() const;
    Stage* stage() const;
    void follow(bool on);
    void placeAtPointer();
    void takeOut(const std::optional<Entry>& e);
    void hookStage();

    std::shared_ptr<DisplayContainer> layer_;
    std::vector<Entry> stack_;
    std::optional<Entry> current_;
    std::optional<ProduceChoice> produce_;
    DisplayObjectPtr tail_;
    int nextId_ = 1;
    bool disabledCursor_ = false, enabled_ = true;
    ListenerGroup own_;
    ListenerHandle added_, leave_, move_;
};

}  // namespace dvk
