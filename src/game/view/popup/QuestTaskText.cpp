/*
 * Turns a task into the text and numbers of its quest line. explain fetches the configured text
 * and withOreNames fills in the ore names. ownedCount picks by action what to count on the active
 * player, and reportsCount and reportedItemId tell the caller whether and under which item to
 * report it.
 */
#include "game/view/popup/QuestTaskText.h"

#include <string_view>

#include "game/model/Gem.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPet.h"
#include "game/quest/Quest.h"
#include "game/quest/TaskActions.h"
#include "game/util/AppConfig.h"

namespace dvk::questtext {

namespace {

void replaceFirst(std::string& text, std::string_view what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

Player* player() {
    return GameObjectManager::getInstance().activePlayer();
}

std::int32_t petsOfKind(const std::string& kind, bool specialOnly) {
    Player* p = player();
    if (!p) return 0;
    std::int32_t n = 0;
    for (const auto& pet : p->pets()) {
        if (!pet || pet->itemid() != kind) continue;
        if (specialOnly) {
            // The record belongs to the kind, not to the single pet, so with specialOnly the
            // result is either all pets of this kind or 0.
            const Pet* record = lookups::pet(kind);
            if (!record || record->is_special <= 0) continue;
        }
        ++n;
    }
    return n;
}

}  // namespace

std::string withOreNames(std::string text) {
    Player* p = player();
    if (p) replaceFirst(text, "{gem0}", AppConfig::text.getText(p->selfore));
    const auto others = GameObjectManager::getInstance().getUnselfOre();
    // The list index is one behind the placeholder: others[0] fills "{gem1}". A fifth ore or later
    // is ignored.
    for (std::size_t i = 0; i < others.size() && i < 4; ++i)
        replaceFirst(text, "{gem" + std::to_string(i + 1) + "}",
                     AppConfig::text.getText(others[i]));
    return text;
}

std::string explain(const ITask& task) {
    return withOreNames(AppConfig::text.getText(task.explain()));
}

std::string oreOfSlot(const std::string& slot) {
    const Gem* order = GameObjectManager::getInstance().getPlayerGemOrder();
    return order ? order->oreInSlot(slot) : std::string();
}

std::int32_t playerAmount(const std::string& field) {
    Player* p = player();
    if (!p || field.empty()) return 0;
    const double v = p->getProperty(field).toNumber();
    // NaN is the one value unequal to itself, so a property that is no number counts as 0.
    return v == v ? static_cast<std::int32_t>(v) : 0;
}

std::int32_t ownedCount(const ITask& task) {
    using namespace TaskActions;
    Player* p = player();
    const std::string& action = task.action();
    // Without a player the stored progress is returned, as for actions this function does not
    // count.
    if (!p) return task.is_complete();
    if (action == ADD_BUILDING)
        return static_cast<std::int32_t>(p->getPlayerBuidlingByItemId(task.itemId()).size());
    if (action == ADDBUILDINGLVEL) {
        const auto colon = task.itemId().find(':');
        const std::string building = task.itemId().substr(0, colon);
        // An item id "7:3" means building 7 at level 3; a plain "7" takes level 1, because substr
        // up to npos keeps the whole text.
        const std::int32_t level =
            colon == std::string::npos ? 1 : std::atoi(task.itemId().c_str() + colon + 1);
        return static_cast<std::int32_t>(p->getPlayerBuidlingByItemId(building, level).size());
    }
    if (action == OWN_ITEM_NUM) return playerAmount(oreOfSlot(task.itemId()));
    if (action == YONGYOUSHIBINGSHULIANG) return static_cast<std::int32_t>(p->pets().size());
    if (action == YONGYOUSHIBINGSHULIANGLEIXING) return petsOfKind(task.itemId(), true);
    if (action == PET_TRAINING) return petsOfKind(task.itemId(), false);
    return task.is_complete();
}

bool reportsCount(const std::string& action) {
    using namespace TaskActions;
    for (const char* a : {ADD_BUILDING, ADDBUILDINGLVEL, YONGYOUSHIBINGSHULIANG,
                          YONGYOUSHIBINGSHULIANGLEIXING, PET_TRAINING})
        if (action == a) return true;
    return false;
}

std::string reportedItemId(const ITask& task) {
    // The pet total is not tied to one kind, so it is reported under an empty id.
    return task.action() == TaskActions::YONGYOUSHIBINGSHULIANG ? std::string() : task.itemId();
}

}  // namespace dvk::questtext
