#pragma once
// The per-frame driver of skin animation: on each display frame it asks
// every registered entity in view to advance, and holds still while a popup
// is open, a battle is shown or the map is being dragged.

#include <functional>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

namespace iso {
class IsoStaticEntity;
}

class IsoMapObjectSkinRenderManager : public Singleton<IsoMapObjectSkinRenderManager> {
public:
    static constexpr const char* kClassName = "dvk::IsoMapObjectSkinRenderManager";
    explicit IsoMapObjectSkinRenderManager(Guard g) : Singleton(g) {}

    // The dispatcher of the display frames (the runtime stage).
    void setFrameSource(EventDispatcher* source);
    // What holds the screen besides a popup.
    std::function<bool()> battleShown;
    std::function<bool()> dragging;

    void add(iso::IsoStaticEntity* e);
    void remove(iso::IsoStaticEntity* e);
    // A second start adds no second listener.
    void start();
    void stop();
    // Empties the list and stops; start works again afterwards.
    void dispose();
    bool running() const { return frames_.active(); }
    bool pause = false;

    // One display frame.
    void onFrame();
    // Frames on which the entities were asked to advance.
    long framesRendered() const { return rendered_; }

private:
    bool held() const;
    EventDispatcher* source_ = nullptr;
    ListenerHandle frames_;
    long rendered_ = 0;
};

}  // namespace dvk
