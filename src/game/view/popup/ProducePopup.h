#pragma once
// The production screen of a building. An industry building lists its
// products (its `input_id`) in a grid of three by two cells, each starting
// production when clicked; a military building lists the pets the player
// has unlocked in a grid of two by three, shows the selected pet's values
// and price, and recruits it with one button. Any other building has no
// such screen: `open` logs it and opens nothing.

#include <memory>
#include <string>
#include <vector>

#include "game/services/MapObjectRef.h"
#include "game/view/components/list/ScrollList.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/producePanel/GuiProducePanelBase.h"
#include "game/view/popup/GeneralPopup.h"

namespace dvk {

struct Building;
struct Pet;
struct Product;

class ProducePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* INDUSTRY_ART = "dvk.gameUI.ProduceIndustryPopup2";
    static constexpr const char* MILITARY_ART = "dvk.gameUI.ProduceArmyPopup";

    // Builds the screen for the building and queues it; null (logged) when
    // the view shows no building or one of neither type.
    static std::shared_ptr<ProducePopup> open(const MapObjectRefPtr& building);
    // The screen for the building, not queued; null as for open.
    static std::shared_ptr<ProducePopup> make(const MapObjectRefPtr& building);

    // The product ids the grid lists for the building (an industry's
    // `input_id` entries, empty text where an id names no product; a
    // military building's recruit products of the player's `unlockpets`).
    static std::vector<std::string> productList(const Building& building);

    void updatePetInfoText(const Pet& pet);
    void close();
    void clickToClose() override { close(); }

    const MapObjectRefPtr& playBuilding() const { return playBuilding_; }
    bool isMilitary() const { return military_; }
    bool isInfoShow = false;
    bool isFirstUnlockShow = false;

    const std::shared_ptr<ScrollList>& grid() const { return grid_; }
    const Product* selectedProduct() const { return selected_; }
    const std::vector<ProduceCost>& costList() const { return costs_; }
    const ClipPtr& recruitButton() const { return recruit_; }
    bool recruitEnabled() const { return recruitEnabled_; }
    const std::shared_ptr<Image>& petPicture() const { return petPicture_; }
    std::string childText(const std::string& name) const;
    // The recruit button's action.
    void recruit();

protected:
    ProducePopup(MapObjectRefPtr building, const Building& record);
    void init() override;
    void activate() override;

private:
    void setText(const std::string& child, const std::string& text);
    void setRecruitEnabled(bool on);

    MapObjectRefPtr playBuilding_;
    const Building& building_;
    bool military_;
    std::shared_ptr<ScrollList> grid_;
    const Product* selected_ = nullptr;
    std::vector<ProduceCost> costs_;
    ClipPtr recruit_;
    bool recruitEnabled_ = false;
    std::shared_ptr<Image> petPicture_;
    bool closed_ = false;
};

}  // namespace dvk
