#pragma once
// What the tutorial's pointers reach of the program: the layers they are
// drawn in, the HUD's registry of named elements, the home stage and the
// first map object of an item, the cover, and the HUD buttons a masked
// pointer unlocks. The shell connects each part; a missing one resolves
// nothing (the help then stops like for any target it cannot find).

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayContainer.h"

namespace dvk {

class IIsoMapEntity;
namespace iso {
class IsoStage;
}

struct HelpPointerHost {
    // The tooltip layer (pointers and the hand; it takes no mouse) and the
    // dialog layer (the mask at its index 0), both in the game root's
    // coordinates.
    std::function<DisplayContainer*()> tooltipLayer;
    std::function<DisplayContainer*()> dialogLayer;
    // The element registered under a name in the HUD; null when none.
    std::function<DisplayObjectPtr(const std::string&)> registryElement;
    // Opens the HUD's settings bar when it is closed (and closes it when open).
    std::function<void()> toggleSettings;
    // The home stage: tile points, the ghost marker's overlay scene and the
    // view's glide.
    std::function<iso::IsoStage*()> isoStage;
    // The first building, prop or garbage of an item id on the shown map.
    std::function<const IIsoMapEntity*(const std::string& kind, const std::string& itemId)>
        firstMapObject;
    // The game's cover over everything while the view glides.
    std::function<void()> showCover;
    std::function<void()> hideCover;
    // A HUD button that the campaign map's steps locked takes the mouse
    // again (its registry name).
    std::function<void(const std::string& name)> unlockButton;
    // The arrow over the current island of the campaign map is hidden.
    std::function<void()> hidePveArrow;
    // Loads an art library into the class space (the tutorial's own, at the
    // start of the new-player tutorial).
    std::function<void(const std::string& url)> loadArtLibrary;
};

}  // namespace dvk
