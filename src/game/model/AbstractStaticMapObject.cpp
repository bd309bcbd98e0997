/*
 * Derives tile sizes and facing flags from the grid and angles text while keeping the text itself.
 * The field table routes both columns through the setters, so loading a record fills the derived
 * values too.
 */
#include "game/model/AbstractStaticMapObject.h"

#include "game/model/RecordFields.h"
#include "game/model/RecordFormats.h"

namespace dvk {

void AbstractStaticMapObject::setGrid(std::string value) {
    grid = std::move(value);
    auto size = recordformats::parseFootprint(grid);
    iso_width = size.width;
    iso_length = size.length;
}

void AbstractStaticMapObject::setAngles(std::string value) {
    angles_ = std::move(value);
    // Cleared first, so that setting a new list drops facings that only the earlier one had.
    ne_ = nw_ = se_ = sw_ = false;
    recordformats::forEachEntry(angles_, ',', [this](std::string_view a) {
        // The match is exact and case-sensitive: "NE,SW" sets ne_ and sw_. An unknown entry sets
        // no flag but stays in angles_.
        if (a == "NE") ne_ = true;
        if (a == "NW") nw_ = true;
        if (a == "SE") se_ = true;
        if (a == "SW") sw_ = true;
    });
}

std::vector<std::string> AbstractStaticMapObject::availableDirections() const {
    return recordformats::splitList(angles_);
}

const FieldTable<AbstractStaticMapObject>& AbstractStaticMapObject::fields() {
    using T = AbstractStaticMapObject;
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        t.inherit(AbstractNamedGameObject::fields());
        t.setter<std::string>("grid", [](T& r, std::string v) { r.setGrid(std::move(v)); });
        // These two columns write the same members that setGrid fills, so whichever is applied
        // last wins.
        t.custom("iso_width", recordfields::number("iso_width", &T::iso_width));
        t.custom("iso_length", recordfields::number("iso_length", &T::iso_length));
        t.setter<std::string>("angles", [](T& r, std::string v) { r.setAngles(std::move(v)); });
        t.custom("max_ownable", recordfields::number("max_ownable", &T::max_ownable));
        t.alias("maxOwnable", "max_ownable");
        return t;
    }();
    return table;
}

}  // namespace dvk
