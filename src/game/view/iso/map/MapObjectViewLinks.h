#pragma once
// What the prop, pet and garbage views reach beyond their folder: the area
// controller's moves, the road and wall re-tiling, the raid screens, the
// clear cursor and the glowing text tips. The program sets each link once;
// an unset link is logged at its use and the view goes on as if it had done
// nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "game/services/MapObjectRef.h"
#include "game/util/Singleton.h"
#include "game/view/iso/map/BuildingViewLinks.h"

namespace dvk {

namespace iso {
class IsoMapEntity;
}

class MapObjectViewLinks : public Singleton<MapObjectViewLinks, SingletonFailure::Plain> {
public:
    explicit MapObjectViewLinks(Guard g) : Singleton(g) {}

    // The area controller starts moving the object (a prop, a garbage).
    std::function<void(MapObjectRefPtr)> onPropMove;
    std::function<void(MapObjectRefPtr)> onGarbageMove;
    // Re-skins every road or every wall after one left the map.
    std::function<void()> refreshRoads;
    std::function<void()> refreshWalls;
    // The raid screens: the level popup when the player holds state for the
    // raid, else the entry popup.
    std::function<void(std::int32_t raidId, bool hasState)> openRaid;
    // A production cursor is on the stack.
    std::function<bool()> productionCursorActive;
    // Sets the shared clear cursor.
    std::function<void()> setClearCursor;
    // A glowing text over the entity in the overlay layer (text, text
    // colour, glow colour).
    std::function<BuildingOverlayPtr(iso::IsoMapEntity&, const std::string& text,
                                     std::uint32_t color, std::uint32_t glow)>
        makeTextTip;
};

}  // namespace dvk
