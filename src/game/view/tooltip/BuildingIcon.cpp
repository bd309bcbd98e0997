/*
 * Ties an overlay sprite to a map entity through listeners on both sides. The entity's move and
 * mouse events adjust the sprite, the sprite's roll events go back to the entity, and the stage's
 * zoom event rescales it. dispose() undoes these ties and may be called repeatedly.
 */
#include "game/view/tooltip/BuildingIcon.h"

#include "game/model/player/PlayerBuilding.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/iso/IsoScene.h"

namespace dvk {

// The entity must already be owned by a shared_ptr, or shared_from_this() throws.
BuildingIcon::BuildingIcon(iso::IsoMapEntity& entity)
    : entity_(std::static_pointer_cast<iso::IsoMapEntity>(entity.shared_from_this())),
      raw_(&entity) {
    auto& box = *container();
    box.setButtonMode(true);
    box.setUseHandCursor(true);
    box.setMouseChildren(false);
    ownListeners_ += box.listen(MouseEvent::ROLL_OVER, [this](Event&) {
        over_ = true;
        forward(MouseEvent::ROLL_OVER);
    });
    ownListeners_ += box.listen(MouseEvent::ROLL_OUT, [this](Event&) {
        over_ = false;
        forward(MouseEvent::ROLL_OUT);
    });
    entityListeners_ += entity.listen(iso::IsoGridObjectMouseEvent::MOUSE_ENABLED,
                                      [this](Event&) { container()->setMouseEnabled(true); });
    entityListeners_ += entity.listen(iso::IsoGridObjectMouseEvent::MOUSE_DISABLED,
                                      [this](Event&) { container()->setMouseEnabled(false); });
    entityListeners_ +=
        entity.listen(iso::IsoMapEntityMoveEvent::MOVE, [this](Event&) { refreshPosition(); });
    if (auto* stage = entity.isoStage())
        zoom_ = stage->listen(iso::IsoStageEvent::ZOOM, [this](Event&) {
            applyScale();
            onTownZoom();
        });
    // The events report only changes, so the current mouse state, position and zoom are taken over
    // once here.
    container()->setMouseEnabled(entity.mouseEnabled());
    refreshPosition();
    applyScale();
}

BuildingIcon::~BuildingIcon() = default;

void BuildingIcon::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Must come before entity_ is reset, because forward() needs it to deliver the roll-out.
    if (over_) {
        over_ = false;
        forward(MouseEvent::ROLL_OUT);
    }
    entityListeners_.dispose();
    ownListeners_.dispose();
    zoom_.dispose();
    if (auto* scene = parentScene()) scene->removeChild(this);
    entity_.reset();
    raw_ = nullptr;
}

void BuildingIcon::forward(const char* type) {
    auto e = entity_.lock();
    if (!e || e->disposed()) return;
    MouseEvent m(type, {});
    e->dispatchEvent(m);
}

// Uses the raw pointer, which is valid only while the entity lives; refreshPosition() holds a lock
// on it when calling.
bool BuildingIcon::isFarm() const {
    auto* building = dynamic_cast<iso::IsoBuilding*>(raw_);
    return building && building->building() && building->building()->itemid() == FARM_ITEM_ID;
}

void BuildingIcon::refreshPosition() {
    auto e = entity_.lock();
    if (!e) return;
    const double top = isFarm() ? e->height() / 2 : e->height();
    moveTo(e->x(), e->y(), top);
}

// The inverse of the zoom: at zoom 2 the scale is 0.5. Without a stage the zoom counts as 1, and a
// zoom of 0 or less leaves the scale as it is.
void BuildingIcon::applyScale() {
    auto e = entity_.lock();
    const double zoom = e && e->isoStage() ? e->isoStage()->currentZoom() : 1;
    if (zoom > 0) container()->setScale(1 / zoom);
}

}  // namespace dvk
