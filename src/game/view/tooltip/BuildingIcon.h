#pragma once
// An overlay bound to a map entity: it stands on the entity's spot (at the
// top of its box, half way up for the farm), moves when the entity moves,
// takes the pointer exactly when the entity does and passes its roll-over
// and roll-out on to the entity, so hovering it counts as hovering the
// entity. Like every overlay it keeps its screen size at any zoom.

#include <memory>

#include "iso/IsoMapEntity.h"
#include "runtime/EventDispatcher.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {

class BuildingIcon : public iso::IsoSprite {
public:
    static constexpr const char* FARM_ITEM_ID = "220001";

    explicit BuildingIcon(iso::IsoMapEntity& entity);
    ~BuildingIcon() override;

    // Off its layer, listening ends and the entity is released; an entity
    // under the pointer gets its roll-out first.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // Hooks of the kinds of plate.
    virtual void deactive() {}
    virtual void active() {}

    iso::IsoMapEntity* entity() const { return entity_.lock().get(); }
    bool isOver() const { return over_; }

protected:
    void refreshPosition();
    // Reruns on every zoom of the entity's stage.
    virtual void onTownZoom() {}
    void applyScale();

private:
    void forward(const char* type);
    bool isFarm() const;

    std::weak_ptr<iso::IsoMapEntity> entity_;
    iso::IsoMapEntity* raw_ = nullptr;
    ListenerGroup entityListeners_, ownListeners_;
    ListenerHandle zoom_;
    bool over_ = false, disposed_ = false;
};

}  // namespace dvk
