#pragma once
// The button registry: turns a clip of a screen's art into a button (hand
// cursor, caption, click function, click sound, darkened while disabled).
// It holds the clips weakly: a clip whose screen has gone is forgotten, and
// its record with it. Hover labels are stored for the screens' sake and not
// shown. One instance per run.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"

namespace dvk {

class GameSkinButtonManager : public Singleton<GameSkinButtonManager> {
public:
    static constexpr const char* kClassName = "dvk::GameSkinButtonManager";
    // Before every other handler of the clip: the click stops at the clip.
    static constexpr int CLICK_PRIORITY = 2147483647;

    explicit GameSkinButtonManager(Guard g) : Singleton(g) {}
    ~GameSkinButtonManager();

    // Ignored for a null or already registered clip (the first function and
    // label stay). Shows frame 1; a "ButtonText" child shows buttonText
    // unless it is empty. The clip's mouse state and tint stay as they were.
    void registerButton(const DisplayObjectPtr& clip, const std::string& hoverLabel,
                        std::function<void()> clickFunction, const std::string& buttonText = "");
    void setHoverLabel(const DisplayObject* clip, const std::string& hoverLabel);
    // Button mode, mouse, hand cursor, the handlers and the tint follow
    // `enable`; the frame shown stays. Registered clips only.
    void enabledButton(const DisplayObject* clip, bool enable);
    // Disables the clip and forgets it; it stays darkened and mouse-disabled.
    void removeRegisterBtutton(const DisplayObject* clip);

    bool isRegistered(const DisplayObject* clip) const;
    // The stored hover label ("" for a clip that is not registered).
    std::string hoverLabel(const DisplayObject* clip) const;
    // Registered clips that still exist.
    std::size_t size() const;

    // The same, for the clip as screens hold it.
    void setHoverLabel(const DisplayObjectPtr& clip, const std::string& hoverLabel) {
        setHoverLabel(clip.get(), hoverLabel);
    }
    void enabledButton(const DisplayObjectPtr& clip, bool enable) {
        enabledButton(clip.get(), enable);
    }
    void removeRegisterBtutton(const DisplayObjectPtr& clip) { removeRegisterBtutton(clip.get()); }
    bool isRegistered(const DisplayObjectPtr& clip) const { return isRegistered(clip.get()); }

private:
    struct Record {
        std::weak_ptr<DisplayObject> clip;
        std::string hoverLabel;
        std::function<void()> clickFunction;
        ListenerHandle click, down;
    };
    // Keyed by the clip's identity; a record whose clip has ended is stale
    // (its address may be taken by a new object) and is dropped on sight.
    mutable std::map<const DisplayObject*, Record> records_;

    Record* find(const DisplayObject* clip) const;
    void attach(DisplayObject& clip, Record& r);
    void onClick(const DisplayObject* clip, Event& e);
    void purge() const;
};

}  // namespace dvk
