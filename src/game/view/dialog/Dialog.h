#pragma once
// The base of the speech and quest windows, which live in the dialog layer
// above the popups. One inner container holds the content and carries the
// position. A dialog has no declared size: its width and height are what it
// draws, unless a subclass says otherwise.
//
// Creation runs in two steps, as for popups: Dialog::create<T>(...) runs the
// constructors, then `init`, then `finishConstruction` from the base up.

#include <memory>
#include <optional>
#include <string>

#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Dialog : public DisplayContainer {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        std::shared_ptr<T> d(new T(std::forward<Args>(args)...));
        d->init();
        d->finishConstruction();
        return d;
    }
    ~Dialog() override;

    virtual void activate() {}
    virtual void deactivate() {}
    virtual void dispose();
    void setCloseTime(double ms = 2000);
    std::string toString() const { return "Dialog " + std::to_string(id_); }
    // CLOSE on the dialog, then the manager removes it.
    virtual void close();

    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr removeChild(const DisplayObject* child);

    virtual double dialogWidth() const { return main_->width(); }
    virtual double dialogHeight() const { return main_->height(); }
    double x() const { return main_->x(); }
    double y() const { return main_->y(); }
    void setX(double v) { main_->setX(v); }
    void setY(double v) { main_->setY(v); }
    int id() const { return id_; }
    int alignType() const { return alginType_; }
    void setAlignType(int code) { alginType_ = code; }

    std::optional<Point> positionPoint;

protected:
    explicit Dialog(int alginType = 0);
    virtual void init() {}
    virtual void finishConstruction() {}
    void centerHorizontally(DisplayObject& child) const;
    virtual void onAddedToStage();
    virtual void onFullScreen() { reposition(); }
    virtual void onRemovedFromStage();
    virtual void reposition();

    int alginType_;
    SpritePtr main_;

private:
    int id_;
    ListenerGroup ownListeners_;
    ListenerHandle fullScreen_;
    TimerHandle closeTimer_;
};

using DialogPtr = std::shared_ptr<Dialog>;

}  // namespace dvk
