#pragma once
// An overlay bound to one map object: transparent until shown, faded in by
// show, hidden at once by hide. The object is held weakly: once it has left
// the map the overlay is bound to nothing.

#include <memory>

#include "game/view/context/IsoOverlaySprite.h"

namespace dvk {
namespace iso {
class IsoMapEntity;
}

class BuildingHoverGraphicBase : public IsoOverlaySprite {
public:
    explicit BuildingHoverGraphicBase(iso::IsoMapEntity& entity);
    ~BuildingHoverGraphicBase() override;

    // The bound object, or null (none bound, gone, or disposed).
    iso::IsoMapEntity* building() const;
    void setBuilding(iso::IsoMapEntity* entity);

    void dispose() override;
    // Stops the overlay's running work; nothing here.
    virtual void idle() {}
    // Alpha 0 at once (no fade-out); without keepRunning also idle.
    virtual void hide(double duration = 0.3, double delay = 0, bool keepRunning = true);
    // Fades the alpha from where it is to 1.
    virtual void show(double duration = 0.3, double delay = 0);

private:
    iso::IsoMapEntity* entity_ = nullptr;
    std::weak_ptr<iso::IsoDisplayObject> weak_;
    bool shared_ = false;
};

}  // namespace dvk
