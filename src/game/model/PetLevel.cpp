/*
 * Binds the attributes of a pet level row to numeric members. Such a row supplies the health,
 * defense and damage factors by which the level methods of Pet multiply.
 */
#include "game/model/PetLevel.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<PetLevel>& PetLevel::fields() {
    // The static local is built on the first call and shared by later ones; C++ guarantees a
    // single build even when first calls run concurrently.
    static const FieldTable<PetLevel> table = [] {
        FieldTable<PetLevel> t;
        t.custom("id", recordfields::number("id", &PetLevel::id));
        t.custom("battleNum", recordfields::number("battleNum", &PetLevel::battleNum));
        t.custom("health", recordfields::number("health", &PetLevel::health));
        t.custom("damage", recordfields::number("damage", &PetLevel::damage));
        t.custom("defense", recordfields::number("defense", &PetLevel::defense));
        t.custom("racing_cash", recordfields::number("racing_cash", &PetLevel::racing_cash));
        t.custom("critical", recordfields::number("critical", &PetLevel::critical));
        t.custom("critical_defense",
                 recordfields::number("critical_defense", &PetLevel::critical_defense));
        t.custom("racing_exp", recordfields::number("racing_exp", &PetLevel::racing_exp));
        return t;
    }();
    return table;
}

}  // namespace dvk
