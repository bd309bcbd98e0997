/*
 * Binds the id of an enemy row and its ten numbered lists, one attribute per member. The lists
 * stay unparsed text. A further list needs both a member and an entry here to be read.
 */
#include "game/model/RaidPet.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<RaidPet>& RaidPet::fields() {
    static const FieldTable<RaidPet> table = [] {
        FieldTable<RaidPet> t;
        t.custom("id", recordfields::number("id", &RaidPet::id));
        t.field("pet_ids1", &RaidPet::pet_ids1);
        t.field("pet_ids2", &RaidPet::pet_ids2);
        t.field("pet_ids3", &RaidPet::pet_ids3);
        t.field("pet_ids4", &RaidPet::pet_ids4);
        t.field("pet_ids5", &RaidPet::pet_ids5);
        t.field("pet_ids6", &RaidPet::pet_ids6);
        t.field("pet_ids7", &RaidPet::pet_ids7);
        t.field("pet_ids8", &RaidPet::pet_ids8);
        t.field("pet_ids9", &RaidPet::pet_ids9);
        t.field("pet_ids10", &RaidPet::pet_ids10);
        return t;
    }();
    return table;
}

}  // namespace dvk
