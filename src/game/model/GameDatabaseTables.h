/*
 * Holds the rows that GameDatabase loads and answers its lookups from. A RecordTable can be handed
 * out as a RecordIndex of the same row type, which is how the accessors expose the tables
 * read-only. The vectors beside them hold raw pointers to rows, so they own nothing and are valid
 * only while those rows live.
 */
#pragma once
// The tables of the game database, filled by one load and then only read.

#include <optional>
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
#include "game/model/UserHelpTable.h"
#include "game/model/VIPGoodyBag.h"
#include "game/model/ZhenFaShengJi.h"
#include "game/model/ZhenFaSkill.h"
#include "game/model/ZhenXing.h"
#include "game/model/ZhenXingEffect.h"

namespace dvk {

struct GameDatabaseTables {
    RecordTable<Building> buildings_;
    // getStrengthenByCount() takes the first row with a large enough count, so the key order of
    // this table decides its answer.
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
    // Handed out by petMapArray(). Replacing or dropping a pet row means its entry here must
    // change too, or the pointer dangles.
    std::vector<const Pet*> petList_;
    RecordTable<Product> products_;
    // getBossidFromBattleMapIndex() counts ids up by one from its start, so a missing id hides the
    // bosses behind it.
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
    // Empty until a Home row has been read. home() hands out a pointer into this member, so a
    // value assigned later shows through pointers given out before.
    std::optional<HomeRecord> home_;
    RecordTable<ExtendMap> extendMaps_;
    RecordTable<ExtendMapInfo> extendMapInfos_;
    RecordTable<PlainRecord> seaMapRows_;
    std::vector<const PlainRecord*> seaMap_;
    RecordTable<Corps> corps_;
    RecordTable<PetUpgrade> petUpgrades_;
    RecordTable<PetUpgradeCost> petUpgradeCosts_;
    // The lookup by item id and petUpgradeCostMap() both read this index and not petUpgradeCosts_.
    // setPetUpgradeCostMap() replaces it as a whole and leaves that table alone.
    RecordIndex<PetUpgradeCost> petUpgradeCostIndex_;
    RecordTable<Raid> raids_;
    RecordTable<RaidLevel> raidLevels_;
    RecordTable<RaidPet> raidPets_;
    RecordTable<PvpWinNumReward> pvpWinNumRewards_;
    RecordTable<PvpReward> pvpRewards_;
    // Five tables share the LoginReward row type. Each has its own keys, so id 1 here and id 1 in
    // dailyRewards_ are separate entries, and the compiler does not catch a mix-up between the
    // tables.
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
    // The last row in key order is the fallback for an unknown id or name, so adding a row with a
    // higher key changes that answer.
    RecordTable<PveWorldMap> worldMaps_;
    RecordTable<PetLevel> petLevels_;
    RecordTable<Init> inits_;
    RecordTable<ZhenFaSkill> zhenfaSkills_;
    RecordTable<BuildingUpgrade> buildingUpgrades_;
    RecordTable<BuildingUpgrade> buildingMaxNums_;
    RecordTable<PvePetLevel> pvePetLevels_;
    RecordTable<SmeltEquipment> smeltEquipment_;
    // Same row type as trainingSlots_, but getTrainingTimeById() reads only this table and
    // getTrainingSlotById() only the other.
    RecordTable<TrainingTime> trainingTimes_;
    RecordTable<TrainingTime> trainingSlots_;
};

}  // namespace dvk
