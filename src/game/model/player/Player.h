#pragma once
// One player's state as the game server sends it: identity, currencies,
// experience and level, energy with its regeneration, and the lists of what
// the player owns. Filled by name from server objects (fields()), so member
// names are the wire names. Derived values are computed on every read from
// the stored fields, server now, the settings and the database.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/IPlayerTechs.h"
#include "iso/GridPoint.h"
#include "runtime/FieldTable.h"

namespace dvk {

class PlayerBuilding;
class PlayerProp;
class PlayerPet;
class PlayerGarbage;
class PlayerEquipment;
class PlayerTech;
class PlayerTimeQueue;
class PlayerGamble;
class PlayerGambleExchange;
class PlayerPVEStatus;
struct Level;

class Player : public IPlayerTechs {
public:
    static constexpr const char* kClassName = "Player";
    static const FieldTable<Player>& fields();

    // The five ore names in their fixed order.
    static const std::vector<std::string>& oreNames();
    static constexpr std::int32_t kDefaultEnergyCap = 21;
    // The most records one map list (buildings, props, road_walls, pets,
    // garbages) takes: one per tile of the 24 by 24 home map, since no two
    // objects of a list share a tile. What a reply lists past it is logged
    // once with its count and left out.
    static constexpr std::size_t kMapTiles = 24 * 24;

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    Player();
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // --- Scalars -------------------------------------------------------
    std::string uid;
    std::string uname;
    std::string gameuid;
    std::shared_ptr<PlayerPVEStatus> pveBattleStatus;  // null until set
    std::int32_t userTutorialStepid = 0;
    std::int32_t coin = 0;
    std::int32_t exp = -1;
    double updatetime = 0;  // server seconds, kept as sent
    std::int32_t points = 0;
    std::int32_t population = 0;
    std::int32_t populationmax = 0;
    std::int32_t wood = 0;
    std::int32_t essence = 0;
    std::string selfore;     // the player's own ore, id of its Gem row
    std::int32_t power = 0;  // energy stored at pwupdatetime
    std::int32_t socialxpbad = 0;
    std::int32_t unreleasePetCount = 0;
    std::int32_t loginday = 0;
    std::int32_t lastlogintime = 0;
    bool dailyLoginActivity = false;
    std::int32_t buff_expire_time = 0;  // server seconds
    std::string deployed_gameuid;       // comma list
    std::int32_t reserve1 = 0;          // pet training slots

    // Held: stored as sent.
    std::string id, areaName, fuid, lang, image;
    std::int32_t createtime = 0, mapincremental = 0, itemincremental = 0, sex = 0, authcode = 0,
                 is_access = 0, socialxpgood = 0, neutraltime = 0, expiretime = 0, viplevel = 0,
                 isnew = 0, skillslot = 0, max_deploy_num = 0, reserve2 = 0, reserve3 = 0,
                 rewardNum = 0;
    bool isTweenBar = false;

    // A level of 0 is stored as 1.
    std::int32_t level() const { return level_; }
    void setLevel(std::int32_t v) { level_ = v == 0 ? 1 : v; }

    // Milliseconds of server time from which energy regenerates; the wire
    // sends seconds.
    double pwupdatetime() const { return pwupdatetimeMs_; }
    void setPwupdatetimeMs(double ms);

    // Ore counts; assigning one reports quest progress for the active player.
    std::int32_t ore(std::string_view name) const;
    void setOre(std::string_view name, std::int32_t count);
    std::int32_t diamond() const { return ore("diamond"); }
    std::int32_t agate() const { return ore("agate"); }
    std::int32_t crystal() const { return ore("crystal"); }
    std::int32_t topaz() const { return ore("topaz"); }
    std::int32_t ruby() const { return ore("ruby"); }

    // --- Records and lists kept as sent ---------------------------------
    Value zhenfa;         // formations, null until set
    Value user_beinvade;  // invasions of this land, null until set
    Value upgradeSoldierList = Value::array();
    Value raidInfo = Value::array();
    Value packageObj;  // new bag entries by kind
    Value unlockpets;  // comma list text, null until set

    // Activity gift bags already taken; assigning updates the HUD icons.
    const Value& activityArr() const { return activityArr_; }
    void setActivityArr(Value list);
    // The login activity {loginday, step}; assigning may remove the HUD box.
    const Value& loginActivity() const { return loginActivity_; }
    void setLoginActivity(Value activity);

    // --- Owned lists (the getters give the lists themselves) ------------
    List<PlayerBuilding>& buildings() { return buildings_; }
    const List<PlayerBuilding>& buildings() const { return buildings_; }
    List<PlayerProp>& props() { return props_; }
    const List<PlayerProp>& props() const { return props_; }
    List<PlayerProp>& road_walls() { return roadWalls_; }
    const List<PlayerProp>& road_walls() const { return roadWalls_; }
    List<PlayerPet>& pets() { return pets_; }
    const List<PlayerPet>& pets() const { return pets_; }
    List<PlayerGarbage>& garbages() { return garbages_; }
    const List<PlayerGarbage>& garbages() const { return garbages_; }
    List<PlayerEquipment>& equipment() { return equipment_; }
    const List<PlayerEquipment>& equipment() const { return equipment_; }
    List<PlayerTech>& tech() { return tech_; }
    const List<PlayerTech>& tech() const { return tech_; }
    List<PlayerTimeQueue>& usertimequeue() { return timeQueues_; }
    const List<PlayerTimeQueue>& usertimequeue() const { return timeQueues_; }
    List<PlayerGamble>& gamble() { return gamble_; }
    const List<PlayerGamble>& gamble() const { return gamble_; }
    List<PlayerGambleExchange>& gambleexchange() { return gambleExchange_; }
    const List<PlayerGambleExchange>& gambleexchange() const { return gambleExchange_; }
    // The first tiles of the opened 8 x 8 land blocks.
    std::vector<GridPoint>& expanedMapPoints() { return expandedPoints_; }
    const std::vector<GridPoint>& expanedMapPoints() const { return expandedPoints_; }
    void setExpanedMapPoints(std::vector<GridPoint> points) { expandedPoints_ = std::move(points); }
    const List<PlayerPet>& removedPets() const { return removedPets_; }

    // Wire arrays: the appending lists add, the two gamble lists replace.
    // The map lists stop at kMapTiles records.
    bool assignBuildings(const Value& list);
    bool assignProps(const Value& list);
    bool assignRoadWalls(const Value& list);
    bool assignPets(const Value& list);
    bool assignGarbages(const Value& list);
    bool assignUserMap(const Value& list);
    bool assignEquipment(const Value& list);
    bool assignTech(const Value& list);
    bool assignUserTimeQueue(const Value& list);
    bool assignGamble(const Value& list);
    bool assignGambleExchange(const Value& list);

    // --- Derived values ---------------------------------------------------
    std::int32_t energy() const;
    // Spending or gaining energy (Algorithm of the energy clock).
    void setEnergy(double value);
    std::int32_t maxEnergy() const;
    // Sets the base cap from the Level row of an experience.
    void setMaxEnergy(std::int32_t experience);
    double energyTickMillis() const;
    double millisSinceLastEnergyTick() const;
    double millisUntilNextEnergyTick() const;
    std::int32_t levelUpExp() const { return levelUpExp_; }
    std::int32_t nextLevelExp() const { return nextLevelExp_; }
    std::int32_t currentlyLevelExp() const { return currentlyLevelExp_; }
    double pillageBuff() const;
    bool isActiveUser() const;
    bool isVip() const { return false; }

    void setUserLevelAndMaxEnergy(std::int32_t experience);
    // The Level row of an experience, or null when the table is empty.
    static const Level* getLevelsInfo(std::int32_t experience);
    void updateGemTask(std::string_view oreName, std::int32_t count);

    // --- Reading fields by name -------------------------------------------
    // The value of a scalar field (numbers, texts, booleans); undefined for
    // names that are not scalar fields.
    Value getProperty(std::string_view name) const;
    static bool hasScalarProperty(std::string_view name);
    // Whether the name is a list member whose assignment appends.
    static bool isAppendingList(std::string_view name);

    // --- Operations --------------------------------------------------------
    void addPlayerBuilding(std::shared_ptr<PlayerBuilding> b);
    void addProps(std::shared_ptr<PlayerProp> p);
    void addRoad_walls(std::shared_ptr<PlayerProp> p);
    void addPets(std::shared_ptr<PlayerPet> p);
    void addGarbages(std::shared_ptr<PlayerGarbage> g);

    List<PlayerBuilding> getPlayerBuidlingByItemId(const std::string& itemId,
                                                   std::int32_t minLevel = 1) const;
    std::shared_ptr<PlayerBuilding> getPlayerBuidlingByItemIdWithUnDeployed(
        const std::string& itemId) const;
    List<PlayerPet> getPlayerPetByItemId(const std::string& itemId) const;
    List<PlayerPet> getPlayerSpecialPetByItemId(const std::string& itemId) const;
    std::shared_ptr<PlayerPet> getPlayerPetByPetId(
        const std::string& itemId, const std::vector<const PlayerPet*>& exclude) const;
    std::shared_ptr<PlayerPet> getPlayerPetById(const std::string& id) const;
    std::shared_ptr<PlayerPet> getPlayerPetByDataId(std::int32_t dataid) const;
    List<PlayerPet> getIdlePets() const;

    void removeGarbageByDataId(std::int32_t dataid);
    void removeBuildingByDataId(std::int32_t dataid);
    void removePropByDataId(std::int32_t dataid);
    void removeRoadByDataId(std::int32_t dataid);
    // Moves the first pet with that data id to the removed pets (pets of one
    // kind share a data id, so only one is taken).
    void removePetByDataId(std::int32_t dataid);
    // Moves exactly this pet to the removed pets; false when not listed.
    bool removePet(const PlayerPet* pet);
    // Moves the first removed pet with that data id back to the end.
    void addPetFromTemPetsByDataId(std::int32_t dataid);
    void updatePetLevel(const Value& object);
    void updatePet(const std::string& itemId, const Value& object);

    PlayerTech* getTechById(std::int32_t techId) const;
    // The value of an owned tech; nothing when it is not owned.
    std::optional<double> currentTechValue(std::int32_t techId) const override;
    PlayerTech* updateTech(std::int32_t techId, bool isNew = false);

    PlayerEquipment* getEquipmentByDataId(std::int32_t dataid) const;
    void removeEquipmentByDataId(std::int32_t dataid);
    std::int32_t getEquipmentValue(std::int32_t dataid) const;
    std::int32_t getEquipmentQualityByDataId(std::int32_t dataid) const;
    void changeEquipment(std::int32_t oldDataid, std::int32_t wornDataid,
                         const std::string& petItemId);
    void strengthenEquipment(std::int32_t dataid);

    // Formations are plain objects {zhenfaid, status, positioninfo, level};
    // null when there is none.
    Value getZhenFaData(std::int32_t zhenfaId) const;
    Value getidZhenFa(std::int32_t zhenfaId) const { return getZhenFaData(zhenfaId); }
    Value getDefaultZhenFa() const;
    std::int32_t getDefaultZhenFaDataid() const;

    void addExpanedMapPoints(GridPoint p) { expandedPoints_.push_back(p); }
    bool checkPointInExpanedMapPoints(GridPoint p) const;
    bool isInvadedThisFriend(const std::string& gameuid) const;

    PlayerGamble* getPlayerGambleById(std::int32_t gambleId) const;
    void updatagamble(const Value& list);
    PlayerGambleExchange* getPlayerGambleExchangeById(std::int32_t id) const;
    void setPlayerGambleExchangeStatus(std::int32_t id, std::int32_t status);

    PlayerTimeQueue* getPlayerTimeQueueById(std::int32_t typeId) const;
    void updataUserTimeQueueOne(const Value& record);

private:
    std::int32_t level_ = 0;
    double pwupdatetimeMs_ = 0;
    std::int32_t ores_[5] = {0, 0, 0, 0, 0};
    Value activityArr_;
    Value loginActivity_;

    std::int32_t baseEnergyCap_ = kDefaultEnergyCap;
    std::int32_t levelUpExp_ = 0;
    std::int32_t nextLevelExp_ = 0;
    std::int32_t currentlyLevelExp_ = 0;

    List<PlayerBuilding> buildings_;
    List<PlayerProp> props_;
    List<PlayerProp> roadWalls_;
    List<PlayerPet> pets_;
    List<PlayerPet> removedPets_;
    List<PlayerGarbage> garbages_;
    List<PlayerEquipment> equipment_;
    List<PlayerTech> tech_;
    List<PlayerTimeQueue> timeQueues_;
    List<PlayerGamble> gamble_;
    List<PlayerGambleExchange> gambleExchange_;
    std::vector<GridPoint> expandedPoints_;
};

}  // namespace dvk
