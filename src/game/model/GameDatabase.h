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

#include "game/model/ActivityGiftbag.h"
#include "game/model/AttackResult.h"
#include "game/model/Bonus.h"
#include "game/model/Building.h"
#include "game/model/BuildingUpgrade.h"
#include "game/model/Corps.h"
#include "game/model/CritSkill.h"
#include "game/model/Equipment.h"
#include "game/model/EquipmentQuality.h"
#include "game/model/ExtendMap.h"
#include "game/model/ExtendMapInfo.h"
#include "game/model/Gamble.h"
#include "game/model/GambleExchange.h"
#include "game/model/Garbage.h"
#include "game/model/Gem.h"
#include "game/model/GemWeight.h"
#include "game/model/Help.h"
#include "game/model/HomeRecord.h"
#include "game/model/Init.h"
#include "game/model/Island.h"
#include "game/model/Item.h"
#include "game/model/Level.h"
#include "game/model/LoginReward.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/PVPMap.h"
#include "game/model/Pet.h"
#include "game/model/PetLevel.h"
#include "game/model/PetUpgrade.h"
#include "game/model/PetUpgradeCost.h"
#include "game/model/PlainRecord.h"
#include "game/model/Product.h"
#include "game/model/Prop.h"
#include "game/model/PvePetLevel.h"
#include "game/model/PveWorldMap.h"
#include "game/model/PvpReward.h"
#include "game/model/PvpWinNumReward.h"
#include "game/model/Raid.h"
#include "game/model/RaidLevel.h"
#include "game/model/RaidPet.h"
#include "game/model/RecordTable.h"
#include "game/model/RewardMultiple.h"
#include "game/model/ShopItem.h"
#include "game/model/Skill.h"
#include "game/model/SmeltEquipment.h"
#include "game/model/SpeedUp.h"
#include "game/model/Strengthen.h"
#include "game/model/SwapItem.h"
#include "game/model/Tech.h"
#include "game/model/TimeQueue.h"
#include "game/model/TimeQueueSpeedUp.h"
#include "game/model/TrainingTime.h"
#include "game/model/UserHelp.h"
#include "game/model/UserHelpTable.h"
#include "game/model/VIPGoodyBag.h"
#include "game/model/ZhenFaShengJi.h"
#include "game/model/ZhenFaSkill.h"
#include "game/model/ZhenXing.h"
#include "game/model/ZhenXingEffect.h"

namespace dvk {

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
    const Building* getBuildingById(const RecordKey& id) const { return buildings_.find(id); }
    const EquipmentQuality* getEquipmentQualityById(const RecordKey& id) const {
        return equipmentQualities_.find(id);
    }
    const Equipment* getEquipmentById(const RecordKey& id) const { return equipment_.find(id); }
    const Gamble* getGambleByID(const RecordKey& id) const { return gambles_.find(id); }
    const TimeQueue* getTimeQueueById(const RecordKey& id) const { return timeQueues_.find(id); }
    const GambleExchange* getGambleExchangeById(const RecordKey& id) const {
        return gambleExchanges_.find(id);
    }
    const ActivityGiftbag* getActivityGiftbag(const RecordKey& id) const {
        return activityGiftbags_.find(id);
    }
    const Tech* getTechById(const RecordKey& id) const { return techs_.find(id); }
    const Item* getItemById(const RecordKey& id) const { return items_.find(id); }
    const Item* getItemByName(const RecordKey& name) const { return items_.find(name); }
    const Prop* getPropById(const RecordKey& id) const { return props_.find(id); }
    const Garbage* getGarbageById(const RecordKey& id) const { return garbages_.find(id); }
    const Pet* getPetById(const RecordKey& id) const { return pets_.find(id); }
    const Product* getProductById(const RecordKey& id) const { return products_.find(id); }
    const PVEBattleMap* getBattleMapById(const RecordKey& id) const { return battleMaps_.find(id); }
    const PVPMap* getPvpMapById(const RecordKey& id) const { return pvpMaps_.find(id); }
    const Island* getIslandId(const RecordKey& id) const { return islands_.find(id); }
    const Level* getlevelById(const RecordKey& id) const { return levels_.find(id); }
    const ShopItem* getShopItemById(const RecordKey& id) const { return shopItems_.find(id); }
    const ShopItem* getShopItemByItemId(const RecordKey& itemId) const {
        return shopItems_.find(itemId);
    }
    const AttackResult* getAttackResultById(const RecordKey& id) const {
        return attackResults_.find(id);
    }
    const RewardMultiple* getRewardMultiple(const RecordKey& id) const {
        return rewardMultiples_.find(id);
    }
    const Gem* getGemById(const RecordKey& ore) const { return gems_.find(ore); }
    const Bonus* getBonusById(const RecordKey& id) const { return bonuses_.find(id); }
    const SpeedUp* getSpeedUpById(const RecordKey& id) const { return speedUps_.find(id); }
    const TimeQueueSpeedUp* getTimeQueueSpeedUpById(const RecordKey& id) const {
        return timeQueueSpeedUps_.find(id);
    }
    const Help* getHelpById(const RecordKey& id) const { return helps_.find(id); }
    const Skill* getSkillById(const RecordKey& id) const { return skills_.find(id); }
    const CritSkill* getCritSkillById(const RecordKey& id) const { return critSkills_.find(id); }
    const ExtendMap* getExtendById(const RecordKey& id) const { return extendMaps_.find(id); }
    const Corps* getCorpsById(const RecordKey& id) const { return corps_.find(id); }
    const PetUpgrade* petUpgradeMapByItemId(const RecordKey& id) const {
        return petUpgrades_.find(id);
    }
    const PetUpgradeCost* petUpgradeCostMapByItemId(const RecordKey& id) const {
        return petUpgradeCostIndex_.find(id);
    }
    const RaidLevel* getRaidLevelById(const RecordKey& id) const { return raidLevels_.find(id); }
    const RaidPet* getRaidPetById(const RecordKey& id) const { return raidPets_.find(id); }
    const SwapItem* getSwapById(const RecordKey& id) const { return swapItems_.find(id); }
    const VIPGoodyBag* getVIPGoodyBagById(const RecordKey& id) const {
        return vipGoodyBags_.find(id);
    }
    const LoginReward* getHorseRewardById(const RecordKey& id) const {
        return horseRacingRewards_.find(id);
    }
    const ZhenXing* getZhenXing(const RecordKey& id) const { return zhenXings_.find(id); }
    const ZhenXingEffect* getZhenXingEffect(const RecordKey& id) const {
        return zhenXingEffects_.find(id);
    }
    const PetLevel* getPetLevelById(const RecordKey& id) const { return petLevels_.find(id); }
    const SmeltEquipment* getSmeltEquById(const RecordKey& id) const {
        return smeltEquipment_.find(id);
    }
    const TrainingTime* getTrainingTimeById(const RecordKey& id) const {
        return trainingTimes_.find(id);
    }
    const TrainingTime* getTrainingSlotById(const RecordKey& id) const {
        return trainingSlots_.find(id);
    }
    // The last Home row of the file; nullptr before any.
    const HomeRecord* home() const { return home_ ? &*home_ : nullptr; }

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
    std::int32_t getZhenXingNum() const { return static_cast<std::int32_t>(zhenXings_.size()); }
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
    const RecordIndex<Building>& buildingMap() const { return buildings_; }
    const RecordIndex<Strengthen>& strengthenMap() const { return strengthens_; }
    const RecordIndex<Equipment>& equipmentMap() const { return equipment_; }
    const RecordIndex<Tech>& techMap() const { return techs_; }
    const RecordIndex<GambleExchange>& gambleExchangeMap() const { return gambleExchanges_; }
    const RecordIndex<Corps>& corpsMap() const { return corps_; }
    const RecordIndex<Item>& getItemMap() const { return items_; }
    const RecordIndex<PlainRecord>& giftMap() const { return gifts_; }
    const RecordIndex<Prop>& propMap() const { return props_; }
    const RecordIndex<Garbage>& garbageMap() const { return garbages_; }
    const RecordIndex<Pet>& petMap() const { return pets_; }
    const std::vector<const Pet*>& petMapArray() const { return petList_; }
    const RecordIndex<Product>& productMap() const { return products_; }
    const RecordIndex<PVEBattleMap>& battleMapMap() const { return battleMaps_; }
    const std::vector<const PVPMap*>& getPvpMapArray() const { return pvpMapList_; }
    const RecordIndex<Island>& islands() const { return islands_; }
    const RecordIndex<Level>& getLevels() const { return levels_; }
    const RecordIndex<ShopItem>& shopItemMap() const { return shopItems_; }
    const RecordIndex<ShopItem>& shopItemSingerMap() const { return shopItemsSingle_; }
    const RecordIndex<RewardMultiple>& rewardMultipleMap() const { return rewardMultiples_; }
    const RecordIndex<Gem>& gemMap() const { return gems_; }
    const RecordIndex<GemWeight>& getGemWeightMap() const { return gemWeights_; }
    const RecordIndex<Bonus>& getBonuses() const { return bonuses_; }
    const RecordIndex<SpeedUp>& getSpeedUps() const { return speedUps_; }
    const RecordIndex<Skill>& skillsDictionary() const { return skills_; }
    const std::vector<const Skill*>& skillsArray() const { return skillList_; }
    const RecordIndex<ExtendMapInfo>& getExtendInfoMap() const { return extendMapInfos_; }
    const std::vector<const PlainRecord*>& seaMap() const { return seaMap_; }
    const RecordIndex<PetUpgradeCost>& petUpgradeCostMap() const { return petUpgradeCostIndex_; }
    void setPetUpgradeCostMap(RecordIndex<PetUpgradeCost> table) {
        petUpgradeCostIndex_ = std::move(table);
    }
    const RecordIndex<Raid>& raidMap() const { return raids_; }
    const RecordIndex<PvpWinNumReward>& pvpWinNumRewardMap() const { return pvpWinNumRewards_; }
    const RecordIndex<PvpReward>& pvpRewardMap() const { return pvpRewards_; }
    const RecordIndex<LoginReward>& loginRewardMap() const { return loginRewards_; }
    const RecordIndex<LoginReward>& activityLoginRewardMap() const { return activityLoginRewards_; }
    const RecordIndex<LoginReward>& activityLevelRewardMap() const { return activityLevelRewards_; }
    const RecordIndex<LoginReward>& dailyRewardRewardMap() const { return dailyRewards_; }
    const RecordIndex<SwapItem>& swapItemMap() const { return swapItems_; }
    const RecordIndex<VIPGoodyBag>& VIPGoodyBagMap() const { return vipGoodyBags_; }
    const RecordIndex<LoginReward>& HorseRacingRewardMap() const { return horseRacingRewards_; }
    const RecordIndex<ZhenXing>& zhenXingMap() const { return zhenXings_; }
    const RecordIndex<ZhenFaShengJi>& zhenFaShengJiDictionary() const { return zhenFaShengJis_; }
    const RecordIndex<PveWorldMap>& WorldMaps() const { return worldMaps_; }
    const RecordIndex<PetLevel>& petLevelMap() const { return petLevels_; }
    const RecordIndex<Init>& initMap() const { return inits_; }
    const RecordIndex<ZhenFaSkill>& zhenfaSkillMap() const { return zhenfaSkills_; }
    const RecordIndex<BuildingUpgrade>& buildingUpgradeMap() const { return buildingUpgrades_; }
    const RecordIndex<BuildingUpgrade>& buildingMaxNumMap() const { return buildingMaxNums_; }
    const RecordIndex<PvePetLevel>& pvePetLevelMap() const { return pvePetLevels_; }
    const RecordIndex<SmeltEquipment>& smeltEquipmentMap() const { return smeltEquipment_; }
    const RecordIndex<TrainingTime>& trainTimeMap() const { return trainingTimes_; }
    const RecordIndex<TrainingTime>& trainSlotMap() const { return trainingSlots_; }

    // The number of rows read by the last init (all kinds).
    std::size_t rowsRead() const { return rowsRead_; }

private:
    UserHelpTable& helpTarget();
    template <class Rows>
    void readRows(const Rows& rows);
    void readTutorialStep(std::string_view stepId, UserHelpStep step);

    UserHelpTable* userHelps_ = nullptr;
    UserHelpTable ownHelps_;
    std::size_t rowsRead_ = 0;

    RecordTable<Building> buildings_;
    RecordTable<Strengthen> strengthens_;
    RecordTable<EquipmentQuality> equipmentQualities_;
    RecordTable<Equipment> equipment_;
    RecordTable<Gamble> gambles_;
    RecordTable<TimeQueue> timeQueues_;
    RecordTable<GambleExchange> gambleExchanges_;
    RecordTable<ActivityGiftbag> activityGiftbags_;
    RecordTable<Tech> techs_;
    RecordTable<Item> items_;
    RecordTable<PlainRecord> gifts_;
    RecordTable<Prop> props_;
    RecordTable<Garbage> garbages_;
    RecordTable<Pet> pets_;
    std::vector<const Pet*> petList_;
    RecordTable<Product> products_;
    RecordTable<PVEBattleMap> battleMaps_;
    RecordTable<PVPMap> pvpMaps_;
    std::vector<const PVPMap*> pvpMapList_;
    RecordTable<Island> islands_;
    RecordTable<Level> levels_;
    RecordTable<ShopItem> shopItems_;
    RecordIndex<ShopItem> shopItemsSingle_;
    RecordTable<AttackResult> attackResults_;
    RecordTable<RewardMultiple> rewardMultiples_;
    RecordTable<Gem> gems_;
    RecordTable<GemWeight> gemWeights_;
    RecordTable<Bonus> bonuses_;
    RecordTable<SpeedUp> speedUps_;
    RecordTable<TimeQueueSpeedUp> timeQueueSpeedUps_;
    RecordTable<Help> helps_;
    RecordTable<Skill> skills_;
    std::vector<const Skill*> skillList_;
    RecordTable<CritSkill> critSkills_;
    std::optional<HomeRecord> home_;
    RecordTable<ExtendMap> extendMaps_;
    RecordTable<ExtendMapInfo> extendMapInfos_;
    RecordTable<PlainRecord> seaMapRows_;
    std::vector<const PlainRecord*> seaMap_;
    RecordTable<Corps> corps_;
    RecordTable<PetUpgrade> petUpgrades_;
    RecordTable<PetUpgradeCost> petUpgradeCosts_;
    RecordIndex<PetUpgradeCost> petUpgradeCostIndex_;
    RecordTable<Raid> raids_;
    RecordTable<RaidLevel> raidLevels_;
    RecordTable<RaidPet> raidPets_;
    RecordTable<PvpWinNumReward> pvpWinNumRewards_;
    RecordTable<PvpReward> pvpRewards_;
    RecordTable<LoginReward> loginRewards_;
    RecordTable<LoginReward> activityLoginRewards_;
    RecordTable<LoginReward> activityLevelRewards_;
    RecordTable<LoginReward> dailyRewards_;
    RecordTable<SwapItem> swapItems_;
    RecordTable<VIPGoodyBag> vipGoodyBags_;
    RecordTable<LoginReward> horseRacingRewards_;
    RecordTable<ZhenXing> zhenXings_;
    RecordTable<ZhenXingEffect> zhenXingEffects_;
    RecordTable<ZhenFaShengJi> zhenFaShengJis_;
    RecordTable<PveWorldMap> worldMaps_;
    RecordTable<PetLevel> petLevels_;
    RecordTable<Init> inits_;
    RecordTable<ZhenFaSkill> zhenfaSkills_;
    RecordTable<BuildingUpgrade> buildingUpgrades_;
    RecordTable<BuildingUpgrade> buildingMaxNums_;
    RecordTable<PvePetLevel> pvePetLevels_;
    RecordTable<SmeltEquipment> smeltEquipment_;
    RecordTable<TrainingTime> trainingTimes_;
    RecordTable<TrainingTime> trainingSlots_;
};

}  // namespace dvk
