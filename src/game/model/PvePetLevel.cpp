/*
 * Binds the id and health of an enemy level row as numbers and logs attribute text that is not
 * one.
 */
#include "game/model/PvePetLevel.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PvePetLevel>& PvePetLevel::fields() {
    static const FieldTable<PvePetLevel> table = [] {
        FieldTable<PvePetLevel> t;
        t.custom("id", recordfields::number("id", &PvePetLevel::id));
        t.custom("health", recordfields::number("health", &PvePetLevel::health));
        return t;
    }();
    return table;
}

}  // namespace dvk
