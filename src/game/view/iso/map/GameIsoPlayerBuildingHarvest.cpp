// The building view's harvest: the start, the job under the harvest bar with
// building/Harvest at once, the pay-out and the finish.
#include <cmath>

#include "game/business/HarvestBuildingCommand.h"
#include "game/control/area/AvatarController.h"
#include "game/model/Building.h"
#include "game/model/Pet.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/BuildingPayout.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerBuildingEvent.h"
#include "game/view/iso/map/GameIsoPlayerPet.h"
#include "runtime/Log.h"

namespace dvk {

namespace {
// Unchecked at run time: the argument must really be a GameIsoPlayerBuilding. That holds in this
// file because the pointer comes from weak_from_this() of such a view.
GameIsoPlayerBuilding& viewOf(iso::IsoDisplayObject& self) {
    return static_cast<GameIsoPlayerBuilding&>(static_cast<iso::IsoMapEntity&>(self));
}
}  // namespace

// Military buildings skip the work order queue and collect at once, since their harvest is a pet
// to place and not a job under a bar. The others wait for their turn in the avatar's queue.
void GameIsoPlayerBuilding::harvestStart() {
    dropHoverCursor();
    services().hoverTip().hide();
    if (isMilitary()) {
        collect();
        return;
    }
    doHarvest();
}

// Only queues the harvest; harvestJob does the work for the order. A view with no building row
// still queues, at an energy cost of 0.
void GameIsoPlayerBuilding::doHarvest() {
    const Building* b = bound_ ? bound_->building() : nullptr;
    auto target = asWorkTarget();
    if (!target) return;
    AvatarController::getInstance().pushWorkOrder(std::make_shared<AvartarWorkOrder>(
        target, AvartarWorkOrder::HARVEST, b ? b->harvest_energy_cost : 0));
}

// Needs a bound record. Two things end separately here: the command's reply, which may add a
// bonus, and the bar, which calls end to pay out and release the order.
void GameIsoPlayerBuilding::harvestJob(AvartarWorkOrder& order) {
    hideBuildingStatusIcon();
    AvartarWorkOrderPtr held = heldOrder(order);
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    // The view is held weakly, so a pending bar doesn't keep it alive. If it has gone, nothing is
    // collected, but the order is still finished so that the orders behind it can run.
    auto end = [weak, held] {
        if (auto self = weak.lock())
            viewOf(*self).harvestEnd(held);
        else if (held)
            AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*held);
    };
    // The bonus is that of the product harvested now, also when the reply
    // comes after the harvest has cleared the building's product.
    const BuildingProduct harvested = bound_->product();
    const Product* product = harvested.product;
    // The bonus is a second credit of the first output, on top of what payOut gives. With
    // output_item1_id 100001 and a quantity of 50, the harvest pays 50 and a perfect reply 50
    // more. Other items get no bonus, and the callback uses the record it is given, so it doesn't
    // need the view.
    auto command = std::make_shared<HarvestBuildingCommand>(
        asMapObject(), [product](PlayerBuilding& record, bool perfect) {
            if (!perfect || !product) return;
            const std::int32_t item = product->output_item1_id;
            if (item != 100001 && item != 100003) return;
            addItemToPlayer(std::to_string(item), product->output_item1_qty, record,
                            "output_item1_id");
        });
    if (GameIsoStage* stage = gameStage()) {
        stage->showHarvestProgressBar(*this, end);
        command->execute();
    } else {
        // With no stage there is no bar to call end, so it is called here, after the command;
        // without it the order would stay unfinished.
        command->execute();
        log::info("GameIsoPlayerBuilding: not on the home stage; the harvest ends at once");
        end();
    }
}

// Collects before it releases the order, so the next order starts from a record that has already
// been harvested. The order may be null, and then there is only the collecting.
void GameIsoPlayerBuilding::harvestEnd(const AvartarWorkOrderPtr& order) {
    collect();
    if (order) AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*order);
}

// Has two separate outcomes. A military building puts a new pet on the map and returns before
// reayDoHarverst, so its own record is not harvested here and no COLLECT is sent. Every other
// building is paid and then moved on by reayDoHarverst.
void GameIsoPlayerBuilding::collect() {
    if (!bound_) return;
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
    PlayerBuilding& r = *bound_;
    if (isMilitary()) {
        const Pet* pet = r.outputItem();
        if (!pet) {
            log::error("building " + r.itemid() + " [dataid " + std::to_string(r.dataid()) +
                       "] product " + r.product_id() +
                       " field map_item_id: names no pet; "
                       "nothing to place");
            return;
        }
        // The pet starts as a fresh record at grid -1/-1, with only its item id taken from the
        // building's output. The view is initialized before it joins the map and before placement
        // receives it.
        auto record = std::make_shared<PlayerPet>();
        record->setItemid(pet->itemid());
        record->setGridX(-1);
        record->setGridY(-1);
        auto view = std::make_shared<GameIsoPlayerPet>(record);
        view->initialize();
        // The cast gives null both for no map and for a map of another kind; the pet is then not
        // added, but placement still starts.
        if (auto* gameMap = dynamic_cast<GameMap*>(map())) gameMap->addObject(view);
        auto& links = BuildingViewLinks::getInstance();
        if (links.startPetPlacement)
            links.startPetPlacement(view, *this);
        else
            log::info("GameIsoPlayerBuilding: no pet placement to start");
        return;
    }
    // A product id of "0" or one with an upgrade cost pays nothing and isn't an error; any other
    // id without a product is logged. All of these cases go on to reayDoHarverst, so a bad id
    // doesn't leave the building waiting to be harvested.
    BuildingProduct made = r.product();
    if (made.product)
        payOut(*made.product);
    else if (r.product_id() != "0" && !made.upgradeCost)
        log::error("building " + r.itemid() + " [dataid " + std::to_string(r.dataid()) +
                   "] field product_id: \"" + r.product_id() + "\" names no product; nothing paid");
    reayDoHarverst();
}

// Pays experience as item 100022, then the first and second outputs, then the pillage bonus. The
// first credit that fails ends the pay-out, and the loot icon appears only after a credit has
// succeeded. Needs a bound record, which collect checks.
void GameIsoPlayerBuilding::payOut(const Product& p) {
    PlayerBuilding& r = *bound_;
    auto pay = [&](std::int32_t item, std::int32_t qty, const char* field) {
        if (!addItemToPlayer(std::to_string(item), qty, r, field)) return false;
        GameUtils::addLootIcon(qty, std::to_string(item), this);
        return true;
    };
    if (!pay(100022, p.output_exp, "output_exp")) return;
    if (p.output_item1_id > 0 && !pay(p.output_item1_id, p.output_item1_qty, "output_item1_id"))
        return;
    if (p.output_item2_id > 0 && !pay(p.output_item2_id, p.output_item2_qty, "output_item2_id"))
        return;
    const Player* me = activePlayer();
    // The buff is a fraction of the first output, paid as an extra credit and rounded up: 10 items
    // at a buff of 0.25 give 2.5, so 3 more. With no active player the buff is 0 and nothing is
    // added.
    const double buff = me ? me->pillageBuff() : 0;
    if (buff > 0 && p.output_item1_id > 0)
        pay(p.output_item1_id, static_cast<std::int32_t>(std::ceil(p.output_item1_qty * buff)),
            "output_item1_id");
}

// Moves the building on after the pay-out. The order matters: COLLECT, the academy entry and the
// sound all come before the record changes at the end, while product_id() and product() still
// describe what was harvested.
void GameIsoPlayerBuilding::reayDoHarverst() {
    if (!bound_) return;
    PlayerBuilding& r = *bound_;
    hideHoverGraphic();
    hideBuildingStatusIcon();
    dispatch(GameIsoPlayerBuildingEvent::COLLECT);
    if (isAcademy()) {
        // An academy's product id holds the soldier and the upgrade: "1201_3" gives itemid "1201"
        // and content "3". If that soldier's entry already reads "1,2", it becomes "1,2,3"; if
        // there is no entry, a new one is pushed with "3".
        const auto parts = splitText(r.product_id(), '_');
        if (parts.size() >= 2) {
            if (Player* me = activePlayer()) {
                // A reference, so the changes below go into the player's own list and not into a
                // copy.
                Value& list = me->upgradeSoldierList;
                bool found = false;
                if (list.isArray())
                    for (Value& entry : list.asArray()) {
                        if (entry["itemid"].toString() != parts[0]) continue;
                        const std::string had = entry["upgrade_content"].toString();
                        entry.set("upgrade_content", had.empty() ? parts[1] : had + "," + parts[1]);
                        found = true;
                        break;
                    }
                if (!found)
                    list.push(Value::object(
                        {{"itemid", Value(parts[0])}, {"upgrade_content", Value(parts[1])}}));
            }
        } else {
            log::error("building " + r.itemid() + " [dataid " + std::to_string(r.dataid()) +
                       "] field product_id: \"" + r.product_id() + "\" is no pet upgrade");
        }
    } else {
        const std::string type = r.product().type();
        if (type == "coin")
            services().sound().playSoundFX("collect_money");
        else if (type == "pet")
            services().sound().playSoundFX("collect_energy");
    }
    // Houses and government buildings go straight into their next production; the rest are left to
    // the record's harvest(). applyHelp makes the same choice, so the two have to stay in step.
    if (isHouse() || isGoverment())
        startProduction();
    else
        r.harvest();
    services().analytics().track("game_action", "harvest");
}

}  // namespace dvk
