// The garbage view's friend help: a visitor's clean on a friend's island,
// and on the owner's island the confirmation bubble it carries and the
// replay of an accepted clean.
#include "game/business/HelpCommand.h"
#include "game/control/area/VisitFriendController.h"
#include "game/model/Garbage.h"
#include "game/model/Help.h"
#include "game/model/player/GameObjectManager.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/GameMap.h"
#include "game/view/iso/map/HelpObjectLookup.h"
#include "game/view/iso/map/RewardCredit.h"
#include "runtime/Log.h"

namespace dvk {

namespace {
// The casts are unchecked, so the object must be known to be a garbage view. The caller passes
// what it locked from the view's own weak pointer.
GameIsoPlayerGarbage& viewOf(iso::IsoDisplayObject& self) {
    return static_cast<GameIsoPlayerGarbage&>(static_cast<iso::IsoMapEntity&>(self));
}
}  // namespace

void GameIsoPlayerGarbage::helpAlpha(bool on) {
    spritesContainer()->setAlpha(on ? 0.5 : 1);
}

// --- the visitor's side

void GameIsoPlayerGarbage::doVisitFriendHelp(const std::string& helpType) {
    // The controller's current order is kept only if it is for this view, matched through the
    // IVisitFriendHelp base. Otherwise visitOrder_ is null, and the help still runs but reports no
    // order as finished.
    VisitFriendOrderPtr order = VisitFriendController::getInstance().currentOrder();
    visitOrder_ =
        order && order->isFor(static_cast<IVisitFriendHelp*>(this)) ? order : VisitFriendOrderPtr();
    showHelpFriendProgressBar(helpType);
}

void GameIsoPlayerGarbage::showHelpFriendProgressBar(const std::string& helpType) {
    // finish works on its own copy of the order, because visitOrder_ is reset before finish runs
    // and dispose() clears it as well.
    VisitFriendOrderPtr order = visitOrder_;
    auto finish = [order] {
        if (order) VisitFriendController::getInstance().finishOrder(*order);
    };
    const PlayerGarbage* r = modelPtr().get();
    const Garbage* kind = r ? r->garbage() : nullptr;
    if (disposed()) {
        // Cleaned by an earlier help of this visit: nothing left to help.
        visitOrder_.reset();
        finish();
        return;
    }
    if (!kind) {
        log::error(place() + ": a help without the garbage's kind; ended");
        visitOrder_.reset();
        finish();
        return;
    }
    // The command goes out before the bar starts, so the server hears of the help even if the bar
    // never reaches its end.
    std::make_shared<HelpCommand>(r->dataid(), kind->itemtype, helpType, kind->id, nullptr)
        ->execute();
    // Held strongly: a paid clean takes the view off the map inside the
    // callback, and the order is reported after it.
    auto self = weak_from_this().lock();
    auto end = [self, this, helpType, finish] {
        visitOrder_.reset();
        payVisitorClean(helpType);
        finish();
    };
    if (auto* stage = dynamic_cast<GameIsoStage*>(isoStage())) {
        stage->showHelpFriendProgressBar(*this, end, helpType);
    } else {
        log::info(place() + ": not on the home stage; the help ends at once");
        end();
    }
}

// Pays the visitor and removes the garbage together or not at all: with no kind, no Help row,
// another help type, or a reward of "" or "0", the garbage stays on the friend's map.
void GameIsoPlayerGarbage::payVisitorClean(const std::string& helpType) {
    const PlayerGarbage* r = modelPtr().get();
    const Garbage* kind = r ? r->garbage() : nullptr;
    if (!kind) return;
    auto& objects = GameObjectManager::getInstance();
    const Help* row = objects.getHelpById(kind->be_help_id);
    if (!row) {
        log::debug(place() + ": no Help row " + std::to_string(kind->be_help_id) +
                   "; the help pays nothing");
        return;
    }
    // Only a clean pays on a garbage.
    if (helpType != Help::CLEAN) return;
    const std::string& reward = row->clean;
    if (reward.empty() || reward == "0") return;
    // The log text is built before the removal, since place() reads the view's record and grid
    // position.
    const std::string where = place() + " Help " + std::to_string(row->id) + " clean";
    realyToDestry();
    // The ore kind comes from the visited friend and not from the visitor, and is empty when no
    // visited player is set.
    const Player* visited = objects.neighborPlayer.get();
    creditRewardText(reward, visited ? visited->selfore : std::string(), this, where);
}

// --- the owner's side

void GameIsoPlayerGarbage::doHelp() {
    // The confirmations must move on before the bar starts, as its end takes this view off the
    // map. The callback holds the view strongly, so deleteHelpObject still has a live object after
    // that.
    if (!confirmations_.entries().empty()) {
        handOnConfirmations();
        hideHelpConfirm();
    }
    auto self = weak_from_this().lock();
    showConfirmHelpProgressBar([self, this] { deleteHelpObject(); });
}

void GameIsoPlayerGarbage::handOnConfirmations() {
    // This garbage leaves the map with its clean: each other friend's
    // confirmation moves to the first other object of his list still here.
    std::vector<HelpConfirmation> pending;
    // The swap leaves this garbage with no entries, so none can be handed on twice.
    pending.swap(confirmations_.entries());
    const auto* gameMap = dynamic_cast<const GameMap*>(map());
    for (const HelpConfirmation& entry : pending) {
        HelpObject next;
        if (gameMap && entry.helpInfo.isArray())
            for (const Value& help : entry.helpInfo.asArray()) {
                HelpObject found =
                    findHelpObject(*gameMap, help, place() + " handing on a confirmation");
                // The friend's list can name this garbage too, and it must not receive its own
                // confirmation. For a list of this garbage, an object not found and a building,
                // the first two are passed over and the building gets it.
                if (found && found.help != static_cast<IHelp*>(this)) {
                    next = std::move(found);
                    break;
                }
            }
        if (!next) {
            log::info(place() + ": friend " + entry.user["gameuid"].toString() +
                      " helped nothing else on the map; the confirmation goes with the garbage");
            continue;
        }
        next.help->initHelpConfirmInfo(entry.user, entry.helpInfo);
        next.help->showHelpConfirm();
    }
}

void GameIsoPlayerGarbage::showConfirmHelpProgressBar(std::function<void()> callback) {
    // If the view is gone, the credit and the removal are skipped but the callback still runs, so
    // whoever waits for it is not left hanging. When doHelp is the caller, its callback keeps the
    // view alive and the lock succeeds.
    std::weak_ptr<iso::IsoDisplayObject> weak = weak_from_this();
    auto end = [weak, callback = std::move(callback)] {
        if (auto self = weak.lock()) {
            GameIsoPlayerGarbage& view = viewOf(*self);
            const PlayerGarbage* r = view.modelPtr().get();
            const Garbage* kind = r ? r->garbage() : nullptr;
            const Player* me = GameObjectManager::getInstance().activePlayer();
            if (kind && me)
                creditRewardText(kind->clean_output, me->selfore, &view,
                                 view.place() + " clean_output");
            view.realyToDestry();
        }
        if (callback) callback();
    };
    if (auto* stage = dynamic_cast<GameIsoStage*>(isoStage())) {
        stage->showHelpFriendProgressBar(*this, end, Help::CLEAN);
    } else {
        log::info(place() + ": not on the home stage; the help ends at once");
        end();
    }
}

void GameIsoPlayerGarbage::deleteHelpObject() {
    // The status is released before the report, so the garbage no longer counts as being helped
    // when the help walk hears of it.
    releaseHelpStatus();
    HelpConfirmations::reportDone(*this);
}

void GameIsoPlayerGarbage::dispose() {
    // The bubble and the visit order are let go before the base class tears the view down.
    confirmations_.hideBubble();
    visitOrder_.reset();
    IsoGarbage::dispose();
}

}  // namespace dvk
