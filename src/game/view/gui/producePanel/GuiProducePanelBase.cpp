/*
 * Turns a product into a cost list, the list into a charge, and the charge into a started
 * production. A cell sets productInfo_ first and then calls InitCost to fill costTextArr_; getCost
 * and startBuildingProduce read that stored list, so it must belong to the current product. The
 * player is charged once the cost check has passed and the building of the open screen is found.
 */
#include "game/view/gui/producePanel/GuiProducePanelBase.h"

#include "game/business/ProduceBuildingCommand.h"
#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/GameLog.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/ProducePopupManager.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

std::vector<ProduceCost> produceCostList(const Product& product) {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    std::vector<ProduceCost> out;
    auto add = [&](std::int32_t cost, const char* field) {
        // A price of 0 or less adds no entry: a coin_cost of 50 with the other three at 0 gives
        // one entry, {50, coins held, "coin"}.
        if (cost <= 0) return;
        double has = player ? player->getProperty(field).toNumber() : 0;
        // has == has is false for NaN alone, so a field that does not convert to a number counts
        // as 0.
        out.push_back({cost, has == has ? has : 0, field});
    };
    add(product.essence_cost, "essence");
    add(product.coin_cost, "coin");
    add(product.cash_cost, "points");
    add(product.power_cost, "energy");
    return out;
}

ResourceChange produceCharge(const std::vector<ProduceCost>& costs) {
    ResourceChange charge;
    for (const ProduceCost& c : costs) charge.add(c.type, -c.needCount);
    return charge;
}

const Product* productOfCell(const Value& data) {
    // Null data and an empty id both mean a cell without a product, so neither is logged.
    if (data.isNullish()) return nullptr;
    const std::string id = data.toString();
    if (id.empty()) return nullptr;
    const Product* product = lookups::product(id);
    if (!product) GameLog::printError("production cell: product ", id, " names no Product row");
    return product;
}

GuiProducePanelBase::GuiProducePanelBase(std::string artClass) : artClass_(std::move(artClass)) {
    makeArt();
}

GuiProducePanelBase::~GuiProducePanelBase() = default;

void GuiProducePanelBase::makeArt() {
    dropArt();
    if (artClass_.empty()) return;
    art_ = SymbolRegistry::global().createClip(artClass_);
    if (!art_) {
        GameLog::printError("production cell: no art ", artClass_);
        return;
    }
    art_->gotoAndStop(1);
    addChild(art_);
}

void GuiProducePanelBase::dropArt() {
    if (art_) art_->removeFromParent();
    art_.reset();
}

void GuiProducePanelBase::InitCost() {
    // playerCount is a snapshot of this moment; later changes to the player's resources do not
    // reach the list.
    costTextArr_ = productInfo_ ? produceCostList(*productInfo_) : std::vector<ProduceCost>{};
}

void GuiProducePanelBase::startBuildingProduce(int) {
    if (!productInfo_) return;
    const Product& product = *productInfo_;
    auto& registry = GameObjectManager::getInstance();
    const ResourceChange charge = getCost();
    // The retry runs once the missing resources are bought; the cell may be
    // gone by then.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto retry = [self](int) {
        if (auto cell = std::dynamic_pointer_cast<GuiProducePanelBase>(self.lock()))
            cell->startBuildingProduce();
    };
    // On false this attempt ends here. The retry enters the method from the top, so the cost and
    // the open screen are checked again.
    if (!registry.checkUserStatus(charge, true, retry)) return;
    auto screen = ProducePopupManager::instance().currentlyPopup();
    MapObjectRefPtr view = screen ? screen->playBuilding() : nullptr;
    auto* record = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    const Building* building = record ? record->building() : nullptr;
    // Nothing has been charged up to here, so a screen that has closed costs the player nothing.
    if (!record || !building) {
        GameLog::printError("production cell: no open production screen for product ", product.id);
        return;
    }
    registry.updatePlayerMulit(registry.getModifyValue(charge));
    // A military building skips the local start, but the command below is sent for it too.
    if (building->type() != "military") record->startProduce(product.id);
    std::make_shared<ProduceBuildingCommand>(product, view)->execute();
    screen->close();
}

}  // namespace dvk
