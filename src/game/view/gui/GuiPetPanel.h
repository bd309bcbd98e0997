#pragma once
// One cell of the pet list bar: the picture of a pet kind and how many pets
// of that kind the player has. A click places a pet of the kind that is not
// on the map yet.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/model/player/PlayerPet.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Image;

// The player's pets of one kind.
struct PetKindEntry {
    std::string id;                  // the kind's id
    std::shared_ptr<PlayerPet> pet;  // the first pet of the kind met
    int count = 0;
    int deployCount = 0;  // those not on the map
};

class GuiPetPanel : public DisplayContainer {
public:
    // Hears how a placement started from a cell ends (true: placed). The
    // program wires it to the area controller's current controller.
    using PlacementWatch = std::function<void(std::function<void(bool placed)>)>;

    GuiPetPanel();
    void refresh(PetKindEntry& entry);
    void dispose();
    void onCellClick();

    double cellHeight() const;
    const DisplayObjectPtr& art() const { return art_; }
    PetKindEntry* entry() const { return entry_; }
    const std::shared_ptr<Image>& picture() const { return image_; }
    PlacementWatch watchPlacement;

private:
    DisplayObjectPtr art_;
    std::shared_ptr<Image> image_;
    PetKindEntry* entry_ = nullptr;
    ListenerHandle click_;
};

}  // namespace dvk
