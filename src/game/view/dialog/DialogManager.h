#pragma once
// The one queue of dialogs: the popup queue's twin in the dialog layer,
// without slides, fitting or redrawing. A dialog removed while something
// else had taken it out of its layer still finishes its removal, so it can
// be added again and the queue goes on.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/util/EventManager.h"
#include "game/util/Singleton.h"
#include "game/view/dialog/Dialog.h"
#include "game/view/dialog/DialogEvent.h"

namespace dvk {

class Stage;

struct DialogProperties {
    bool modal = true;
    SpritePtr background;
};

struct DialogHost {
    SpritePtr layer;  // the dialog layer
    double stageWidth = 1024, stageHeight = 768;
    Stage* stage = nullptr;
    std::function<void()> showCursor, hideCursor;
};

class DialogManager : public EventManager, public Singleton<DialogManager> {
public:
    static constexpr const char* kClassName = "DialogManager";
    static constexpr int CENTER = 0, TOP = 1, LEFT = 2, RIGHT = 3, BOTTOM = 4;

    explicit DialogManager(Guard g);
    ~DialogManager() override;

    void attach(DialogHost host);
    double stageWidth() const { return host_.stageWidth; }
    double stageHeight() const { return host_.stageHeight; }
    const SpritePtr& container() const { return host_.layer; }

    ListenerId addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                int priority = 0, bool useWeakReference = false);
    void adddialog(const DialogPtr& dialog, bool modal = true, std::optional<Point> position = {},
                   const std::string& priority = DialogPriorities::SEQUENTIAL);
    void removeDialog(const DialogPtr& dialog);
    void drawModalBackground(const Dialog& dialog);
    void removeModalBackground(const Dialog& dialog);

    std::vector<DialogPtr> activeDialogs() const { return active_; }
    const DialogPtr& currentDialog() const { return current_; }
    const DialogProperties* currentDialogProperties() const;
    bool isActive() const { return !active_.empty(); }
    bool holds(const Dialog* d) const { return registry_.count(d) > 0; }

private:
    struct Registration {
        DialogPtr dialog;
        DialogProperties props;
        ListenerHandle backdropOnStage;
    };
    void showNext(bool force);
    void show(const DialogPtr& dialog);
    void finishRemoval(const DialogPtr& dialog);
    void fill(Sprite& s) const;

    DialogHost host_;
    std::deque<DialogPtr> queue_;
    std::vector<DialogPtr> active_;
    DialogPtr current_;
    std::map<const Dialog*, Registration> registry_;
    ListenerHandle fullScreen_;
};

}  // namespace dvk
