#pragma once
// The one queue of popups of a run. It shows them one at a time in the
// popup layer, or stacks the head of the queue over the open ones when asked
// for IMMEDIATE; puts a dark modal backdrop under each; runs their slides;
// and removes, deactivates and disposes a popup when its close is requested.
// While a popup is active (`isActive`) the map holds still.
//
// Beyond the plain queue: removing a popup that still waits takes it out of
// the queue; removing a popup the manager does not hold only logs; the
// active list is handed out as a copy, so a walk that closes popups is safe;
// and `addPopupInFront` puts a popup at the head of the queue and shows it at
// once over everything, which the server-error popup uses.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/util/EventManager.h"
#include "game/util/Singleton.h"
#include "game/view/popup/Popup.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/PopupProperties.h"
#include "game/view/popup/transitions/IPopupTransition.h"

namespace dvk {

class Stage;

// What the manager needs of the program around it.
struct PopupHost {
    SpritePtr layer;                              // the popup layer
    double stageWidth = 1024, stageHeight = 768;  // the logical stage
    Stage* stage = nullptr;                       // its full-screen changes
    std::function<void()> showCursor;             // the plain pointer while popups show
    std::function<void()> hideCursor;             // the map's cursors again
};

class PopupManager : public EventManager, public Singleton<PopupManager> {
public:
    static constexpr const char* kClassName = "PopupManager";
    static constexpr int CENTER = 0, TOP = 1, LEFT = 2, RIGHT = 3, BOTTOM = 4;

    explicit PopupManager(Guard g);
    ~PopupManager() override;

    void attach(PopupHost host);
    const PopupHost& host() const { return host_; }
    double stageWidth() const { return host_.stageWidth; }
    double stageHeight() const { return host_.stageHeight; }
    const SpritePtr& container() const { return host_.layer; }

    // Queues the popup and shows it when it may.
    void addPopup(const PopupPtr& popup, bool modal = true, std::optional<Point> position = {},
                  const std::string& priority = PopupPriorities::SEQUENTIAL,
                  const std::string& transition = PopupTransitionType::NONE);
    // Puts the popup at the head of the queue and shows it now, over every
    // open popup; a popup already held stays where it is.
    void addPopupInFront(const PopupPtr& popup, bool modal = true);
    // `outTransition` empty: the one it came with (none when `useTransition`
    // is off).
    void removePopup(const PopupPtr& popup, const std::string& outTransition = "",
                     bool useTransition = true);
    // Closes every open popup with its close request, and drops what waits.
    void closeAll();

    // As the base; a QUEUE_EMPTY listener added while nothing is active makes
    // every QUEUE_EMPTY listener hear it at once.
    ListenerId addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                int priority = 0, bool useWeakReference = false);

    // The backdrop's look: black at half alpha over the logical stage.
    void draw(Sprite& sprite) const;
    void redrawCurrentBackdrop();

    // Copies: walking one while closing popups is safe.
    std::vector<PopupPtr> activePopups() const { return active_; }
    std::vector<PopupPtr> queuedPopups() const { return {queue_.begin(), queue_.end()}; }
    const PopupPtr& currentPopup() const { return current_; }
    const PopupProperties* currentPopupProperties() const;
    const PopupProperties* propertiesOf(const Popup* popup) const;
    bool isActive() const { return !active_.empty(); }
    std::size_t activeCount() const { return active_.size(); }
    bool holds(const Popup* popup) const { return registry_.count(popup) > 0; }

    // Held back for the end of a battle; nothing adds to it.
    static std::vector<PopupPtr>& delayPopUps();

private:
    struct Registration {
        PopupPtr popup;
        PopupProperties props;
        ListenerHandle backdropOnStage;
    };
    void showNext(bool force);
    void show(const PopupPtr& popup);
    void makeBackdrop(Registration& reg);
    void finishRemoval(const PopupPtr& popup, bool dispose, bool deactivated);
    void onFullScreen();
    bool inLayer(const Popup& popup) const;
    bool isWaiting(const Popup* popup) const;

    PopupHost host_;
    std::deque<PopupPtr> queue_;
    std::vector<PopupPtr> active_;
    PopupPtr current_;
    std::map<const Popup*, Registration> registry_;
    ListenerHandle fullScreen_;
};

}  // namespace dvk
