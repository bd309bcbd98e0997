#pragma once
// The shop screen until the shop subsystem comes: the build button's shop
// lists the shop's Building and Prop offers with their prices and hands the
// one picked to the area controller at a free tile.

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

    // The rows the screen lists, for tests and the screen.
    std::vector<InterimRow> shopRows();

    const std::shared_ptr<InterimListPopup>& lastScreen() const { return last_; }

private:
    void show(const std::shared_ptr<InterimListPopup>& popup);
    void place(const ShopItem& offer);

    InterimShopHost host_;
    std::shared_ptr<InterimListPopup> last_;
};

}  // namespace dvk
