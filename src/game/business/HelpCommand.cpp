/*
 * Builds the request for helping on a friend's building and works out which quests the help
 * advances. The request is complete before the constructor body runs; the body only adds quest
 * progress, from fixed tasks and from the reward text in the building's help row.
 */
#include "game/business/HelpCommand.h"

#include "game/model/Building.h"
#include "game/model/Help.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/quest/TaskActions.h"

namespace dvk {

namespace {

Value helpParams(int dataid, const std::string& itemType, const std::string& helpKind,
                 const std::string& itemId) {
    auto& gom = GameObjectManager::getInstance();
    // Outside a visit there may be no neighbour, and both friend ids are then sent empty.
    Player* friendPlayer = gom.neighborPlayer.get();
    return Value::object({{"fgameuid", friendPlayer ? friendPlayer->gameuid : std::string()},
                          {"fuid", friendPlayer ? friendPlayer->uid : std::string()},
                          {"dataid", dataid},
                          {"itemtype", itemType},
                          {"helptype", helpKind},
                          {"itemid", itemId}});
}

const Help* helpRow(const std::string& itemId) {
    auto& gom = GameObjectManager::getInstance();
    const Building* b = gom.getBuildingById(itemId);
    return b ? gom.getHelpById(b->be_help_id) : nullptr;
}

}  // namespace

HelpCommand::HelpCommand(int dataid, const std::string& itemType, const std::string& helpKind,
                         const std::string& itemId, const Product* product)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                    helpParams(dataid, itemType, helpKind, itemId)) {
    // Clearing the product makes the harvest branch fail for an academy, so harvesting one
    // advances no quest. The speedup branch does not look at the product.
    if (itemType == "academy") product = nullptr;
    std::string reward;
    if (helpKind == "harvest" && product) {
        if (const Help* h = helpRow(itemId)) reward = h->harvest;
        pushQuest(TaskActions::NEIGHBOR_BUILDING_COLLECTION, itemId);
        pushQuest(TaskActions::NEIGHBOR_RESOURCE_QUANTITY_COLLECTION, "", 1);
    } else if (helpKind == "speedup") {
        pushQuest(TaskActions::SPEED_UP_NEIGHBOR, "", 1);
        if (const Help* h = helpRow(itemId)) reward = h->speedup;
    }
    if (reward.empty() || reward == "0") return;
    std::size_t start = 0;
    // Reads comma-separated name:amount pairs. For "coins:50,exp:5" the first comma is at 8,
    // giving coins with 50; start becomes 9, no further comma is found, and exp with 5 ends the
    // loop. An entry without a colon is skipped.
    while (start <= reward.size()) {
        auto end = reward.find(',', start);
        std::string entry =
            reward.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto colon = entry.find(':');
        if (colon != std::string::npos)
            pushQuest(TaskActions::NEIGHBOR_RESOURCE_COLLECTION, entry.substr(0, colon),
                      Value(entry.substr(colon + 1)).toInt32());
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace dvk
