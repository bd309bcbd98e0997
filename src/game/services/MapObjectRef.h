#pragma once
// A map view of an owned object as the commands use it: its model record,
// its tile and the few effects a reply asks of it. The map objects give the
// real views; tests give plain ones.

#include <memory>
#include <string>

namespace dvk {

class AbstractGamePlayerAssectObject;

class MapObjectRef {
public:
    // What a tile owner is, for the land-expansion scan and the move commands.
    enum class Kind { Building, Road, Wall, Decoration, Pet, Garbage };

    virtual ~MapObjectRef() = default;
    virtual Kind kind() const = 0;
    virtual std::shared_ptr<AbstractGamePlayerAssectObject> recordPtr() const = 0;
    AbstractGamePlayerAssectObject& record() const { return *recordPtr(); }
    virtual int gridX() const = 0;
    virtual int gridY() const = 0;
    // Re-skins a building after an upgrade.
    virtual void upgrade() {}
    // Plays the move effect under the building's skin.
    virtual void showMoveEffect() {}
    // The purchase reply gave the record its server id (a building then
    // shows its construction site).
    virtual void onDataIdArrived() {}
    // Finishes a harvest that waited for a recruited pet to be placed.
    virtual void reayDoHarverst() {}
    // Sets the footprint of a view (pets take their record's grid).
    virtual void setFootprint(int /*width*/, int /*length*/) {}
};

using MapObjectRefPtr = std::shared_ptr<MapObjectRef>;

// The wire word of a prop view's kind.
inline const char* propKindWord(MapObjectRef::Kind k) {
    switch (k) {
        case MapObjectRef::Kind::Road:
            return "road";
        case MapObjectRef::Kind::Wall:
            return "wall";
        default:
            return "decoration";
    }
}

}  // namespace dvk
