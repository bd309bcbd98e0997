/*
 * Binds the wire names of an equipment piece straight to its members and finds its static record
 * through the item id.
 */
#include "game/model/player/PlayerEquipment.h"

#include "game/model/Equipment.h"
#include "game/model/player/ModelLookups.h"

namespace dvk {

// The table is built on the first call and shared by later ones; no setter runs, so values are
// stored without range checks here.
const FieldTable<PlayerEquipment>& PlayerEquipment::fields() {
    static const FieldTable<PlayerEquipment> table = [] {
        FieldTable<PlayerEquipment> t;
        t.field("dataid", &PlayerEquipment::dataid)
            .field("itemid", &PlayerEquipment::itemid)
            .field("petitemid", &PlayerEquipment::petitemid)
            .field("strengthen", &PlayerEquipment::strengthen)
            .field("position", &PlayerEquipment::position)
            .field("updatetime", &PlayerEquipment::updatetime)
            .field("slot", &PlayerEquipment::slot)
            .field("quality", &PlayerEquipment::quality)
            .field("reserve1", &PlayerEquipment::reserve1)
            .field("reserve2", &PlayerEquipment::reserve2)
            .field("status", &PlayerEquipment::status);
        return t;
    }();
    return table;
}

// Looked up again on each call, so a changed itemid takes effect at once; callers must handle
// null.
const Equipment* PlayerEquipment::equipment() const {
    return lookups::equipment(itemid);
}

}  // namespace dvk
