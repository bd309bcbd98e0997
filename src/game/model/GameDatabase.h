#pragma once
// The game database: one table per record kind, read once from the database
// XML, then only looked up. Keys are text (an integer id and its decimal text
// are one key); scans visit rows in ascending key order, numeric keys first.
// Every lookup answers nullptr for a missing row.

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/GameDatabaseTables.h"
#include "game/model/UserHelp.h"
#include "game/model/UserHelpTable.h"

namespace dvk {

class DatabaseFill;

class GameDatabase {
public:
    struct LoadResult {
        bool ok = false;
        std::string error;  // names the file and the place of a parse error
    };

    GameDatabase() = default;
    virtual ~GameDatabase() = default;
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Where the tutorial helps of the database go; by default the database's
    // own table, which the tutorial controller reads before the help file.
    void setUserHelps(UserHelpTable* helps) { userHelps_ = helps; }
    UserHelpTable& userHelps() { return helpTarget(); }

    // Reads every record kind of a parsed database document.
    void init(const pugi::xml_document& document);
    // Parses a database file and reads it; a document that is not well-formed
    // is refused with an error naming the file and the place, and read not at all.
    LoadResult load(const std::string& path);
    // Reads the text in one pass of its own (DatabaseXml); a document type
    // or an encoding other than UTF-8 goes through the general parser.
    LoadResult loadFromText(std::string_view text, std::string_view fileName);
    // The same through the general parser's document.
    LoadResult loadWithParser(std::string_view text, std::string_view fileName);
    // The parse error text of a failed parse of `text`.
    static std::string describeParseError(std::string_view fileName, std::string_view text,
                                          const pugi::xml_parse_result& result);
    static std::string describeErrorAt(std::string_view fileName, std::string_view text,
                                       std::string_view what, std::size_t offset);

    // Filling a record by attribute name (text values) or by member name (server values).
    template <class T>
    static void applyPropertiesFromXML(T& target, const pugi::xml_node& element) {
        applyAttributes(target, element);
    }
    template <class T>
    static void applyProperties(T& target, const Value& object) {
        dvk::applyProperties(target, object);
    }

    // ---- lookups by key ----
    const Building* getBuildingById(const RecordKey& id) const {
        return tables_.buildings_.find(id);
    }
    const EquipmentQuality* getEquipmentQualityById(const RecordKey& id) const {
        return tables_.equipmentQualities_.find(id);
    }
    const Equipment* getEquipmentById(const RecordKey& id) const {
        return tables_.equipment_.find(id);
    }
    const Gamble* getGambleByID(const RecordKey& id) const { return tables_.gambles_.find(id); }
    const TimeQueue* getTimeQueueById(const RecordKey& id) const {
        return tables_.timeQueues_.find(id);
    }
    const GambleExchange* getGambleExchangeById(const RecordKey& id) const {
        return tables_.gambleExchanges_.find(id);
    }
    const ActivityGiftbag* getActivityGiftbag(const RecordKey& id) const {
        return tables_.activityGiftbags_.find(id);
    }
    const Tech* getTechById(const RecordKey& id) const { return tables_.techs_.find(id); }
    const Item* getItemById(const RecordKey& id) const { return tables_.items_.find(id); }
    const Item* getItemByName(const RecordKey& name) const { return tables_.items_.find(name); }
    const Prop* getPropById(const RecordKey& id) const { return tables_.props_.find(id); }
    const Garbage* getGarbageById(const RecordKey& id) const { return tables_.garbages_.find(id); }
    const Pet* getPetById(const RecordKey& id) const { return tables_.pets_.find(id); }
    const Product* getProductById(const RecordKey& id) const { return tables_.products_.find(id); }
    const PVEBattleMap* getBattleMapById(const RecordKey& id) const {
        return tables_.battleMaps_.find(id);
    }
    const PVPMap* getPvpMapById(const RecordKey& id) const { return tables_.pvpMaps_.find(id); }
    const Island* getIslandId(const RecordKey& id) const { return tables_.islands_.find(id); }
    const Level* getlevelById(const RecordKey& id) const { return tables_.levels_.find(id); }
    const ShopItem* getShopItemById(const RecordKey& id) const {
        return tables_.shopItems_.find(id);
    }
    const ShopItem* getShopItemByItemId(const RecordKey& itemId) const {
        return tables_.shopItems_.find(itemId);
    }
    const AttackResult* getAttackResultById(const RecordKey& id) const {
        return tables_.attackResults_.find(id);
    }
    const RewardMultiple* getRewardMultiple(const RecordKey& id) const {
        return tables_.rewardMultiples_.find(id);
    }
    const Gem* getGemById(const RecordKey& ore) const { return tables_.gems_.find(ore); }
    const Bonus* getBonusById(const RecordKey& id) const { return tables_.bonuses_.find(id); }
    const SpeedUp* getSpeedUpById(const RecordKey& id) const { return tables_.speedUps_.find(id); }
    const TimeQueueSpeedUp* getTimeQueueSpeedUpById(const RecordKey& id) const {
        return tables_.timeQueueSpeedUps_.find(id);
    }
    const Help* getHelpById(const RecordKey& id) const { return tables_.helps_.find(id); }
    const Skill* getSkillById(const RecordKey& id) const { return tables_.skills_.find(id); }
    const CritSkill* getCritSkillById(const RecordKey& id) const {
        return tables_.critSkills_.find(id);
    }
    const ExtendMap* getExtendById(const RecordKey& id) const {
        return tables_.extendMaps_.find(id);
    }
    const Corps* getCorpsById(const RecordKey& id) const { return tables_.corps_.find(id); }
    const PetUpgrade* petUpgradeMapByItemId(const RecordKey& id) const {
        return tables_.petUpgrades_.find(id);
    }
    const PetUpgradeCost* petUpgradeCostMapByItemId(const RecordKey& id) const {
        return tables_.petUpgradeCostIndex_.find(id);
    }
    const RaidLevel* getRaidLevelById(const RecordKey& id) const {
        return tables_.raidLevels_.find(id);
    }
    const RaidPet* getRaidPetById(const RecordKey& id) const { return tables_.raidPets_.find(id); }
    const SwapItem* getSwapById(const RecordKey& id) const { return tables_.swapItems_.find(id); }
    const VIPGoodyBag* getVIPGoodyBagById(const RecordKey& id) const {
        return tables_.vipGoodyBags_.find(id);
    }
    const LoginReward* getHorseRewardById(const RecordKey& id) const {
        return tables_.horseRacingRewards_.find(id);
    }
    const ZhenXing* getZhenXing(const RecordKey& id) const { return tables_.zhenXings_.find(id); }
    const ZhenXingEffect* getZhenXingEffect(const RecordKey& id) const {
        return tables_.zhenXingEffects_.find(id);
    }
    const PetLevel* getPetLevelById(const RecordKey& id) const {
        return tables_.petLevels_.find(id);
    }
    const SmeltEquipment* getSmeltEquById(const RecordKey& id) const {
        return tables_.smeltEquipment_.find(id);
    }
    const TrainingTime* getTrainingTimeById(const RecordKey& id) const {
        return tables_.trainingTimes_.find(id);
    }
    const TrainingTime* getTrainingSlotById(const RecordKey& id) const {
        return tables_.trainingSlots_.find(id);
    }
    // The last Home row of the file; nullptr before any.
    const HomeRecord* home() const { return tables_.home_ ? &*tables_.home_ : nullptr; }

    // ---- scans ----
    // The first Strengthen row whose count is at least the given count.
    const Strengthen* getStrengthenByCount(std::int32_t count) const;
    std::vector<const ActivityGiftbag*> getActivityGiftbagAll() const;
    // Pets of a corps that the shop offers, in table order.
    std::vector<const Pet*> getPetByCorpsId(std::string_view corpsId) const;
    const ShopItem* getItemByItemIdInShopitem(std::string_view itemId) const;
    const Product* getProductByMapId(std::string_view mapItemId) const;
    // The island whose battle maps list the map id.
    const Island* getIslandpByMaId(std::string_view battleMapId) const;
    // The first Gem row whose own ore is `ore`.
    const Gem* getUserGem(std::string_view ore) const;
    RecordIndex<TimeQueueSpeedUp> getTimeQueueSpeedUp(std::int32_t type) const;
    const Raid* checkInRaid(std::string_view itemId) const;
    // The world map of the id; the last row when none matches; nullptr only for an empty table.
    const PveWorldMap* getPveWorldMapById(std::int32_t id) const;
    const PveWorldMap* getPveWorldMapByName(std::string_view name) const;
    // The world map whose islands list the island id; nullptr when none.
    const PveWorldMap* getPveWorldMapByIslandId(std::string_view islandId) const;
    std::vector<const Init*> getWallRoadInInit() const;
    std::int32_t getMaxSmeltQuality() const;
    std::int32_t getZhenXingNum() const {
        return static_cast<std::int32_t>(tables_.zhenXings_.size());
    }
    // Logs each "ZhenFa" row whose `level` list is shorter than its used
    // cells, whose `position` names a cell above 8 or whose `effect` names no
    // row, with its id and field; gives the number of faults.
    std::int32_t checkFormationRows() const;
    // The first boss id of the campaign from the battle map `id` on, counting
    // ids up by one; nothing at the first missing id.
    std::optional<std::string> getBossidFromBattleMapIndex(std::int64_t id) const;
    // The row of kind "Building", "Pet", "Item", "Skill" or "Prop" with the id.
    const AbstractNamedGameObject* getXmlDefineById(const RecordKey& id,
                                                    std::string_view kind) const;
    // The first row with the id among buildings, pets, props, garbage and items.
    const AbstractNamedGameObject* getObjectById(const RecordKey& id) const;
    // The record an offer sells (buildings, props, pets, products, items,
    // skills, first hit wins); a stand-by "default" record when none holds it.
    const AbstractNamedGameObject* findObjectByShopItem(const ShopItem& offer) const;

    // ---- tables and lists ----
    const RecordIndex<Building>& buildingMap() const { return tables_.buildings_; }
    const RecordIndex<Strengthen>& strengthenMap() const { return tables_.strengthens_; }
    const RecordIndex<Equipment>& equipmentMap() const { return tables_.equipment_; }
    const RecordIndex<Tech>& techMap() const { return tables_.techs_; }
    const RecordIndex<GambleExchange>& gambleExchangeMap() const {
        return tables_.gambleExchanges_;
    }
    const RecordIndex<Corps>& corpsMap() const { return tables_.corps_; }
    const RecordIndex<Item>& getItemMap() const { return tables_.items_; }
    const RecordIndex<PlainRecord>& giftMap() const { return tables_.gifts_; }
    const RecordIndex<Prop>& propMap() const { return tables_.props_; }
    const RecordIndex<Garbage>& garbageMap() const { return tables_.garbages_; }
    const RecordIndex<Pet>& petMap() const { return tables_.pets_; }
    const std::vector<const Pet*>& petMapArray() const { return tables_.petList_; }
    const RecordIndex<Product>& productMap() const { return tables_.products_; }
    const RecordIndex<PVEBattleMap>& battleMapMap() const { return tables_.battleMaps_; }
    const std::vector<const PVPMap*>& getPvpMapArray() const { return tables_.pvpMapList_; }
    const RecordIndex<Island>& islands() const { return tables_.islands_; }
    const RecordIndex<Level>& getLevels() const { return tables_.levels_; }
    const RecordIndex<ShopItem>& shopItemMap() const { return tables_.shopItems_; }
    const RecordIndex<ShopItem>& shopItemSingerMap() const { return tables_.shopItemsSingle_; }
    const RecordIndex<RewardMultiple>& rewardMultipleMap() const {
        return tables_.rewardMultiples_;
    }
    const RecordIndex<Gem>& gemMap() const { return tables_.gems_; }
    const RecordIndex<GemWeight>& getGemWeightMap() const { return tables_.gemWeights_; }
    const RecordIndex<Bonus>& getBonuses() const { return tables_.bonuses_; }
    const RecordIndex<SpeedUp>& getSpeedUps() const { return tables_.speedUps_; }
    const RecordIndex<Skill>& skillsDictionary() const { return tables_.skills_; }
    const std::vector<const Skill*>& skillsArray() const { return tables_.skillList_; }
    const RecordIndex<ExtendMapInfo>& getExtendInfoMap() const { return tables_.extendMapInfos_; }
    const std::vector<const PlainRecord*>& seaMap() const { return tables_.seaMap_; }
    const RecordIndex<PetUpgradeCost>& petUpgradeCostMap() const {
        return tables_.petUpgradeCostIndex_;
    }
    void setPetUpgradeCostMap(RecordIndex<PetUpgradeCost> table) {
        tables_.petUpgradeCostIndex_ = std::move(table);
    }
    const RecordIndex<Raid>& raidMap() const { return tables_.raids_; }
    const RecordIndex<PvpWinNumReward>& pvpWinNumRewardMap() const {
        return tables_.pvpWinNumRewards_;
    }
    const RecordIndex<PvpReward>& pvpRewardMap() const { return tables_.pvpRewards_; }
    const RecordIndex<LoginReward>& loginRewardMap() const { return tables_.loginRewards_; }
    const RecordIndex<LoginReward>& activityLoginRewardMap() const {
        return tables_.activityLoginRewards_;
    }
    const RecordIndex<LoginReward>& activityLevelRewardMap() const {
        return tables_.activityLevelRewards_;
    }
    const RecordIndex<LoginReward>& dailyRewardRewardMap() const { return tables_.dailyRewards_; }
    const RecordIndex<SwapItem>& swapItemMap() const { return tables_.swapItems_; }
    const RecordIndex<VIPGoodyBag>& VIPGoodyBagMap() const { return tables_.vipGoodyBags_; }
    const RecordIndex<LoginReward>& HorseRacingRewardMap() const {
        return tables_.horseRacingRewards_;
    }
    const RecordIndex<ZhenXing>& zhenXingMap() const { return tables_.zhenXings_; }
    const RecordIndex<ZhenFaShengJi>& zhenFaShengJiDictionary() const {
        return tables_.zhenFaShengJis_;
    }
    const RecordIndex<PveWorldMap>& WorldMaps() const { return tables_.worldMaps_; }
    const RecordIndex<PetLevel>& petLevelMap() const { return tables_.petLevels_; }
    const RecordIndex<Init>& initMap() const { return tables_.inits_; }
    const RecordIndex<ZhenFaSkill>& zhenfaSkillMap() const { return tables_.zhenfaSkills_; }
    const RecordIndex<BuildingUpgrade>& buildingUpgradeMap() const {
        return tables_.buildingUpgrades_;
    }
    const RecordIndex<BuildingUpgrade>& buildingMaxNumMap() const {
        return tables_.buildingMaxNums_;
    }
    const RecordIndex<PvePetLevel>& pvePetLevelMap() const { return tables_.pvePetLevels_; }
    const RecordIndex<SmeltEquipment>& smeltEquipmentMap() const { return tables_.smeltEquipment_; }
    const RecordIndex<TrainingTime>& trainTimeMap() const { return tables_.trainingTimes_; }
    const RecordIndex<TrainingTime>& trainSlotMap() const { return tables_.trainingSlots_; }

    // The number of rows read by the last init (all kinds).
    std::size_t rowsRead() const { return rowsRead_; }

private:
    UserHelpTable& helpTarget();
    // Files the rows held back to the end of a whole read.
    void finishFill(DatabaseFill& fill);
    void readTutorialStep(std::string_view stepId, UserHelpStep step);

    UserHelpTable* userHelps_ = nullptr;
    UserHelpTable ownHelps_;
    std::size_t rowsRead_ = 0;

    GameDatabaseTables tables_;
};

}  // namespace dvk
