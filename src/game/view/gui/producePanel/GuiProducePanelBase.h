#pragma once
// The base of a production cell: its art clip (made from the art class it is
// given and shown at once), the product it shows and the cost list of that
// product; starting production charges the player, starts the product and
// sends "building/Produce" for the building of the open production screen.

#include <memory>
#include <string>
#include <vector>

#include "game/model/player/ResourceChange.h"
#include "game/view/components/list/ListPanelItem.h"
#include "runtime/display/Clip.h"

namespace dvk {

struct Product;

// One price of a product: how much is needed, how much the player has, and
// the player field that pays it.
struct ProduceCost {
    std::int32_t needCount = 0;
    double playerCount = 0;
    std::string type;
};

// The product's costs above 0 in the order essence, coin, points, energy.
std::vector<ProduceCost> produceCostList(const Product& product);
// The charge of a cost list: each field minus its amount.
ResourceChange produceCharge(const std::vector<ProduceCost>& costs);
// The product of a cell's data (a product id), or null; a data id naming no
// row is logged.
const Product* productOfCell(const Value& data);

class GuiProducePanelBase : public ListPanelItem {
public:
    explicit GuiProducePanelBase(std::string artClass = "");
    ~GuiProducePanelBase() override;

    void InitCost();
    ResourceChange getCost() const { return produceCharge(costTextArr_); }
    // Also the retry of the missing-resource offer (its argument ignored).
    void startBuildingProduce(int ignored = 0);

    const Product* productInfo() const { return productInfo_; }
    const std::vector<ProduceCost>& costTextArr() const { return costTextArr_; }
    const ClipPtr& art() const { return art_; }

protected:
    // A new art clip from the art class in place of the last one.
    void makeArt();
    void dropArt();

    std::string artClass_;
    ClipPtr art_;
    const Product* productInfo_ = nullptr;
    std::vector<ProduceCost> costTextArr_;
};

}  // namespace dvk
