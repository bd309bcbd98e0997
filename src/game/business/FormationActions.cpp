/*
 * Applies formation changes to the active player at once and lets the server confirm them
 * afterwards. An action first checks that it may run, snapshots the records it will touch in its
 * own LocalChange, stores the new state and hands both to send. A successful reply runs the quest
 * report and then the caller's follow-up; a failed one undoes the local change before the caller's
 * failure handler. Touching must come before storing, or the snapshot would hold the new state.
 */
#include "game/business/FormationActions.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/business/BattleCommands.h"
#include "game/model/ZhenXing.h"
#include "game/model/player/FormationRules.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/services/IMessageBoxService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"

namespace dvk::formationactions {

namespace {

GameObjectManager& registry() {
    return GameObjectManager::getInstance();
}

// What one action changed in the player's copy, so a failed reply can give
// exactly that back (other changes made meanwhile stay).
class LocalChange {
public:
    // Remembers a record before it is changed (none: it is about to be added).
    void touch(const Player& player, std::int32_t formationId) {
        // The first snapshot of a formation wins, so touching it again after a change cannot
        // overwrite the state to return to.
        for (const auto& r : records_)
            if (r.first == formationId) return;
        Value stored = PlayerZhenFa::find(player.zhenfa, formationId);
        // The clone keeps the snapshot apart from the stored record, which the action goes on to
        // change. An empty optional means the formation had no record, and giving back then
        // removes the one that was added.
        records_.emplace_back(
            formationId, stored.isObject() ? std::optional<Value>(stored.clone()) : std::nullopt);
    }
    void spend(const ResourceChange& price) { price_ = price; }

    // Works on whichever player is active when the failure arrives and fetches it anew, since a
    // reload may have replaced the object the action changed. Without an active player nothing is
    // restored.
    void giveBack() const {
        Player* player = registry().activePlayer();
        if (!player) return;
        for (const auto& [id, before] : records_) {
            // The position is looked up by id for each record, because the list may have grown or
            // shrunk since the action and an erase below shifts later entries.
            auto at = PlayerZhenFa::indexIn(player->zhenfa, id);
            if (!at) continue;
            Array& list = player->zhenfa.asArray();
            if (before) {
                Value& stored = list[*at];
                if (stored.isObject())
                    stored.asObject() = before->asObject();
                else
                    stored = *before;
            } else {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
            }
        }
        for (const auto& [name, amount] : price_) {
            // Amounts are signed changes, so subtracting one undoes it. With an amount of -500,
            // 2000 coins became 1500; if 100 were earned meanwhile, 1600 goes back to 2100 and the
            // earned coins stay, which restoring a saved total would lose.
            double now = player->getProperty(name).toNumber();
            registry().updatePlayer(name, Value(now - amount));
        }
        GameLog::printError("formation: the server refused the change; it was given back");
    }

private:
    std::vector<std::pair<std::int32_t, std::optional<Value>>> records_;
    ResourceChange price_;
};

void refuseEmpty() {
    services().messages().showMessage(AppConfig::text.getText("errorCode1401"), {});
}

// Shared tail of the four actions. The shared pointer captured in the give-back handler keeps the
// snapshot alive after the action has returned, until the command lets go of the handler. Either
// callback in the options may be empty.
void send(std::int32_t formationId, const char* act, const Value& positions,
          std::shared_ptr<LocalChange> change, Options options, std::function<void()> onSuccess) {
    auto followUp = [onSuccess = std::move(onSuccess), after = std::move(options.followUp)] {
        if (onSuccess) onSuccess();
        if (after) after();
    };
    auto cmd = std::make_shared<UpdateZhenFaCommand>(formationId, act, followUp, positions);
    // The local state is restored first, so a failure handler that redraws from the player sees
    // the old values.
    cmd->setGiveBack([change, failed = std::move(options.onFailure)] {
        change->giveBack();
        if (failed) failed();
    });
    if (options.busyScreen) services().root().showMask();
    cmd->execute();
}

}  // namespace

Result upgrade(std::int32_t formationId, const FormationPositions& cells, Options options) {
    Player* player = registry().activePlayer();
    if (!player) return Result::Nothing;
    PlayerZhenFa record = PlayerZhenFa::of(player->zhenfa, formationId);
    // The price depends on the level before the upgrade, so it is taken before the level is raised
    // below. No price means there is no further level.
    std::optional<ResourceChange> price = formationrules::upgradePrice(registry(), record.level);
    if (!price) return Result::Nothing;
    // Affordability is checked before anything is touched, so a refusal needs no undo.
    if (!registry().checkUserStatus(*price)) return Result::CannotPay;

    auto change = std::make_shared<LocalChange>();
    change->touch(*player, formationId);
    // Only a formation without a record takes the passed cells. An existing one keeps its stored
    // placement, even if the caller's cells differ.
    if (!PlayerZhenFa::indexIn(player->zhenfa, formationId)) record.positioninfo = cells;
    for (const auto& [name, amount] : *price) {
        double now = player->getProperty(name).toNumber();
        // The price is added, not subtracted, because its amounts are already signed changes.
        registry().updatePlayer(name, Value(now + amount));
    }
    change->spend(*price);
    record.level += 1;
    PlayerZhenFa::store(player->zhenfa, record);
    send(formationId, UpdateZhenFaCommand::UPGRADE, Value(), change, std::move(options),
         [formationId] {
             services().quests().updateQuestsTasks(TaskActions::SHENGJIZHENGXING,
                                                   std::to_string(formationId), false, 1, true);
         });
    return Result::Sent;
}

Result enable(std::int32_t formationId, const FormationPositions& cells, Options options) {
    Player* player = registry().activePlayer();
    if (!player) return Result::Nothing;
    Value stored = PlayerZhenFa::find(player->zhenfa, formationId);
    // All three conditions must hold to skip the request: a record exists, it is the default, and
    // its placement equals the cells. Moving one pet on the default formation therefore still
    // sends. This runs before the empty check, so an unchanged default returns without a message.
    if (stored.isObject() && PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid == formationId &&
        PlayerZhenFa::read(stored).positioninfo == cells)
        return Result::Nothing;
    if (cells.isEmpty()) {
        refuseEmpty();
        return Result::EmptyList;
    }

    auto change = std::make_shared<LocalChange>();
    for (std::size_t i = 0; i < player->zhenfa.size(); ++i) {
        PlayerZhenFa other = PlayerZhenFa::read(player->zhenfa[i]);
        // Records already at status 0 are left out of the snapshot, so giving back rewrites only
        // what this action changed. If formation 3 was enabled and 5 is chosen, 3 is touched here
        // and 5 below, and a failure restores both.
        if (other.zhenfaid == formationId || other.status == 0) continue;
        change->touch(*player, other.zhenfaid);
        other.status = 0;
        PlayerZhenFa::store(player->zhenfa, other);
    }
    change->touch(*player, formationId);
    PlayerZhenFa record = PlayerZhenFa::of(player->zhenfa, formationId);
    record.status = 1;
    record.positioninfo = cells;
    PlayerZhenFa::store(player->zhenfa, record);

    // Worked out now and captured by value, so soldiers gained or lost before the reply do not
    // alter the quest result. A formation id without a definition leaves it false, and only the
    // enabling quest is reported.
    bool effectMet = false;
    if (const ZhenXing* formation = registry().getZhenXing(formationId))
        effectMet = formationrules::checkZFEffect(formation->require, cells,
                                                  formationrules::corpsFrom(registry()));
    send(formationId, UpdateZhenFaCommand::ENABLED, Value(cells.toString()), change,
         std::move(options), [effectMet] {
             auto& quests = services().quests();
             quests.updateQuestsTasks(TaskActions::QIYONGXINGZHENGXING, "", false, 1, true);
             if (effectMet)
                 quests.updateQuestsTasks(TaskActions::SHIYONGZHENGXING, "", false, 1, true);
         });
    return Result::Sent;
}

// Changes only the cell list, so saving a formation that is not the default does not make it one.
// It sends even when the cells equal the stored ones, and passes no quest report.
Result save(std::int32_t formationId, const FormationPositions& cells, Options options) {
    Player* player = registry().activePlayer();
    if (!player) return Result::Nothing;
    if (cells.isEmpty()) {
        refuseEmpty();
        return Result::EmptyList;
    }
    auto change = std::make_shared<LocalChange>();
    change->touch(*player, formationId);
    PlayerZhenFa record = PlayerZhenFa::of(player->zhenfa, formationId);
    record.positioninfo = cells;
    PlayerZhenFa::store(player->zhenfa, record);
    send(formationId, UpdateZhenFaCommand::UPDATEPETINFO, Value(cells.toString()), change,
         std::move(options), {});
    return Result::Sent;
}

Result autoSave(std::int32_t formationId, const FormationPositions& cells, Options options) {
    Player* player = registry().activePlayer();
    // An empty placement is dropped quietly here, whereas save shows a message for it.
    if (!player || cells.isEmpty()) return Result::Nothing;
    auto change = std::make_shared<LocalChange>();
    change->touch(*player, formationId);
    PlayerZhenFa record = PlayerZhenFa::of(player->zhenfa, formationId);
    record.positioninfo = cells;
    PlayerZhenFa::store(player->zhenfa, record);
    // The act says enabled, yet the local status is not written; the caller must pass the
    // formation that is already the default.
    send(formationId, UpdateZhenFaCommand::ENABLED, Value(cells.toString()), change,
         std::move(options), {});
    return Result::Sent;
}

void reportPlacedFromList(const std::string& itemId) {
    services().quests().updateQuestsTasks(TaskActions::FANZHISHIBING, itemId, false, 1, true);
}

}  // namespace dvk::formationactions
