/*
 * Names the actions under which commands and screens report quest progress. A command passes one
 * of these strings with a detail, such as an item id, and often a count. The string is what gets
 * passed on, and it can differ from the constant in spelling, so changing a constant's name is
 * harmless to the quests while changing its text is not. Compare them as strings: == between two
 * of these constants compares pointers.
 */
#pragma once
// The quest task action names that commands report.

namespace dvk::TaskActions {

inline constexpr const char* FINISH_BUILDING = "FinishBuilding";
inline constexpr const char* ADD_BUILDING = "AddBuilding";
// Pushed when the upgrade command is made, with the building's item id and the level it is going
// to: 4 for a building at level 3.
inline constexpr const char* UPGRADE_BUILDING = "UpgradeBuilding";
// Reported once the upgrade reply has arrived, with an empty detail and a count of 1.
inline constexpr const char* ADDBUILDINGLVEL = "AddBuildingLevel";
// Pushed with the product's id when the producing building's name contains "Farm".
inline constexpr const char* FRUITS_PLANTING = "FruitsPlanting";
// The same for a building whose name contains "GemPond".
inline constexpr const char* GEMPONDPRODUCE = "GemPondProduce";
// Pushed when production of a pet is ordered; the detail is the pet's item id, not the product's
// id.
inline constexpr const char* PET_TRAINING = "PetTraining";
// Carries the producing building's item id, for product types containing "lumber", "essence" or
// "gem".
inline constexpr const char* RESOURCE_BUILDING_PRODUCING = "ResourceBuildingProducing";
// Carries a total, not a step: the player's pets plus the one just ordered.
inline constexpr const char* YONGYOUSHIBINGSHULIANG = "YongYouShiBingShuLiang";
// The same total for one kind of pet, with that kind as the detail.
inline constexpr const char* YONGYOUSHIBINGSHULIANGLEIXING = "YongYouShiBingShuLiangLeixing";
inline constexpr const char* FRUITS_COLLECTION = "FruitsCollection";
inline constexpr const char* RESOURCE_COLLECTION = "ResourceCollection";
inline constexpr const char* HARVEST_ANY_GOVERMENT_BUILDING = "HavestAnyGovermentBuilding";
inline constexpr const char* HOUSE_COLLECTION = "HouseCollection";
inline constexpr const char* HARVEST_BUILDING_PRODUCT = "HavestBuildingProduct";
inline constexpr const char* CLEAN = "clean";
inline constexpr const char* EXPANSION = "Expansion";
// Sent when a strengthening request is made, with the request's id, or an empty detail when it has
// none.
inline constexpr const char* QIANGHUAZHUANBEI = "QiangHuaZhuanBei";
inline constexpr const char* TIANJIAZHUANBEI = "TianJiaZhuanBei";
// Reported after each smelting reply, with an empty detail and a count of 1.
inline constexpr const char* COMPOSEEUIPMENT = "ComposeEquipment";
inline constexpr const char* EXCHANGE_SOLDIER = "ExchangeSoldier";
inline constexpr const char* EXCHANGE_ITEM = "ExchangeItem";
inline constexpr const char* SLECT_TECH = "SelectTech";
inline constexpr const char* UPGADE_TECH = "UpgradeTech";
inline constexpr const char* NEIGHBOR_BUILDING_COLLECTION = "NeighborBuildingCollection";
inline constexpr const char* NEIGHBOR_RESOURCE_QUANTITY_COLLECTION =
    "NeighborResourceQuantityCollection";
inline constexpr const char* SPEED_UP_NEIGHBOR = "SpeedUpNeighbor";
inline constexpr const char* NEIGHBOR_RESOURCE_COLLECTION = "NeighborResourceCollection";
inline constexpr const char* RACEHORSE = "RaceHorse";
inline constexpr const char* VISIT_NEIGHBOR = "VisitNeighbor";
inline constexpr const char* COMPLETE_MAP_BATTLE = "CompleteMapBattle";
inline constexpr const char* COMPLETE_BATTLE = "CompleteBattle";
inline constexpr const char* REPLAY_BATTLE = "ReplayBattle";
// Reported by the area controllers: a building or decoration dropped on the
// home map, and the loot an invasion takes.
inline constexpr const char* PLACE_BUILDING = "PlaceBuilding";
inline constexpr const char* PLACE_DECORATION = "PlaceDecoration";
inline constexpr const char* INVADEHARVEST = "InvadeHarvest";
// Reported by the HUD: the stage switched to full screen.
inline constexpr const char* WINDOW_CONTROL_FULLSCREEN = "WindowControl_FullScreen";
// Reported by the formation rules.
inline constexpr const char* QIYONGXINGZHENGXING = "QiYongXingZhengXing";
inline constexpr const char* SHIYONGZHENGXING = "ShiYongZhengXing";
inline constexpr const char* SHENGJIZHENGXING = "ShengJiZhengXing";
inline constexpr const char* FANZHISHIBING = "FanZhiShiBing";
// Reported by the battle scene and its result box; the two raid actions are
// reported by nothing yet.
inline constexpr const char* SOLDIER_PARTICIPATE_BATTLE = "SoldierParticipateBattle";
inline constexpr const char* USERSOMESOLDIERTOBATTLE = "UseSomeSoldierToBattle";
inline constexpr const char* WIN_PVP = "WinPVP";
inline constexpr const char* UP_RANKING = "UpRanking";
inline constexpr const char* WIN_RANKING_BATTLE = "WinRankingBattle";
inline constexpr const char* GETVCOIN = "GetVCoin";
inline constexpr const char* WIN_RAID_BATTLE = "WinRaidBattle";
inline constexpr const char* GET_PET_FROM_RAID_BATTLE = "GetPetFromRaidBattle";

}  // namespace dvk::TaskActions
