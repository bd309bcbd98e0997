#pragma once
// The shop and production screens until the shop subsystem comes: the build
// button's shop lists the shop's Building and Prop offers with their prices
// and hands the one picked to the area controller at a free tile; a
// building's production screen lists its products and starts the one
// picked (costs and energy taken, "building/Produce" sent, the record
// started).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/IShopService.h"
#include "game/standins/shop/InterimListPopup.h"
#include "iso/GridPoint.h"

namespace dvk {

struct ShopItem;

// What the screens hand their choice to; the program fills it with the
// area controller's entries.
struct InterimShopHost {
    std::function<void(const ShopItem&, GridPoint)> addBuildingToMap;
    std::function<void(const ShopItem&, GridPoint)> addPropToMap;
    // The free tile for a footprint (the home map's by default).
    std::function<GridPoint(int width, int length)> idleGridPoint;
    // Shows a screen (the popup queue by default).
    std::function<void(const PopupPtr&)> show;
};

class InterimShopService : public IShopService {
public:
    explicit InterimShopService(InterimShopHost host = {}) : host_(std::move(host)) {}
    void setHost(InterimShopHost host) { host_ = std::move(host); }

    // Until the offer to buy them is built, a box says what is missing and
    // how much; the completion never runs, as nothing is bought.
    void showNeedResource(const std::vector<ResourceShortfall>& shortfalls,
                          std::function<void(int)> completion) override;
    // The box's text: "Not enough energy: 3 missing", a line a resource.
    static std::string needResourceText(const std::vector<ResourceShortfall>& shortfalls);
    void showShop() override;
    void openProduce(MapObjectRefPtr building) override;

    // The rows the screens list, for tests and the screens.
    std::vector<InterimRow> shopRows();
    std::vector<InterimRow> produceRows(const MapObjectRefPtr& building);
    // Starts the product on the building; false (nothing taken) when the
    // player cannot pay or the ids name nothing.
    static bool produce(const MapObjectRefPtr& building, const std::string& productId);

    const std::shared_ptr<InterimListPopup>& lastScreen() const { return last_; }

private:
    void show(const std::shared_ptr<InterimListPopup>& popup);
    void place(const ShopItem& offer);

    InterimShopHost host_;
    std::shared_ptr<InterimListPopup> last_;
};

}  // namespace dvk
