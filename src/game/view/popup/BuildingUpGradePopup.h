#pragma once
// The upgrade screen of a building: what its next level costs (player level
// and coins, each shown red while not reached) and brings (the main city's
// new allowance, an industry building's new products, a house's or
// government building's output beside the next level's), and the button
// that upgrades, offers the missing coins, or closes. One screen for the
// run, filled anew for each building.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/player/ResourceChange.h"
#include "game/services/MapObjectRef.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"

namespace dvk {

struct Building;
struct BuildingUpgrade;
class PlayerBuilding;

class BuildingUpGradePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.BuildingUpGrade";
    static constexpr int kSlots = 4;  // picture slots 2 to 5
    static constexpr double kNumberGap = 20;

    // What "b" does.
    enum class Action { Close, Upgrade, OfferCoins };

    static BuildingUpGradePopup& instance();
    static std::shared_ptr<BuildingUpGradePopup> sharedInstance();
    // Fills the screen for the building and queues it; nothing (logged)
    // for a view without a building.
    static void open(const MapObjectRefPtr& building);

    void getBuilding(const MapObjectRefPtr& building);
    // The action button.
    void pressButton();
    void clickToClose() override;

    Action action() const { return action_; }
    bool atLastLevel() const { return last_; }
    bool levelPassed() const { return levelPassed_; }
    bool coinPassed() const { return coinPassed_; }
    const ResourceChange& cost() const { return cost_; }
    const MapObjectRefPtr& playBuilding() const { return view_; }
    std::string childText(const std::string& name) const;
    std::uint32_t childColor(const std::string& name) const;
    bool childVisible(const std::string& name) const;
    int childFrame(const std::string& name) const;
    // The pictures added to slot "img<n>" / "num<n>" (their own first child
    // not counted): the picture addresses, in order.
    std::vector<std::string> slotPictures(const std::string& slot) const;

protected:
    BuildingUpGradePopup();
    void init() override;

private:
    void clearSlots();
    void addPicture(const std::string& slot, const std::string& url, double x = 0, double y = 0,
                    int w = -1, int h = -1);
    void addPlusAndNumber(int slot, std::int32_t n);
    void setText(const std::string& child, const std::string& text);
    void setColor(const std::string& child, bool passed);
    void show(std::initializer_list<const char*> children, bool on);
    void showAllowance(const PlayerBuilding& record);
    void showUnlocks(const Building& building, std::int32_t nextLevel);
    void showOutputs(const Building& building, std::int32_t level);
    void close();

    MapObjectRefPtr view_;
    ResourceChange cost_;
    std::int32_t coinCost_ = 0;
    bool last_ = false, levelPassed_ = false, coinPassed_ = false;
    Action action_ = Action::Close;
    ClipPtr button_;
    std::vector<std::shared_ptr<Image>> pictures_;
};

}  // namespace dvk
