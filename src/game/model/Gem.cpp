/*
 * Binds the ore slots of a Gem to record fields and finds a slot's ore by that same field name.
 */
#include "game/model/Gem.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Gem>& Gem::fields() {
    static const FieldTable<Gem> table = [] {
        FieldTable<Gem> t;
        t.field("id", &Gem::id);
        t.field("gem0", &Gem::gem0);
        t.field("gem1", &Gem::gem1);
        t.field("gem2", &Gem::gem2);
        t.field("gem3", &Gem::gem3);
        t.field("gem4", &Gem::gem4);
        return t;
    }();
    return table;
}

const std::string& Gem::oreInSlot(std::string_view slot) const {
    // Static because the method returns a reference: the empty text has to outlive the call. Slot
    // names match exactly, case included.
    static const std::string none;
    if (slot == "gem0") return gem0;
    if (slot == "gem1") return gem1;
    if (slot == "gem2") return gem2;
    if (slot == "gem3") return gem3;
    if (slot == "gem4") return gem4;
    return none;
}

}  // namespace dvk
