// The building view's friend help: the help kind its state offers, applying
// a help, the visitor's help on a friend's island and the owner's replay of
// an accepted help.
#include "game/business/HelpCommand.h"
#include "game/control/area/VisitFriendController.h"
#include "game/model/Building.h"
#include "game/model/Help.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/BuildingPayout.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/RewardCredit.h"
#include "runtime/Log.h"

namespace dvk {

namespace {
GameIsoPlayerBuilding& viewOf(iso::IsoDisplayObject& self) {
    return static_cast<GameIsoPlayerBuilding&>(static_cast<iso::IsoMapEntity&>(self));
}

std::string describe(const PlayerBuilding& r) {
    return "building " + r.itemid() + " [dataid " + std::to_string(r.dataid()) + "]";
}
}  // namespace

// Derives the kind from the record's current state alone, and empty means that no help fits. The
// answer can change between two calls as production or building goes on, so doHelp asks again
// before it replays a help.
std::string GameIsoPlayerBuilding::helpKind() const {
    const PlayerBuilding* r = bound_.get();
    if (disposed_ || !r) return {};
    const std::string& state = r->state();
    if (state == PlayerBuilding::PRODUCING) return isGoverment() ? "" : Help::SPEEDUP;
    // A military harvest is a pet to place, so it offers no help. A government building offers one
    // only while isInOffice() gives something other than -1.
    if (state == PlayerBuilding::HARVESTABLE) {
        if (isMilitary()) return {};
        if (isGoverment()) return isInOffice() != -1 ? Help::HARVEST : "";
        return Help::HARVEST;
    }
    if (state == PlayerBuilding::WITHERED) return Help::REVIVE;
    // Building help is offered only while steps remain; a finished construction still in this
    // state offers none.
    if (state == PlayerBuilding::CONSTRUCTING)
        return !isGoverment() && !r->isConstructionComplete() ? Help::BUILD : "";
    return {};
}

// Moves the record on as the helped action would. The flag is true for the owner's replay, which
// pays the product, and false for the visitor, who is paid from the Help row instead. Inside this
// method the name payOut means the flag and hides the method of that name.
void GameIsoPlayerBuilding::applyHelp(const std::string& kind, bool payOut) {
    if (disposed_ || !bound_) return;
    PlayerBuilding& r = *bound_;
    if (kind == Help::BUILD) {
        // One help counts as one step: a building at step 2 goes to 3. It goes through the view's
        // setter rather than straight to the record.
        setConstruct_step(r.construct_step() + 1);
    } else if (kind == Help::HARVEST) {
        // Must come before the record moves on, because payHelpHarvest reads the product from it.
        if (payOut) payHelpHarvest();
        if (isHouse() || isGoverment())
            startProduction();
        else
            r.harvest();
    } else if (kind == Help::SPEEDUP) {
        r.speedUp();
        // The period is cached at its first read; the new end counts at once.
        r.setProductionTimePeriod(std::nullopt);
    }
}

// Pays like payOut in the harvest, stopping at the first credit that fails, but without the
// pillage bonus. A product id that names nothing pays nothing, yet applyHelp still moves the
// building on afterwards.
void GameIsoPlayerBuilding::payHelpHarvest() {
    PlayerBuilding& r = *bound_;
    const Product* p = r.product().product;
    if (!p) {
        log::error(describe(r) + " field product_id: \"" + r.product_id() +
                   "\" names no product; the help pays nothing");
        return;
    }
    auto pay = [&](std::int32_t item, std::int32_t qty, const char* field) {
        if (!addItemToPlayer(std::to_string(item), qty, r, field)) return false;
        GameUtils::addLootIcon(qty, std::to_string(item), this);
        return true;
    };
    if (!pay(100022, p->output_exp, "output_exp")) return;
    if (p->output_item1_id > 0 && !pay(p->output_item1_id, p->output_item1_qty, "output_item1_id"))
        return;
    if (p->output_item2_id > 0) pay(p->output_item2_id, p->output_item2_qty, "output_item2_id");
}

// --- the visitor's side

void GameIsoPlayerBuilding::doVisitFriendHelp(const std::string& kind) {
    // The current order is kept only if it is meant for this view. Otherwise visitOrder_ becomes
    // null, and the help still runs but finishes no order at its end.
    VisitFriendOrderPtr order = VisitFriendController::getInstance().currentOrder();
    visitOrder_ =
        order && order->isFor(static_cast<IVisitFriendHelp*>(this)) ? order : VisitFriendOrderPtr();
    showHelpFriendProgressBar(kind);
}

void GameIsoPlayerBuilding::showHelpFriendProgressBar(const std::string& kind) {
    VisitFriendOrderPtr order = visitOrder_;
    // Holds its own copy of the order, so it still works after visitOrder_ has been reset or the
    // view has gone.
    auto finish = [order] {
        if (order) VisitFriendController::getInstance().finishOrder(*order);
    };
    // A view that can't be helped still finishes its order, or the visit would wait for a bar that
    // never starts.
    if (disposed_ || !bound_) {
        visitOrder_.reset();
        finish();
        return;
    }
    hideBuildingStatusIcon();
    // From here on statusPlateKind gives no plate during the visit, so the one just hidden doesn't
    // come back.
    hasBeenHelped_ = true;
    PlayerBuilding& r = *bound_;
    // An academy's product id names a soldier upgrade and not a Product row, so the command gets
    // null for it.
    const Product* product = isAcademy() ? nullptr : r.product().product;
    std::make_shared<HelpCommand>(r.dataid(), buildingType(), kind, r.itemid(), product)->execute();
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    // Runs when the bar ends, or at once without a stage. If the view has gone the reward is lost,
    // but the order is finished either way.
    auto end = [weak, kind, finish] {
        if (auto self = weak.lock()) {
            GameIsoPlayerBuilding& view = viewOf(*self);
            view.visitOrder_.reset();
            view.payVisitorReward(kind);
        }
        finish();
    };
    if (GameIsoStage* stage = gameStage()) {
        stage->showHelpFriendProgressBar(*this, end, kind);
    } else {
        log::info(describe(r) + ": not on the home stage; the help ends at once");
        end();
    }
}

// Looks up the Help row named by the building and the reward it sets for this kind. With no row,
// or a reward of "" or "0", it returns before applyHelp, so the building on screen stays as it was
// and nothing is credited.
void GameIsoPlayerBuilding::payVisitorReward(const std::string& kind) {
    if (disposed_ || !bound_) return;
    PlayerBuilding& r = *bound_;
    const Building* b = r.building();
    auto& objects = GameObjectManager::getInstance();
    const Help* row = b ? objects.getHelpById(b->be_help_id) : nullptr;
    if (!row) {
        log::debug(describe(r) + ": no Help row " + std::to_string(b ? b->be_help_id : 0) +
                   "; the help pays nothing");
        return;
    }
    const std::string& reward = row->rewardFor(kind);
    if (reward.empty() || reward == "0") return;
    // False, because the product belongs to the owner; the visitor gets only the reward text
    // credited below.
    applyHelp(kind, false);
    const Player* visited = objects.neighborPlayer.get();
    creditRewardText(reward, visited ? visited->selfore : std::string(), this,
                     describe(r) + " Help " + std::to_string(row->id) + " " + kind);
}

// --- the owner's side

void GameIsoPlayerBuilding::showHelpConfirm() {
    if (disposed_) return;
    // beHelped_ is set only once the bubble is up. If it can't be shown, the flag stays as it was
    // and the status plate isn't hidden. While the flag is set, statusPlateKind gives no plate.
    if (!confirmations_.showBubble(*this, *this)) return;
    beHelped_ = true;
    hideBuildingStatusIcon();
}

// Replays the friend's help on the owner's side. Both paths end in deleteHelpObject, since the
// walk over the helped buildings goes on only when this one is reported done.
void GameIsoPlayerBuilding::doHelp() {
    if (helpKind().empty()) {
        // The state has changed since the friend helped (a product ended, a
        // step was built): nothing to replay, so the walk goes on at once.
        log::info((bound_ ? describe(*bound_) : std::string("building")) +
                  ": no help to replay in this state; done");
        releaseHelpStatus();
        showHelpLighted(false);
        deleteHelpObject();
        return;
    }
    // Held strongly: the walk is told even when the map lets the view go
    // before the bar ends.
    auto self = weak_from_this().lock();
    showConfirmHelpProgressBar([self, this] { deleteHelpObject(); });
}

// The callback runs only if the state offers a help; with an empty kind the method returns without
// calling it, so a caller that depends on it has to check helpKind() first, as doHelp does.
void GameIsoPlayerBuilding::showConfirmHelpProgressBar(std::function<void()> callback) {
    hideBuildingStatusIcon();
    const std::string kind = helpKind();
    if (kind.empty()) return;
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    // The kind is the one read when the bar started and isn't read again at the end. The callback
    // lies outside the lock, so it runs even if the view has gone.
    auto end = [weak, kind, callback = std::move(callback)] {
        if (auto self = weak.lock()) {
            GameIsoPlayerBuilding& view = viewOf(*self);
            view.releaseHelpStatus();
            // True, so the owner gets the harvest's product here, unlike in the visitor's case.
            view.applyHelp(kind, true);
            view.showHelpLighted(false);
        }
        if (callback) callback();
    };
    if (GameIsoStage* stage = gameStage()) {
        stage->showHelpFriendProgressBar(*this, end, kind);
    } else {
        log::info("GameIsoPlayerBuilding: not on the home stage; the help ends at once");
        end();
    }
}

void GameIsoPlayerBuilding::deleteHelpObject() {
    HelpConfirmations::reportDone(*this);
}

}  // namespace dvk
