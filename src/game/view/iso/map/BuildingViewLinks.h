#pragma once
// What a building view reaches beyond its own folder: the action bar, the
// office staff screen, the pet placement of a recruited pet, the status
// plate and the text tip, the cursor stack, the pointer's entity mark, the
// tutorial's build step and the background preloader. The program sets each
// link once; an unset link is logged at its use and the view goes on as if
// it had done nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/model/player/ResourceChange.h"
#include "game/services/MapObjectRef.h"
#include "game/util/Singleton.h"
#include "runtime/iso/IsoDisplayObject.h"

namespace dvk {

class GameIsoPlayerBuilding;

// An overlay the view shows and disposes (a status plate, a text tip).
class IBuildingOverlay {
public:
    virtual ~IBuildingOverlay() = default;
    virtual iso::IsoDisplayObjectPtr display() = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual void dispose() = 0;
};
using BuildingOverlayPtr = std::shared_ptr<IBuildingOverlay>;

// A production chosen with the cursor for buildings of one kind.
struct ProduceChoice {
    std::string productId;
    ResourceChange cost;
    std::string itemid;  // the kind it was chosen for
};

class BuildingViewLinks : public Singleton<BuildingViewLinks, SingletonFailure::Plain> {
public:
    explicit BuildingViewLinks(Guard g) : Singleton(g) {}

    // The action bar over the building (it selects the building).
    std::function<void(GameIsoPlayerBuilding&)> showActionBar;
    // The office staff screen of a government building at step 3.
    std::function<void(GameIsoPlayerBuilding&)> showGovernmentStaff;
    // Starts placing a recruited pet for the building (the area controller's
    // pet move); the placement path finishes the harvest.
    std::function<void(MapObjectRefPtr pet, GameIsoPlayerBuilding&)> startPetPlacement;
    // A status plate of a kind ("harvest", "waittingProducing").
    std::function<BuildingOverlayPtr(GameIsoPlayerBuilding&, const std::string& kind)>
        makeStatusPlate;
    // A text tip with its text, text colour and glow colour.
    std::function<BuildingOverlayPtr(GameIsoPlayerBuilding&, const std::string& text,
                                     std::uint32_t color, std::uint32_t glow)>
        makeTextTip;
    // Pushes a named cursor ("harvestCoin", "harvestEssence", "build");
    // returns its id for removeCursor.
    std::function<std::string(const std::string& name)> pushCursor;
    std::function<void(const std::string& id)> removeCursor;
    // Marks the building as the entity under the pointer.
    std::function<void(GameIsoPlayerBuilding&)> markUnderPointer;
    // The production choice the cursor holds, if any.
    std::function<std::optional<ProduceChoice>()> produceChoice;
    // Fetches the library of the view's skin when it is not there and skins
    // the view again once it came (a look that changed after the map was
    // laid out).
    std::function<void(GameIsoPlayerBuilding&)> loadSkin;
    // Loads a file ahead at the lowest priority.
    std::function<void(const std::string& url)> preload;
};

}  // namespace dvk
