// Costs, resource checks, lock texts and the lookups over the active
// player's lists that spending screens and battles share.

#include <cmath>

#include "game/model/Gem.h"
#include "game/model/Pet.h"
#include "game/model/PetLevel.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/services/GameServices.h"
#include "game/services/IAreaStateService.h"
#include "game/services/IFormationScreenService.h"
#include "game/services/IMessageBoxService.h"
#include "game/services/IShopService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

// A product whose unlock_battleid is above this number is left out by getPlayerUnLockPet. The
// limit is the same for whichever player is passed; isLock works from the player's own battle
// position instead.
constexpr std::int32_t kUnlockBattleCeiling = 1010205;

std::string text(std::string_view key) {
    return AppConfig::text.getText(key);
}

}  // namespace

// Amounts are stored as negative changes, ready for checkUserStatus and getModifyValue: a
// coin_cost of 120 becomes coin -120. An unknown product is logged and gives an empty change,
// which a caller cannot tell from a product that costs nothing.
ResourceChange GameObjectManager::getProductCost(std::string_view productId) {
    ResourceChange cost;
    const Product* p = lookups::product(productId);
    if (!p) {
        GameLog::printError("getProductCost: no product ", std::string(productId));
        return cost;
    }
    if (p->coin_cost > 0) cost.add("coin", -p->coin_cost);
    if (p->cash_cost > 0) cost.add("points", -p->cash_cost);
    // The gem price is a text of the form slot:count, and both the empty text and "0" mean no ore
    // is charged. The ore's name depends on the active player's own gem order, so the same product
    // can cost different ores for different players.
    if (!p->gem_cost.empty() && p->gem_cost != "0") {
        Value field = getGemCostField(p->gem_cost);
        std::string ore = field["gem_field"].toString();
        // A slot that leads to no ore name, for instance with no active player, adds no entry,
        // because the change needs a resource name to be charged under.
        if (!field["gem_field"].isNullish() && !ore.empty())
            cost.add(ore, -static_cast<double>(textToInt(field["cost_count"].toString())));
    }
    if (p->essence_cost > 0) cost.add("essence", -p->essence_cost);
    if (p->wood_cost > 0) cost.add("wood", -p->wood_cost);
    return cost;
}

// Changes become new totals here, the form updatePlayerMulit expects. Nothing is written and no
// lower limit is applied, so a total can be negative unless checkUserStatus has passed first.
Value GameObjectManager::getModifyValue(const ResourceChange& change) const {
    Value totals = Value::object();
    for (const auto& [name, amount] : change) {
        double current = activePlayer_ ? activePlayer_->getProperty(name).toNumber() : 0;
        // A property that does not read as a number counts as 0, as it does in checkUserStatus, so
        // the check and the written total start from the same value.
        if (std::isnan(current)) current = 0;
        totals.set(name, current + amount);
    }
    return totals;
}

bool GameObjectManager::reducePlayerResource(const ResourceChange& change) {
    // The check runs with its default arguments, so a refusal may already have put a message or
    // the shop's offer on screen by the time false is returned. Nothing has been written then.
    if (!checkUserStatus(change)) return false;
    // With 500 coins and a change of -120, the value written is 380. An exception from
    // updatePlayerMulit passes through to the caller, and keys written before it stay written.
    updatePlayerMulit(getModifyValue(change));
    return true;
}

// Each change is tried against the current value, then at most one reaction is shown. The result
// depends only on whether something fell short, not on what the player does with the offer, so a
// caller that wants to go on after a purchase has to use completion.
bool GameObjectManager::checkUserStatus(const ResourceChange& change, bool showOffer,
                                        std::function<void(int)> completion) {
    std::vector<ResourceShortfall> shortfalls;
    bool shortOfAny = false;
    bool shortOfPoints = false;
    for (const auto& [name, amount] : change) {
        double current = activePlayer_ ? activePlayer_->getProperty(name).toNumber() : 0;
        if (std::isnan(current)) current = 0;
        double after = current + amount;
        // Ending at exactly 0 is allowed. With 100 coins, a change of -100 passes, while -130
        // leaves -30 and is recorded as 30 missing.
        if (!(after < 0)) continue;
        shortOfAny = true;
        if (name == "points") {
            shortOfPoints = true;
            // Points end the scan at once: shortages found earlier stay in the list, and entries
            // after points are not examined. The list may therefore be incomplete, though the
            // result is already settled as false.
            break;
        }
        shortfalls.push_back({name, toInt32(-after)});
    }
    // Points cannot be bought with points, so a points shortage gets no offer;
    // the player is still told why nothing happened.
    if (showOffer && shortOfPoints && shortfalls.empty()) {
        services().messages().showMessage(text("moneyNotEnoughTips"), {});
    }
    if (showOffer && !shortfalls.empty()) {
        std::string platform = services().analytics().snsId();
        // On this platform the shortages are only told in a message. The shop is not opened, and
        // completion is handed on only in the other branch.
        if (platform == QQ_PENGYOU) {
            std::string message;
            // Two lookups give the name: getValue turns the resource into a text key, and text()
            // turns that key into the words placed in the sentence. One sentence is appended for
            // each shortage.
            for (const auto& s : shortfalls)
                message += AppConfig::text.getText("strengthen_error1",
                                                   {Value(text(AppConfig::text.getValue(s.prop)))});
            services().messages().showMessage(message, {});
        } else {
            services().shop().showNeedResource(shortfalls, std::move(completion));
        }
    }
    return !shortOfAny;
}

std::string GameObjectManager::isLock(const Product& product) const {
    // An entry in the unlock list overrides every requirement below, so it has to be tested before
    // them.
    if (isInUnlockList(Value(product.map_item_id))) return {};
    // A product with no requirement at all is open to everybody, even when there is no active
    // player.
    if (product.unlock_level == 0 && product.unlock_population == 0 && product.unlock_battleid == 0)
        return {};
    const Player* player = activePlayer_.get();
    std::string gathered;
    if (product.unlock_level > 0) {
        if (player && player->level() >= product.unlock_level) return gathered;
        gathered += text("requiresLevel") + std::to_string(product.unlock_level);
    }
    if (product.unlock_population > 0) {
        if (player && player->population >= product.unlock_population) return gathered;
        if (!gathered.empty()) gathered += text("workInProgressPopupOr");
        gathered +=
            text("requires") + std::to_string(product.unlock_population) + text("population");
    }
    if (product.unlock_battleid > 0) {
        // Without a player or a battle status the position is 0, which cannot pass a positive
        // battle id.
        std::int32_t position =
            player && player->pveBattleStatus ? player->pveBattleStatus->nowmapindex : 0;
        // The position must lie beyond the battle: standing exactly on unlock_battleid does not
        // meet the requirement.
        if (position > product.unlock_battleid) return gathered;
        if (!gathered.empty()) gathered += text("workInProgressPopupOr");
        gathered += text("requires") + text("unlock_battle");
    }
    return gathered;
}

// Unlike isLock, a product must pass every test here, and a requirement of 0 is skipped. The
// player is a parameter, so the list can be drawn up for somebody other than the active player.
std::vector<const Pet*> GameObjectManager::getPlayerUnLockPet(const Player& player) const {
    std::vector<const Pet*> result;
    for (const Product* p : lookups::products()) {
        if (p->type() != "pet") continue;
        if (p->unlock_level != 0 && p->unlock_level > player.level()) continue;
        if (p->unlock_battleid != 0 && p->unlock_battleid > kUnlockBattleCeiling) continue;
        if (p->unlock_cash_cost != 0 && p->unlock_cash_cost > player.points) continue;
        if (p->unlock_population != 0 && p->unlock_population > player.population) continue;
        const Pet* pet = lookups::pet(p->map_item_id);
        // Products whose pet is not in the table are passed over, as are pets with is_special
        // equal to 1, so the result holds no null pointers. The pointers belong to the tables, not
        // to the caller.
        if (pet && pet->is_special != 1) result.push_back(pet);
    }
    return result;
}

const Gem* GameObjectManager::getPlayerGemOrder() const {
    return activePlayer_ ? lookups::gem(activePlayer_->selfore) : nullptr;
}

std::vector<std::string> GameObjectManager::getUnselfOre() const {
    std::vector<std::string> result;
    // With no active player the own ore is the empty text, which leaves the full list of ore
    // names.
    std::string own = activePlayer_ ? activePlayer_->selfore : std::string();
    for (const auto& ore : Player::oreNames())
        if (ore != own) result.push_back(ore);
    return result;
}

// A price of "2:300" hands "2" to oreInSlot and returns "300" as cost_count, still as text.
// Without a colon cost_count is left undefined.
Value GameObjectManager::getGemCostField(std::string_view orePrice) const {
    auto parts = splitText(orePrice, ':');
    const Gem* order = getPlayerGemOrder();
    Value field = order ? Value(order->oreInSlot(parts[0])) : Value(nullptr);
    // An empty ore name is turned into null, so that callers have one way to recognise a slot
    // without an ore.
    if (order && field.toString().empty()) field = Value(nullptr);
    return Value::object(
        {{"gem_field", field}, {"cost_count", parts.size() > 1 ? Value(parts[1]) : Value()}});
}

// The text "a:1,b:2" becomes {a: "1", b: "2"}. Values stay text, a piece without a colon gets an
// undefined value, and anything after a second colon is dropped.
Value GameObjectManager::parseStr(std::string_view textValue) {
    Value result = Value::object();
    for (const std::string& piece : splitText(textValue, ',')) {
        auto parts = splitText(piece, ':');
        result.set(parts[0], parts.size() > 1 ? Value(parts[1]) : Value());
    }
    return result;
}

// Parts are told apart by position, not by the label before the colon: "x|coin:100|socialxpgood:5"
// gives job "x", coin "100" and socialxpgood "5". Swapping the last two parts would swap the
// values. A missing part leaves its field as OfficeSlot sets it.
std::vector<OfficeSlot> GameObjectManager::parseOfficeStr(std::string_view textValue) {
    auto afterColon = [](const std::string& part) {
        auto at = part.find(':');
        return at == std::string::npos ? std::string() : part.substr(at + 1);
    };
    std::vector<OfficeSlot> slots;
    for (const std::string& piece : splitText(textValue, ',')) {
        auto parts = splitText(piece, '|');
        OfficeSlot slot;
        slot.job = parts[0];
        if (parts.size() > 1) slot.coin = afterColon(parts[1]);
        if (parts.size() > 2) slot.socialxpgood = afterColon(parts[2]);
        slots.push_back(std::move(slot));
    }
    return slots;
}

// The result has one entry for each cell, in cell order, with null for an empty cell or one whose
// kind finds no pet. It is wholly empty when there is no active player or no formation, so check
// the size before indexing by cell.
std::vector<std::shared_ptr<PlayerPet>> GameObjectManager::getSpecPetInCurrentlyZhenfa() const {
    std::vector<std::shared_ptr<PlayerPet>> cells;
    if (!activePlayer_) return cells;
    Value formation = activePlayer_->getDefaultZhenFa();
    if (!formation.isObject()) return cells;
    const FormationPositions cellList = PlayerZhenFa::read(formation).positioninfo;
    std::vector<const PlayerPet*> taken;
    for (std::int32_t cell = 0; cell < FormationPositions::kCells; ++cell) {
        std::int32_t kind = cellList.kindAt(cell);
        if (kind <= 0) {
            cells.push_back(nullptr);
            continue;
        }
        auto pet = activePlayer_->getPlayerPetByPetId(std::to_string(kind), taken);
        // Pets already placed are passed to the next lookup, so that two cells naming the same
        // kind do not both receive the same pet.
        if (pet) taken.push_back(pet.get());
        cells.push_back(pet);
    }
    return cells;
}

// Compares the cells that name a kind with the pets that really stand there. With 3 named and 3
// standing, start runs at once; with 3 and 2, the player is asked; with none standing, only a
// message appears and neither start nor cancel is called.
void GameObjectManager::checkZhenfaPosition(std::function<void()> start,
                                            std::function<void()> cancel) {
    IMessageBoxService& messages = services().messages();
    auto fallback = [] { services().formations().openDefaultFormation(); };
    std::int32_t named = 0;
    if (activePlayer_) {
        Value formation = activePlayer_->getDefaultZhenFa();
        if (formation.isObject()) {
            const FormationPositions cellList = PlayerZhenFa::read(formation).positioninfo;
            for (std::int32_t cell = 0; cell < FormationPositions::kCells; ++cell)
                if (cellList.kindAt(cell) > 0) ++named;
        }
    }
    std::int32_t standing = 0;
    for (const auto& pet : getSpecPetInCurrentlyZhenfa())
        if (pet) ++standing;

    if (standing == 0) {
        messages.showMessage(text("binglibuzu"), fallback);
        return;
    }
    if (named != standing) {
        // Continuing runs start, and the other button runs cancel. A caller that gave no cancel
        // gets the default formation screen instead.
        messages.showConfirm(text("weizhikongque"), std::move(start),
                             cancel ? std::move(cancel) : std::function<void()>(fallback),
                             text("continueFightButton"), text("dakaizhenfa"));
        return;
    }
    if (start) start();
}

std::int32_t GameObjectManager::getMainCityLevel() const {
    if (!activePlayer_) return 1;
    auto cities = activePlayer_->getPlayerBuidlingByItemId(MAIN_CITY_ITEM_ID, 1);
    // Level 1 is the floor for a player without a main city, the same answer as for no player.
    return cities.empty() ? 1 : cities.front()->level();
}

// Finds the level from the pet's exp and the level table, then writes exp as progress within that
// level. Only an empty kind gives nullopt; a kind the player does not own still returns an info
// with its default numbers and a text. If several pets share the kind, the last one in the list
// decides.
std::optional<PetLevelInfo> GameObjectManager::getPlayerPetInfo(std::string_view petKindId) const {
    if (petKindId.empty()) return std::nullopt;
    PetLevelInfo info;
    if (activePlayer_) {
        auto rows = lookups::petLevels();
        for (const auto& pet : activePlayer_->pets()) {
            // An empty entry of the list is no pet.
            if (!pet || pet->itemid() != petKindId) continue;
            double e = pet->exp;
            info.fnum = e;
            const PetLevel* reached = nullptr;
            for (const PetLevel* row : rows) {
                // The first row above exp is the next level, which needs rows in rising battleNum.
                // With rows 1, 2 and 3 at 0, 100 and 250, an exp of 120 stops at row 3, so the
                // level is 2, bnum is 250 - 100 = 150 and fnum is 120 - 100 = 20, shown as "Lv.2
                // 20/150".
                if (row->battleNum > e) {
                    reached = row;
                    break;
                }
            }
            if (reached) {
                info.level = reached->id - 1;
                if (info.level == 1) {
                    info.bnum = reached->battleNum;
                } else {
                    const PetLevel* below = lookups::petLevel(reached->id - 1);
                    double base = below ? below->battleNum : 0;
                    info.bnum = reached->battleNum - base;
                    info.fnum -= base;
                }
                info.petLevelItem = reached;
            } else if (!rows.empty()) {
                // No row lies above exp, so the pet is at the top of the table. Here fnum stays
                // the full exp, with no base taken off.
                info.level = rows.back()->id;
                info.bnum = rows.back()->battleNum;
                info.petLevelItem = rows.back();
            }
        }
    }
    info.string = "Lv." + std::to_string(info.level) + "  " + numberToString(info.fnum) + "/" +
                  numberToString(info.bnum);
    return info;
}

// Replaces friendtroops with the given troops on every entry of this invader, not just the first.
// Entries whose invader id is 2 or lower are left as they are.
void GameObjectManager::removeFreindTroops(Player& player, const Value& troops,
                                           std::string_view invader) {
    for (std::size_t i = 0; i < player.user_beinvade.size(); ++i) {
        Value entry = player.user_beinvade[i];
        if (entry["invadegameuid"].toString() != invader) continue;
        if (entry["invadegameuid"].toInt32() <= 2) continue;
        entry.set("friendtroops", troops);
    }
}

Value GameObjectManager::getInvadingUser(std::string_view invader) const {
    // Searches the player the area service reports as its target, who need not be the active
    // player.
    const Player* shown = services().area().targetPlayer();
    if (!shown) return Value(nullptr);
    for (std::size_t i = 0; i < shown->user_beinvade.size(); ++i) {
        const Value& entry = shown->user_beinvade[i];
        if (entry["invadegameuid"].toString() == invader)
            return Value::object(
                {{"photoSmall", entry["photourl"]}, {"name", entry["displayname"]}});
    }
    return Value(nullptr);
}

void GameObjectManager::updateBeInvadeRequestId(std::int32_t invader, std::int32_t requester) {
    if (!activePlayer_) return;
    for (std::size_t i = 0; i < activePlayer_->user_beinvade.size(); ++i) {
        Value entry = activePlayer_->user_beinvade[i];
        if (entry["invadegameuid"].toInt32() != invader) continue;
        // The list of requesters is made on the first request, since the push below needs an
        // array. Repeated requests from one requester are each added.
        if (!entry["requesthelpgameuid"].isArray()) entry.set("requesthelpgameuid", Value::array());
        Value list = entry["requesthelpgameuid"];
        list.push(requester);
        return;
    }
}

Value GameObjectManager::getUpgradeInfoById(std::string_view petKindId) const {
    if (!activePlayer_) return Value(nullptr);
    const Value& list = activePlayer_->upgradeSoldierList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]["itemid"].toString() == petKindId) return list[i];
    return Value(nullptr);
}

Value GameObjectManager::getRaidInfoById(std::int32_t raidId) const {
    if (!activePlayer_) return Value(nullptr);
    const Value& list = activePlayer_->raidInfo;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]["raid_id"].toInt32() == raidId) return list[i];
    return Value(nullptr);
}

}  // namespace dvk
