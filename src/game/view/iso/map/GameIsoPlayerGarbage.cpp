/*
 * Runs the owner's own clearing of a garbage from the click to its removal, along with the
 * highlight and the tips. onClick only queues a CLEAR order; heroDoJob receives it when its turn
 * comes, takes the energy and starts the progress bar, and clearingEnd credits the output and
 * sends the command. The order stays open across the bar and then the server's answer, and has to
 * be handed back to AvatarController for the queue to go on. working_ is set once the energy check
 * has passed and makes later clicks do nothing.
 */
#include "game/view/iso/map/GameIsoPlayerGarbage.h"

#include "game/business/DestroyCommand.h"
#include "game/control/area/AvatarController.h"
#include "game/model/Garbage.h"
#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/MapObjectTexts.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "game/view/iso/map/RewardCredit.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// building/Destroy for a cleared garbage: the order ends on the answer,
// refused or not, so a refusal never stops the queue.
class GarbageDestroyCommand : public DestroyCommand {
public:
    // Base classes are initialised before members, so the base gets its own copy of the callback
    // before the move empties the parameter. The copy in answered_ serves the refusal.
    GarbageDestroyCommand(const std::string& dataid, const Garbage& kind, int x, int y,
                          std::function<void()> answered)
        : DestroyCommand(dataid, kind.id, kind.itemtype, answered, x, y),
          answered_(std::move(answered)) {}

protected:
    void onFailure(const Value& info) override {
        DestroyCommand::onFailure(info);
        if (answered_) answered_();
    }

private:
    std::function<void()> answered_;
};

}  // namespace

// The model must not be null here, though other methods test for it: the footprint and the owner
// are read at once. A record without an owner counts as not the active user's and takes no mouse.
GameIsoPlayerGarbage::GameIsoPlayerGarbage(std::shared_ptr<PlayerGarbage> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->garbage());
    Player* owner = modelPtr()->player();
    activeUser_ = owner && owner->isActiveUser();
    setMouseEvents(activeUser_);
}

std::string GameIsoPlayerGarbage::place() const {
    const PlayerGarbage* r = modelPtr().get();
    return "garbage " + (r ? r->itemid() : std::string("?")) + " [dataid " +
           std::to_string(r ? r->dataid() : -1) + "] at " + std::to_string(gridX()) + "," +
           std::to_string(gridY());
}

// Energy is not checked here. heroDoJob compares the cost with what the player has when the job
// starts, so several clearings can be queued against the same energy.
void GameIsoPlayerGarbage::onClick() {
    PlayerGarbage* r = modelPtr().get();
    if (!r) return;
    if (r->dataid() < 0) {
        showRisingText(*this, localText("buildingNotReadyToClick"), 18, 0x000000, 1);
        return;
    }
    if (working_ || helpStatus_) return;
    const std::string area = services().area().areaState();
    if (area == "INVADE" || area == "INVADE_COLLECT") return;
    if (isInvaded()) return;
    if (area == "NEIGHBOR") return;
    if (area == "READY_PLACING") {
        auto& move = MapObjectViewLinks::getInstance().onGarbageMove;
        if (move)
            move(sharedAs<MapObjectRef>(*this));
        else
            log::info("GameIsoPlayerGarbage: no area controller to move the garbage");
        return;
    }
    auto target = sharedAs<IWorkOrderTarget>(*this);
    if (!target) return;
    const Garbage* kind = r->garbage();
    AvatarController::getInstance().pushWorkOrder(std::make_shared<AvartarWorkOrder>(
        target, AvartarWorkOrder::CLEAR, kind ? kind->clean_energy_cost : 0));
}

void GameIsoPlayerGarbage::heroDoJob(AvartarWorkOrder& order) {
    auto& avatar = AvatarController::getInstance();
    // The bar's callback can outlive this call, so the reference is not enough: the queue is
    // searched by address for the shared pointer to this same order.
    AvartarWorkOrderPtr held;
    for (const auto& q : avatar.neededToFinishedWorkOderQueue())
        if (q.get() == &order) held = q;
    const PlayerGarbage* r = modelPtr().get();
    const Garbage* kind = r ? r->garbage() : nullptr;
    Player* player = activePlayer();
    if (!r || !kind || !player) {
        log::error(place() + ": a clearing without its kind or an active player; ended");
        avatar.goToFinishedCurrentOrderAndDoNextOrder(order);
        return;
    }
    // The clearing costs energy as a construction step does; the server
    // charges the same.
    const std::int32_t cost = kind->clean_energy_cost;
    // Exactly enough will do: energy 3 against cost 3 leaves 0 and goes on, energy 2 gives -1 and
    // stops. working_ is still false here, so the garbage can be clicked again later.
    if (player->energy() - cost < 0) {
        services().shop().showNeedResource({ResourceShortfall{"energy", 3}}, nullptr);
        avatar.clearWorkOrder();
        return;
    }
    working_ = true;
    if (cost > 0) {
        try {
            GameObjectManager::getInstance().updatePlayer("energy", player->energy() - cost);
        } catch (const std::exception& e) {
            log::error(place() + ": the clearing's energy: " + e.what());
        }
    }
    // The view may be gone when the bar ends. Then nothing is credited or sent, and the order is
    // just finished so that the queue goes on.
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    auto end = [weak, held] {
        if (auto self = weak.lock())
            static_cast<GameIsoPlayerGarbage&>(static_cast<iso::IsoMapEntity&>(*self))
                .clearingEnd(held);
        else if (held)
            AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*held);
    };
    if (auto* stage = dynamic_cast<GameIsoStage*>(isoStage())) {
        stage->showClearProgressBar(*this, end);
    } else {
        log::info(place() + ": not on the home stage; the clearing ends at once");
        end();
    }
}

void GameIsoPlayerGarbage::clearingEnd(const AvartarWorkOrderPtr& order) {
    if (!order || order->orderName != AvartarWorkOrder::CLEAR) {
        if (order) AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*order);
        return;
    }
    const PlayerGarbage* r = modelPtr().get();
    const Garbage* kind = r ? r->garbage() : nullptr;
    if (!kind) {
        AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*order);
        return;
    }
    // The output is credited first, while the view is still on the map as the place for the drops.
    // The command's callback holds the order and not the view, because the view leaves below
    // without waiting for the answer.
    collect();
    std::make_shared<GarbageDestroyCommand>(
        std::to_string(r->dataid()), *kind, gridX(), gridY(),
        [order] { AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(*order); })
        ->execute();
    realyToDestry();
}

void GameIsoPlayerGarbage::collect() {
    const PlayerGarbage* r = modelPtr().get();
    const Garbage* kind = r ? r->garbage() : nullptr;
    Player* player = activePlayer();
    if (!kind || !player) return;
    creditOutput(kind->clean_output, player->selfore, this, place() + " clean_output");
    services().analytics().track("game_action", "clean_garbage");
}

void GameIsoPlayerGarbage::creditOutput(const std::string& output, const std::string& oreKind,
                                        const iso::IsoMapEntity* dropAt, const std::string& where) {
    creditRewardText(output, oreKind, dropAt, where);
}

void GameIsoPlayerGarbage::onHighLighted(bool on) {
    const std::string area = services().area().areaState();
    if (area == "READY_PLACING" || area == "NEIGHBOR" || isInvaded()) return;
    IsoGarbage::onHighLighted(on);
    // Outside CLEAR mode the cursor lasts only while the garbage is lit. In CLEAR mode it stays
    // when the highlight ends.
    if (on) {
        auto& cursor = MapObjectViewLinks::getInstance().setClearCursor;
        if (cursor)
            cursor();
        else
            log::debug("GameIsoPlayerGarbage: no clear cursor to set");
    } else if (area != "CLEAR") {
        services().map().removeAllCursors();
    }
}

std::string GameIsoPlayerGarbage::getHoverTipText() const {
    return localText(services().area().areaState() == "CLEAR" ? "clickToDestroyTip"
                                                              : "clickToCleanTip");
}

void GameIsoPlayerGarbage::showDefendedTip(bool show, const std::string& text,
                                           std::uint32_t fontColor, std::uint32_t filterColor) {
    if (!show) {
        if (defendedTip_) defendedTip_->dispose();
        defendedTip_.reset();
        return;
    }
    // A tip already up keeps its text and colours; showing others needs a hide first.
    if (defendedTip_) return;
    auto& make = MapObjectViewLinks::getInstance().makeTextTip;
    if (!make) {
        log::info("GameIsoPlayerGarbage: no text tip to show \"" + text + "\"");
        return;
    }
    defendedTip_ = make(*this, text, fontColor, filterColor);
}

void GameIsoPlayerGarbage::removeModelFromPlayer(int dataid) {
    // The shown player's list: the friend's when a visitor cleans it.
    Player* owner = modelPtr() ? modelPtr()->player() : nullptr;
    if (!owner) owner = activePlayer();
    if (owner) owner->removeGarbageByDataId(dataid);
}

}  // namespace dvk
