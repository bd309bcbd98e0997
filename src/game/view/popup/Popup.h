#pragma once
// The base of every window of the game. A popup has a declared size, one
// inner container that holds all content and carries its position and
// scale, a placement by alignment, a fitting to screens smaller than the
// window, a default panel background, the hooks the manager calls, a close
// request and an optional timed close.
//
// Creation runs in two steps so that a subclass's `init` sees what its
// constructor was given but nothing it sets afterwards: Popup::create<T>(...)
// runs T's constructor (the base steps and whatever each class keeps from
// its arguments), then `init`, then `finishConstruction` of each class from
// the base up. A failure in any step (art that lacks a child) leaves nothing
// behind.

#include <memory>
#include <optional>
#include <string>

#include "game/view/components/ui/CloseTimer.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Popup : public DisplayContainer {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        std::shared_ptr<T> p(new T(std::forward<Args>(args)...));
        p->init();
        p->finishConstruction();
        return p;
    }
    ~Popup() override;

    // Placement.
    void setBackgroud() { reposition(); }
    // Scales the popup down to the logical stage when it is larger, and
    // centres it whatever its alignment.
    void resetPositionForSpecialScreen();

    // Hooks: shown (or at the end of its slide in), and removed.
    virtual void activate() {}
    virtual void deactivate() {}
    // Stops a pending timed close, then runs the deactivate hook; what the
    // manager and the slides call.
    void runDeactivate();

    // Drops the stage listeners; the popup stays usable and may be added
    // again.
    virtual void dispose();
    // Closes the popup after `ms` unless a timed close is already pending.
    void setCloseTime(double ms = 2000);
    bool closeTimePending() const;
    std::string toString() const { return "Popup " + std::to_string(id_); }
    // The close request: CLOSE on the popup, then the manager removes it.
    virtual void onClickClose();

    // Content goes into the inner container.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr removeChild(const DisplayObject* child);

    // The declared size; writing it rebuilds the default panel and places
    // the popup again.
    double width() const { return w_; }
    double height() const { return h_; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    bool useDefaultBackground() const { return useDefaultBackground_; }
    void setUseDefaultBackground(bool on);
    const DisplayObjectPtr& defaultBackground() const { return defaultBackground_; }

    // The inner container's place; the popup itself stays at 0, 0.
    double x() const { return main_->x(); }
    double y() const { return main_->y(); }
    void setX(double v) { main_->setX(v); }
    void setY(double v) { main_->setY(v); }
    void setPosition(double x, double y) { main_->setPosition(x, y); }
    double scale() const { return main_->scaleX(); }
    int id() const { return id_; }
    int alignType() const { return alginType_; }
    void setAlignType(int code) { alginType_ = code; }
    const SpritePtr& mainContainer() const { return main_; }

    // Where addPopup was asked to put it (used by LEFT, RIGHT, BOTTOM).
    std::optional<Point> positionPoint;

protected:
    Popup(double width, double height, int alginType = 0, DisplayObjectPtr customBg = nullptr);

    // Builds content; runs after the constructors, before finishConstruction.
    virtual void init() {}
    // The rest of the construction; overrides call the base first.
    virtual void finishConstruction();

    void centerHorizontally(DisplayObject& child) const;
    virtual void onAddedToStage();
    virtual void onFullScreen() { reposition(); }
    virtual void onResize() { reposition(); }
    virtual void onRemovedFromStage();
    // Places the popup by its alignment (declared size, current scale).
    virtual void reposition();

    double w_, h_;
    int alginType_;
    SpritePtr main_;

private:
    int id_;
    bool useDefaultBackground_ = false;
    DisplayObjectPtr defaultBackground_;
    DisplayObjectPtr customBackground_;
    ListenerGroup ownListeners_;
    ListenerHandle fullScreen_;
    CloseTimer closeTimer_;
};

using PopupPtr = std::shared_ptr<Popup>;

}  // namespace dvk
