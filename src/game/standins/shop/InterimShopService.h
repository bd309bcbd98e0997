#pragma once
// The production screen until the production screens come: a building's
// production screen lists its products and starts the one picked (costs and
// energy taken, "building/Produce" sent, the record started).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/IShopService.h"
#include "game/standins/shop/InterimListPopup.h"

namespace dvk {

// Where the screen shows; the popup queue by default.
struct InterimShopHost {
    std::function<void(const PopupPtr&)> show;
};

class InterimShopService : public IShopService {
public:
    explicit InterimShopService(InterimShopHost host = {}) : host_(std::move(host)) {}
    void setHost(InterimShopHost host) { host_ = std::move(host); }

    void openProduce(MapObjectRefPtr building) override;

    // The rows the screen lists, for tests and the screen.
    std::vector<InterimRow> produceRows(const MapObjectRefPtr& building);
    // Starts the product on the building; false (nothing taken) when the
    // player cannot pay or the ids name nothing.
    static bool produce(const MapObjectRefPtr& building, const std::string& productId);

    const std::shared_ptr<InterimListPopup>& lastScreen() const { return last_; }

private:
    void show(const std::shared_ptr<InterimListPopup>& popup);

    InterimShopHost host_;
    std::shared_ptr<InterimListPopup> last_;
};

}  // namespace dvk
