// The building view's clicks and construction steps.
#include <vector>

#include "game/business/BuildBuildingCommand.h"
#include "game/business/DestroyCommand.h"
#include "game/business/ProduceBuildingCommand.h"
#include "game/control/area/AvatarController.h"
#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/enum/CCColors.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/tooltip/ScrollingTextSprite.h"
#include "iso/IsoStageConstants.h"
#include "iso/MapEntityCache.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {
std::string text(const std::string& key) {
    return AppConfig::text.getValue(key);
}

// The ids whose click always shows the action bar: the smelter, the
// academy of techs and the training ground.
bool alwaysShowsActionBar(const std::string& itemid) {
    return itemid == "230012" || itemid == "230009" || itemid == "230013";
}

void showActionBar(GameIsoPlayerBuilding& view) {
    auto& links = BuildingViewLinks::getInstance();
    if (links.showActionBar)
        links.showActionBar(view);
    else
        log::info("GameIsoPlayerBuilding: no action bar to show");
}
}  // namespace

void GameIsoPlayerBuilding::onClick() {
    PlayerBuilding* r = bound_.get();
    if (disposed_ || !r) return;
    // A negative id means that the server has not named the building yet, so the player gets a
    // short notice and no action starts.
    if (r->dataid() < 0) {
        showScrollingText(text("buildingNotReadyToClick"));
        return;
    }
    if (invading() || visitingFriend()) return;
    if (inWorkOrder()) return;
    if (helpStatus_) return;
    const std::string area = services().area().areaState();
    if (area == "CLEAR" || area == "READY_PLACING") return;
    // These ids are tested after the gates but before the state, so they open the bar even under
    // construction and never reach harvestStart or constructionClick from here.
    if (alwaysShowsActionBar(r->itemid())) {
        showActionBar(*this);
        return;
    }
    const std::string& state = r->state();
    if (state == PlayerBuilding::WAITTING_PRODUCING) {
        auto& choice = BuildingViewLinks::getInstance().produceChoice;
        std::optional<ProduceChoice> held = choice ? choice() : std::nullopt;
        // A held choice counts only for buildings of the same itemid. With any other choice, or
        // none, an industry building opens the action bar just as a military one does.
        if (isIndustry() && held && held->itemid == r->itemid())
            quickProduce(*held);
        else if (isIndustry() || isMilitary())
            showActionBar(*this);
    } else if (state == PlayerBuilding::PRODUCING) {
        if (isGoverment() || isHouse() || isIndustry()) showActionBar(*this);
    } else if (state == PlayerBuilding::HALF_PRODUCTING) {
        if (isFarm()) showActionBar(*this);
    } else if (state == PlayerBuilding::HARVESTABLE || state == PlayerBuilding::WITHERED) {
        harvestStart();
    } else if (state == PlayerBuilding::CONSTRUCTING) {
        if (!r->isConstructionComplete()) constructionClick();
    }
}

// For step 2 and direction d a government building gives Building_3_3_2_d and a house
// Building_2_2_2_d. After step 3 a government building uses its own base key in front. Other kinds
// give an empty key, which callers must skip.
std::string GameIsoPlayerBuilding::constructionSkinKey(int k) const {
    if (!bound_) return {};
    const std::string d = bound_->direction();
    const std::string step = std::to_string(k);
    if (isGoverment()) {
        if (k <= 3) return "Building_3_3_" + step + "_" + d;
        return bound_->base_cache_key() + "_" + step + "_" + d;
    }
    if (isHouse() || isIndustry() || isMilitary() || isMarket())
        return "Building_2_2_" + step + "_" + d;
    return {};
}

void GameIsoPlayerBuilding::constructionClick() {
    const int k = bound_->construct_step();
    // A government building at step 3 is handed to the staff screen, and no work order is queued
    // by this click.
    if (isGoverment() && k == 3) {
        auto& links = BuildingViewLinks::getInstance();
        if (links.showGovernmentStaff)
            links.showGovernmentStaff(*this);
        else
            log::info("GameIsoPlayerBuilding: no office staff screen to show");
        return;
    }
    // The site of this step, and the look the step ends in, which is
    // fetched while its bar runs so that the site never shows its
    // placeholder between two steps.
    const Building* kind = bound_->building();
    const std::string next = iso::IsoBuilding::cacheKeyFor(
        k + 1, kind ? kind->total_construct_step : 0, bound_->dataid(),
        kind ? kind->type() : std::string(), bound_->level(), bound_->direction(),
        bound_->base_cache_key());
    for (const std::string& key : {constructionSkinKey(k), next}) {
        // Kinds without a site look give an empty key, and a look already in the entity cache or
        // symbol registry needs no loading.
        if (key.empty() || iso::MapEntityCache::getInstance().contains(key) ||
            SymbolRegistry::global().has(key))
            continue;
        const std::string url =
            MapConfig::fillTemplate(MapConfig::getInstance().getValue("building_assets_url"), key);
        if (auto& preload = BuildingViewLinks::getInstance().preload) preload(url);
    }
    const Building* b = bound_->building();
    auto target = asWorkTarget();
    if (!target) return;
    // The click only queues the order. Energy is checked and taken in constructionJob, when the
    // order's turn comes, because orders ahead of it may have used some up.
    AvatarController::getInstance().pushWorkOrder(std::make_shared<AvartarWorkOrder>(
        target, AvartarWorkOrder::BUILD, b ? b->build_energy_cost : 0));
}

// heroDoJob receives a plain reference, but the bar's callback runs later and needs the order
// alive. The shared pointer is found by address in the queue; null means the order is no longer
// there.
AvartarWorkOrderPtr GameIsoPlayerBuilding::heldOrder(const AvartarWorkOrder& order) const {
    for (const auto& q : AvatarController::getInstance().neededToFinishedWorkOderQueue())
        if (q.get() == &order) return q;
    return nullptr;
}

void GameIsoPlayerBuilding::heroDoJob(AvartarWorkOrder& order) {
    if (disposed_ || !bound_) {
        // Gone from the map: the queue goes on.
        AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(order);
        return;
    }
    const std::string& state = bound_->state();
    // Every order name goes this way while the building is under construction; constructionJob
    // itself ends those that are not BUILD.
    if (state == PlayerBuilding::CONSTRUCTING) {
        constructionJob(order);
    } else if ((state == PlayerBuilding::HARVESTABLE || state == PlayerBuilding::WITHERED) &&
               order.orderName == AvartarWorkOrder::HARVEST) {
        harvestJob(order);
    } else {
        // A job that has nothing to do in this state ends its order, so the
        // queue never stops on it.
        log::info("GameIsoPlayerBuilding: a " + order.orderName + " order has nothing to do in " +
                  state + "; ended");
        AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(order);
    }
}

void GameIsoPlayerBuilding::constructionJob(AvartarWorkOrder& order) {
    PlayerBuilding& r = *bound_;
    const Building* b = r.building();
    Player* player = activePlayer();
    auto& avatar = AvatarController::getInstance();
    const std::int32_t energyCost = b ? b->build_energy_cost : 0;
    const int k = r.construct_step();
    // construct_step counts finished steps, so with 4 steps in total the last one begins at 3.
    const bool lastStep = b && k + 1 == b->total_construct_step;
    if (!player) {
        log::error("GameIsoPlayerBuilding: a construction step without an active player");
        avatar.clearWorkOrder();
        return;
    }
    // Energy may fall to exactly 0: 5 held against a cost of 5 passes, 4 does not. A refusal
    // clears the work orders and does not move on to the next.
    if (player->energy() - energyCost < 0) {
        services().shop().showNeedResource({ResourceShortfall{"energy", 3}}, nullptr);
        avatar.clearWorkOrder();
        return;
    }
    // A house adds its population with the last step, so room for it is asked for only then.
    if (isHouse() && lastStep && !GameUtils::validatePlayer("population", b->population_add)) {
        showScrollingText(text("needMorePopunation"));
        avatar.clearWorkOrder();
        return;
    }
    if (order.orderName != AvartarWorkOrder::BUILD || r.isConstructionComplete()) {
        avatar.goToFinishedCurrentOrderAndDoNextOrder(order);
        return;
    }
    AvartarWorkOrderPtr held = heldOrder(order);
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    // The bar's callback holds the view weakly and the order strongly. A removed view is not kept
    // alive by its bar, yet its order is still ended and the queue moves on.
    auto end = [weak, held] {
        auto self = weak.lock();
        if (!self) {
            if (held) AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*held);
            return;
        }
        static_cast<GameIsoPlayerBuilding&>(static_cast<iso::IsoMapEntity&>(*self))
            .constructionStepEnd(held);
    };
    if (GameIsoStage* stage = gameStage()) {
        stage->showConstructionProgressBar(*this, end);
    } else {
        log::info("GameIsoPlayerBuilding: not on the home stage; the step ends at once");
        end();
        return;
    }
    Value totals = Value::object();
    // The values are new totals, not differences: 20 energy with a cost of 3 is sent as 17.
    totals.set("energy", player->energy() - energyCost);
    // lastStep is true only when the building kind was found, so b needs no test of its own here.
    if (lastStep && b->population_add > 0)
        totals.set("population", player->population + b->population_add);
    try {
        // Costs are taken as the bar starts, while the experience follows in buildPlayerBuilding
        // after the step. An exception is logged and the running step carries on.
        GameObjectManager::getInstance().updatePlayerMulit(totals);
    } catch (const std::exception& e) {
        log::error(std::string("GameIsoPlayerBuilding: the step's costs: ") + e.what());
    }
    r.isBuilding = true;
}

void GameIsoPlayerBuilding::constructionStepEnd(const AvartarWorkOrderPtr& order) {
    // The tutorial hears of every finished construction step.
    services().help().onBuildObject(*this, bound_ ? bound_->itemid() : std::string());
    // The order is ended before the view is checked, so a building disposed during its bar cannot
    // hold up the queue.
    if (order) AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*order);
    if (disposed_ || !bound_) return;
    // This extra reference keeps the record alive to the end of the method, even if one of the
    // calls below makes the view let go of it.
    std::shared_ptr<PlayerBuilding> r = bound_;
    setConstruct_step(r->construct_step() + 1);
    // The next look when it has not come yet.
    fetchSkinIfMissing();
    if (isOverMyContent()) {
        if (auto& mark = BuildingViewLinks::getInstance().markUnderPointer) mark(*this);
    }
    r->isBuilding = false;
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    auto command = std::make_shared<BuildBuildingCommand>(*r, nullptr);
    // The callback holds the view weakly: if the view is gone when the command reports the step,
    // no reward is given and nothing dangling is touched.
    command->setStepCallback([weak](int step) {
        if (auto self = weak.lock())
            static_cast<GameIsoPlayerBuilding&>(static_cast<iso::IsoMapEntity&>(*self))
                .buildPlayerBuilding(step);
    });
    command->execute();
    // Houses and government buildings start producing without a choice by the player, using the
    // first id of input_id: "12,15" starts "12". Other kinds start nothing here.
    if ((isHouse() || isGoverment()) && r->isConstructionComplete()) {
        const Building* b = r->building();
        const auto ids = b ? splitText(b->input_id, ',') : std::vector<std::string>{};
        if (ids.empty() || ids.front().empty())
            log::error("building " + r->itemid() + " [dataid " + std::to_string(r->dataid()) +
                       "]: input_id names no first product; none started");
        else
            r->startProduce(ids.front());
    }
}

void GameIsoPlayerBuilding::buildPlayerBuilding(int step) {
    PlayerBuilding* r = bound_.get();
    Player* player = activePlayer();
    if (!r || !player) return;
    const Building* b = r->building();
    if (!b) return;
    auto& objects = GameObjectManager::getInstance();
    try {
        // The population limit is raised before the experience list is read, so a missing entry
        // there costs the player only the experience.
        if (step >= b->total_construct_step && b->population_limit_add > 0)
            objects.updatePlayer("populationmax", player->populationmax + b->population_limit_add);
        const auto exps = splitText(b->build_exp, ',');
        // Steps count from 1 and the list from 0: with build_exp "5,10,15", step 2 reads index 1
        // and grants 10. Step 0 or 4 is out of range and is logged.
        const int index = step - 1;
        if (index < 0 || index >= static_cast<int>(exps.size())) {
            log::error("building " + r->itemid() + " [dataid " + std::to_string(r->dataid()) +
                       "]: build_exp has no entry for step " + std::to_string(step) +
                       "; no experience granted");
            return;
        }
        const std::int32_t exp = textToInt(exps[static_cast<std::size_t>(index)]);
        GameUtils::addLootIcon(exp, EXP_ITEMID, this);
        objects.updatePlayer("exp", player->exp + exp);
    } catch (const std::exception& e) {
        log::error(std::string("GameIsoPlayerBuilding: the step's reward: ") + e.what());
    }
}

void GameIsoPlayerBuilding::showScrollingText(const std::string& line) {
    iso::IsoStage* stage = isoStage();
    // The text sprite needs shared ownership of the stage. A view off the stage has none to give,
    // so the line goes to the log.
    auto shared =
        stage ? std::dynamic_pointer_cast<iso::IsoStage>(stage->weak_from_this().lock()) : nullptr;
    if (!shared) {
        log::info("GameIsoPlayerBuilding: " + line);
        return;
    }
    auto sprite = std::make_shared<ScrollingTextSprite>(shared);
    sprite->addLine(line, 24, CCColors::RED, 2);
    sprite->moveTo(x(), y(), z());
    shared->addObject(sprite, iso::IsoStageConstants::OVERLAY_SCENE);
    shared->overlaySceneDirty = true;
    sprite->showAndDestroy();
}

void GameIsoPlayerBuilding::quickProduce(const ProduceChoice& choice) {
    PlayerBuilding& r = *bound_;
    auto& objects = GameObjectManager::getInstance();
    // The caller must have checked that a record is bound. The checks run before any payment, so a
    // refused choice costs nothing: affordable cost, no product under way, a known product, then
    // the level.
    if (!objects.checkUserStatus(choice.cost)) return;
    if (r.product_id() != "0") return;
    const Product* product = lookups::product(choice.productId);
    if (!product) {
        log::error("building " + r.itemid() + " [dataid " + std::to_string(r.dataid()) +
                   "] production choice field productId: \"" + choice.productId +
                   "\" names no product; nothing started");
        return;
    }
    // A level 2 building refuses a product that asks for level 3 and says so in a popup; an equal
    // level passes.
    if (r.level() < product->building_level) {
        ConfirmRequest ask;
        ask.message =
            AppConfig::text.getText("requiresBuildingLevel", nameText(), product->building_level);
        services().popups().showConfirm(std::move(ask), true, IPopupService::IMMEDIATE);
        return;
    }
    try {
        // Payment comes before the start, and a failed payment returns, so production never begins
        // unpaid.
        objects.updatePlayerMulit(objects.getModifyValue(choice.cost));
    } catch (const std::exception& e) {
        log::error(std::string("GameIsoPlayerBuilding: the production's cost: ") + e.what());
        return;
    }
    r.startProduce(choice.productId);
    std::make_shared<ProduceBuildingCommand>(*product, asMapObject())->execute();
}

void GameIsoPlayerBuilding::removeBuilding() {
    PlayerBuilding* r = bound_.get();
    Player* player = activePlayer();
    if (!r || !player || isHero()) return;
    const Building* b = r->building();
    if (!b) return;
    const bool complete = r->isConstructionComplete();
    // The building's share of the limit must not be in use. With 90 people, a limit of 100 and a
    // share of 20, 90 exceeds the remaining 80 and removal is refused; 80 people would pass.
    if (isGoverment() && complete &&
        player->population > player->populationmax - b->population_limit_add) {
        showScrollingText(text("populationmaxNotEnough"));
        return;
    }
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    ConfirmRequest ask;
    ask.message = AppConfig::text.getText("cleanupText", text(b->name), b->coin_destroy);
    ask.hasCancel = true;
    ask.onOk = [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto& view = static_cast<GameIsoPlayerBuilding&>(static_cast<iso::IsoMapEntity&>(*self));
        // The answer may come much later, so the record, player and kind are fetched again and the
        // population rule is tested a second time against the values of that moment.
        PlayerBuilding* record = view.playerBuilding();
        Player* me = activePlayer();
        if (!record || !me) return;
        const Building* kind = record->building();
        if (!kind) return;
        auto& objects = GameObjectManager::getInstance();
        const bool done = record->isConstructionComplete();
        try {
            if (view.isGoverment() && done) {
                if (me->population > me->populationmax - kind->population_limit_add) return;
                objects.updatePlayer("populationmax",
                                     me->populationmax - kind->population_limit_add);
            }
            // Only a complete house takes its population out again; an unfinished one leaves the
            // figure alone.
            if (view.isHouse() && done)
                objects.updatePlayer("population", me->population - kind->population_add);
            // coin_destroy is added with its sign, so a negative value takes coins and a positive
            // one pays them.
            objects.updatePlayer("coin", me->coin + kind->coin_destroy);
        } catch (const std::exception& e) {
            log::error(std::string("GameIsoPlayerBuilding: the removal: ") + e.what());
        }
        // The command takes its id, item and type from the record and view, so it is made before
        // the view is taken away.
        std::make_shared<DestroyCommand>(std::to_string(record->dataid()), record->itemid(),
                                         view.buildingType())
            ->execute();
        view.hideBuildingStatusIcon();
        view.realyToDestry();
    };
    services().popups().showConfirm(std::move(ask));
}

}  // namespace dvk
