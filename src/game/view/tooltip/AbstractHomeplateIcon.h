#pragma once
// A bound overlay whose picture is one plate holding one icon, centred over
// the overlay's spot. At the map's smallest zoom the plate is put away
// (deactive) and shown again above it (active).

#include "game/view/tooltip/BuildingIcon.h"
#include "game/view/tooltip/IHomeplateIcon.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class AbstractHomeplateIcon : public BuildingIcon, public IHomeplateIcon {
public:
    explicit AbstractHomeplateIcon(iso::IsoMapEntity& entity);

    void setBackgroundColors(std::uint32_t, std::uint32_t) override {}
    void setOutlineColor(std::uint32_t) override {}

    // Puts the icon on the plate at its own size and centres the plate
    // horizontally on the spot.
    void setIcon(DisplayObjectPtr icon);
    virtual std::string generateIconText() const { return {}; }

    void deactive() override;
    void active() override;
    void dispose() override;

    const std::shared_ptr<DisplayContainer>& plate() const { return plate_; }
    const DisplayObjectPtr& icon() const { return icon_; }

protected:
    void onTownZoom() override;

private:
    std::shared_ptr<DisplayContainer> plate_;
    DisplayObjectPtr icon_;
};

}  // namespace dvk
