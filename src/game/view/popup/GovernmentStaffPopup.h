#pragma once
// The office staff screen of a government building at its last steps: one
// cell per office of the building's `slot_name`, four to a row, each open,
// held by a friend or by a hired clerk; the main button asks friends for
// help, or, once every office is filled, finishes the construction. Office
// records are found by their `jobindex`, not by their place in the list.

#include <memory>
#include <string>
#include <vector>

#include "game/model/player/OfficeSlot.h"
#include "game/services/MapObjectRef.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/GuiGovermentJobPanel.h"

namespace dvk {

class PlayerBuilding;

class GovernmentStaffPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.GovernmentStaffPopup";
    static constexpr int kPerRow = 4;
    static constexpr double kCellsX = 40, kCellsY = 130, kGap = 10;

    enum class MainButton { Hidden, AskFriends, Finish };

    static std::shared_ptr<GovernmentStaffPopup> open(const MapObjectRefPtr& building);

    void setFinishConstructButton();
    // Every office has its record.
    bool allFilled() const;
    void pressMainButton();

    MainButton mainButton() const { return main_; }
    const std::vector<std::shared_ptr<GuiGovermentJobPanel>>& cells() const { return cells_; }
    const std::vector<OfficeSlot>& offices() const { return slots_; }
    std::string childText(const std::string& name) const;
    void dispose() override;

protected:
    GovernmentStaffPopup(MapObjectRefPtr view, std::shared_ptr<PlayerBuilding> record);
    void init() override;

private:
    void finish();

    MapObjectRefPtr view_;
    std::shared_ptr<PlayerBuilding> record_;
    std::vector<OfficeSlot> slots_;
    std::vector<std::shared_ptr<GuiGovermentJobPanel>> cells_;
    std::shared_ptr<Image> picture_;
    ClipPtr button_;
    MainButton main_ = MainButton::Hidden;
    bool done_ = false;
};

}  // namespace dvk
