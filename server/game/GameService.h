#pragma once
// The gateway's game: answers every game command from the state kept in the
// GameStore, deciding prices, timings and battles from the game database.
// A refused request gets an error code and message; the state is left as it
// was (each request runs in one transaction).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BattleRule.h"
#include "GameStore.h"
#include "RuleData.h"
#include "runtime/Value.h"

namespace dvk::gateway {

// Error codes the gateway's game answers with.
enum GameErrorCode : int {
    kErrUnknownCommand = 101,
    kErrNotLoggedIn = 102,
    kErrBadRequest = 103,
    kErrNotEnough = 201,
    kErrUnknownObject = 202,
    kErrInvalidState = 203,
    kErrNotReady = 204,
    kErrInternal = 500,
};

struct GameRequest {
    std::string uid;      // the envelope's user id
    std::string gameuid;  // the envelope's game user id ("" before the log-in)
    std::string commandName;
    Value params;  // the command's parameter list
    // Server now in seconds as the gateway's clock gives it (0: the service's own).
    std::int64_t now = 0;
    // The request's quest progress records (its metadata "UpdateQuest").
    Value updateQuest = Value();
};

struct GameResult {
    bool ok = true;
    Value data = Value::object();
    int errorCode = 0;
    std::string errorMsg;
    // Player fields for the reply metadata "Account" (sent after a load).
    Value account;

    static GameResult fail(int code, std::string msg);
};

struct GameSettings {
    std::int64_t energyTickSeconds = 1800;  // the client's POWER_TICK_TIME
    std::int64_t energyRegeneration = 1;    // the client's ENERGY_REGENERATION_AMOUNT
    std::int64_t startCoin = 5000, startWood = 500, startEssence = 500, startPoints = 100;
    std::int64_t homeSize = 24;  // tiles along each side of the home map
    std::int64_t blockSize = 8;  // tiles along each side of a land block
    std::string version = "1.0.0";
    // The land blocks a new player starts with (first tiles).
    std::vector<std::pair<std::int64_t, std::int64_t>> startBlocks = {{8, 8}, {0, 8}, {8, 0}};
    std::string neighbourName = "npc";
    // The tutorial step a new player starts at (the new-player tutorial
    // runs from the one after 90100).
    std::int64_t newPlayerTutorialStep = 90100;
    // Seconds of server time; the gateway's clock unless a test sets one.
    std::function<std::int64_t()> now;
};

// The game uid of the NPC neighbour every state holds; players count from 2.
constexpr std::int64_t kNeighbourGameuid = 1;
// The pets the NPC neighbour defends with.
constexpr std::size_t kNeighbourPets = 3;

class GameService {
public:
    GameService(GameStore& store, const RuleData& rules, GameSettings settings = {});

    bool knows(const std::string& commandName) const;
    std::vector<std::string> commandNames() const;
    GameResult handle(const GameRequest& request);

    // The authcode the log-in handed to a game user, for the envelope check;
    // none for the NPC neighbour, whom no one logs in as.
    std::optional<std::int64_t> authcodeOf(const std::string& gameuid);
    std::int64_t now() const;

    // Rule helpers, exposed for tests.
    std::int64_t maxEnergy(const PlayerRecord& p) const;
    std::int64_t energy(const PlayerRecord& p) const;
    std::int64_t levelOf(std::int64_t exp) const;

    struct Context;
    using Handler = GameResult (GameService::*)(Context&);

private:
    // Log-in and state loading.
    GameResult login(Context& c);
    GameResult loadWallRoad(Context& c);
    GameResult loadGame(Context& c);
    GameResult loadNecessary(Context& c);
    GameResult friendInfo(Context& c);
    // Map and buildings.
    GameResult buyBuilding(Context& c);
    GameResult buyPet(Context& c);
    GameResult build(Context& c);
    GameResult upgrade(Context& c);
    GameResult produce(Context& c);
    // Whether an owned building may start a product: one of its own, at its level.
    bool makes(std::int64_t gameuid, const RuleRow& building, const ObjectRecord& owned,
               const std::string& productId, const RuleRow& product);
    GameResult harvest(Context& c);
    GameResult speedUp(Context& c);
    GameResult joinByCash(Context& c);
    GameResult move(Context& c);
    GameResult movePet(Context& c);
    GameResult harvestPet(Context& c);
    GameResult destroy(Context& c);
    GameResult destroyPet(Context& c);
    GameResult extendMap(Context& c);
    // Economy, pets and gear.
    GameResult buyPetByCash(Context& c);
    GameResult buySourceByCash(Context& c);
    GameResult useEnergyProp(Context& c);
    GameResult unlockItemByCash(Context& c);
    GameResult exchangeVcoin(Context& c);
    GameResult sell(Context& c);
    GameResult tech(Context& c);
    // The current value of a technology the player owns (its `values` entry
    // at the owned level), or none; and what it makes of a shop price and a
    // recipe yield, in the client's double arithmetic.
    std::optional<double> ownedTechValue(std::int64_t gameuid, int techId);
    std::int64_t techCoinCost(std::int64_t gameuid, const RuleRow& shopItem);
    std::int64_t techYield(std::int64_t gameuid, const std::string& itemId, std::int64_t quantity);
    GameResult cleanTimeQueue(Context& c);
    // The points price of clearing `secondsLeft` of a time queue's cool-down
    // (its TimeQueueSpeedUp bracket), or none when no bracket prices it.
    std::optional<std::int64_t> clearingPrice(std::int64_t queue, std::int64_t secondsLeft) const;
    GameResult trainPet(Context& c);
    GameResult updateEquipment(Context& c);
    GameResult switchEquipment(Context& c);
    GameResult strengthenEquipment(Context& c);
    GameResult smeltEquipment(Context& c);
    // Quests, events, friends and the tutorial.
    GameResult questComplete(Context& c);
    GameResult userQuest(Context& c);
    GameResult questUpdate(Context& c);
    // The player's quest records by quest id, and whether a quest is offered
    // to him now.
    Value questRecords(std::int64_t gameuid);
    bool questOffered(const Value& records, const QuestRule& quest, std::int64_t level) const;
    // Sets an offered quest's task progress (capped at its target); false
    // (nothing changed) for a quest not offered or a task it lacks.
    bool setQuestProgress(Context& c, Value& records, const std::string& questId,
                          const std::string& taskId, std::int64_t progress);
    void applyUpdateQuest(Context& c);
    GameResult empty(Context& c);
    GameResult activity(Context& c);
    GameResult activityGiftBag(Context& c);
    GameResult dailyLogin(Context& c);
    // The player's login activity, a day further on the first load of a new
    // UTC day (`advance`), stored as {loginday, step, day}.
    Value loginActivity(Context& c, bool advance);
    // Pays "Item:id:count" entries; the reply's reward object of them.
    Value payItemEntries(Context& c, const std::string& entries);
    GameResult promotion(Context& c);
    GameResult gamble(Context& c);
    Value gambleOffers(Context& c);
    GameResult horseRacing(Context& c);
    GameResult help(Context& c);
    GameResult tutorial(Context& c);
    GameResult reportEvent(Context& c);
    // Battles.
    GameResult fightPve(Context& c);
    GameResult fightArena(Context& c);
    GameResult fightPillage(Context& c);
    GameResult pvpInfo(Context& c);
    GameResult fightByCash(Context& c);
    GameResult updateZhenFa(Context& c);

    // Lifts the kept level to the experience's, paying the `Level` row
    // reward of each level passed (GameLevelRewards.cpp).
    void raiseLevel(Context& c);
    void payLevelReward(Context& c, std::int64_t level);
    // Shared rules.
    Value playerObject(const PlayerRecord& p);
    Value account(const PlayerRecord& p) const;
    bool spendEnergy(PlayerRecord& p, std::int64_t cost) const;
    void addEnergy(PlayerRecord& p, std::int64_t amount) const;
    static const char* const kOreNames[5];
    std::int64_t* resourceField(PlayerRecord& p, const std::string& name) const;
    // Adds (or, negative, takes) a resource by name; energy and bag items too.
    void credit(Context& c, const std::string& name, std::int64_t amount);
    std::string itemName(const std::string& itemId) const;
    void creditRewardList(Context& c, const std::string& list, std::int64_t* petexp = nullptr);
    bool isRoad(const std::string& propId) const;
    bool isWall(const std::string& propId) const;
    bool onHome(std::int64_t x, std::int64_t y) const;
    // The footprint of an object kind ("building", "prop", ...) and item.
    std::pair<std::int64_t, std::int64_t> footprintOf(const std::string& kind,
                                                      const std::string& itemId) const;
    // A refusal (code 203) when the footprint at (x, y) leaves the opened
    // land or covers another object than `self` (a pet may stand on a road).
    std::optional<GameResult> footprintRefusal(std::int64_t gameuid, const std::string& kind,
                                               const std::string& itemId, std::int64_t x,
                                               std::int64_t y, std::int64_t self);
    void createStartingState(Context& c);
    // The first formation's record, the default, with the pets on its cells.
    Value firstFormation(const std::vector<std::string>& pets) const;
    // The NPC neighbour (game uid 1), made once in a state that has none.
    void ensureNeighbour();
    void createNeighbourObjects(PlayerRecord& npc, std::int64_t now);
    // A building at its last construction step, its first product started.
    void placeFinishedBuilding(PlayerRecord& p, const std::string& itemid, std::int64_t x,
                               std::int64_t y, std::int64_t now);
    // The garbage of the ExtendMapInfo row of the block at (x, y) as objects;
    // the extend_info entries of the new objects.
    Value placeBlockGarbage(std::int64_t gameuid, std::int64_t x, std::int64_t y, std::int64_t now);
    Value timeQueueObject(const TimeQueueRecord& q) const;
    GameResult fight(Context& c, const std::string& mode);
    // What a fight reads of an opponent and what a campaign win pays.
    BattleGrid defenceOf(std::int64_t gameuid, Value& army, std::int64_t& formationId);
    Value battleDrop(Context& c, const RuleRow& map, std::int64_t mapId);
    std::string unlockOf(Context& c, const RuleRow& map);
    // The raids (GameRaidHandlers.cpp): a raid's entry record of today, the
    // records of the raids the player's level opened, and "FightByCash" "raid".
    Value raidRecord(std::int64_t gameuid, std::int64_t raidId, std::int64_t now);
    Value raidInfos(const Context& c);
    GameResult fightByCashRaid(Context& c);

    GameStore& store_;
    const RuleData& rules_;
    GameSettings settings_;
    std::map<std::string, Handler> handlers_;
    std::int64_t requestNow_ = 0;  // server now of the request being served
};

}  // namespace dvk::gateway
