/*
 * Gives each task action one named constant, so code that reports an action and code that reads a
 * quest file share a single spelling. Two arrays are built from the constants: ALL, which holds
 * each of them once in declaration order, and AUTOCOMPLETEACTIONS, a subset of four. The constants
 * stand first because the arrays read them at compile time. They are plain C strings, so compare
 * them by content, for example through std::string_view; == between two const char* compares
 * addresses.
 */
#pragma once
// The task actions: the names a quest task waits for and every feature
// reports to the quest manager. They are shared with the quest file and the
// server, misspellings included, and matched exactly.

#include <array>

namespace dvk::TaskActions {

// Buildings.
inline constexpr const char* FINISH_BUILDING = "FinishBuilding";
// This value is also the start of "AddBuildingLevel", so a prefix test would take one action for
// the other; the whole string has to match.
inline constexpr const char* ADD_BUILDING = "AddBuilding";
inline constexpr const char* UPGRADE_BUILDING = "UpgradeBuilding";
// The identifier says LVEL but the text says "AddBuildingLevel". Renaming an identifier touches
// only code, while changing a text changes the key shared with the quest file and the server.
inline constexpr const char* ADDBUILDINGLVEL = "AddBuildingLevel";
inline constexpr const char* PLACE_BUILDING = "PlaceBuilding";
inline constexpr const char* PLACE_DECORATION = "PlaceDecoration";
inline constexpr const char* EXPANSION = "Expansion";
// The one value that starts with a small letter; "Clean" would be a different key and match no
// task.
inline constexpr const char* CLEAN = "clean";
// Production and harvests.
inline constexpr const char* FRUITS_PLANTING = "FruitsPlanting";
inline constexpr const char* GEMPONDPRODUCE = "GemPondProduce";
inline constexpr const char* PET_TRAINING = "PetTraining";
inline constexpr const char* RESOURCE_BUILDING_PRODUCING = "ResourceBuildingProducing";
inline constexpr const char* YONGYOUSHIBINGSHULIANG = "YongYouShiBingShuLiang";
// Begins with the whole of the value above and adds "Leixing", with a small x. A match cut to the
// shorter length could not tell the two apart.
inline constexpr const char* YONGYOUSHIBINGSHULIANGLEIXING = "YongYouShiBingShuLiangLeixing";
inline constexpr const char* FRUITS_COLLECTION = "FruitsCollection";
inline constexpr const char* RESOURCE_COLLECTION = "ResourceCollection";
// The text drops a letter twice, in "Havest" and in "Goverment", while the identifier drops only
// the second. Copy the value from here, not from the identifier.
inline constexpr const char* HARVEST_ANY_GOVERMENT_BUILDING = "HavestAnyGovermentBuilding";
inline constexpr const char* HOUSE_COLLECTION = "HouseCollection";
// "Havest" again, whereas INVADEHARVEST holds "Harvest" with its r. A search and replace of one
// spelling by the other would therefore change keys.
inline constexpr const char* HARVEST_BUILDING_PRODUCT = "HavestBuildingProduct";
// Neighbours and friends.
inline constexpr const char* VISIT_NEIGHBOR = "VisitNeighbor";
inline constexpr const char* SPEED_UP_NEIGHBOR = "SpeedUpNeighbor";
inline constexpr const char* NEIGHBOR_BUILDING_COLLECTION = "NeighborBuildingCollection";
// Differs from the next constant only by the word "Quantity". They are separate keys, so a report
// under one does not match a task that waits for the other.
inline constexpr const char* NEIGHBOR_RESOURCE_QUANTITY_COLLECTION =
    "NeighborResourceQuantityCollection";
// Ends with the full text of RESOURCE_COLLECTION, so a substring search for "ResourceCollection"
// would also hit this neighbour action.
inline constexpr const char* NEIGHBOR_RESOURCE_COLLECTION = "NeighborResourceCollection";
inline constexpr const char* INVITE_FRIEND = "InviteFriend";
inline constexpr const char* INVADEHARVEST = "InvadeHarvest";
// The HUD's window controls.
inline constexpr const char* WINDOW_CONTROL_ZOOMIN = "WindowControl_ZoomIn";
// The underscore belongs to the value, as in the other two window controls; "WindowControlZoomOut"
// equals no entry of ALL.
inline constexpr const char* WINDOW_CONTROL_ZOOMOUT = "WindowControl_ZoomOut";
inline constexpr const char* WINDOW_CONTROL_FULLSCREEN = "WindowControl_FullScreen";
// Loot and ore.
inline constexpr const char* RED_HEART_COLLECTION = "RedheartCollection";
// "Blackheart" is one word with a small h, although the identifier splits it; "RedheartCollection"
// follows the same pattern.
inline constexpr const char* BLACK_HEART_COLLECTION = "BlackheartCollection";
inline constexpr const char* OWN_ITEM_NUM = "OwnItemNum";
// Battles.
inline constexpr const char* COMPLETE_MAP_BATTLE = "CompleteMapBattle";
// Listed in AUTOCOMPLETEACTIONS beside COMPLETE_MAP_BATTLE. The two texts are distinct keys: exact
// matching does not count a "CompleteMapBattle" report as a "CompleteBattle" one.
inline constexpr const char* COMPLETE_BATTLE = "CompleteBattle";
inline constexpr const char* REPLAY_BATTLE = "ReplayBattle";
inline constexpr const char* SOLDIER_PARTICIPATE_BATTLE = "SoldierParticipateBattle";
// The identifier starts with USER, the text with "Use".
inline constexpr const char* USERSOMESOLDIERTOBATTLE = "UseSomeSoldierToBattle";
inline constexpr const char* WIN_PVP = "WinPVP";
inline constexpr const char* WIN_RANKING_BATTLE = "WinRankingBattle";
inline constexpr const char* UP_RANKING = "UpRanking";
inline constexpr const char* GETVCOIN = "GetVCoin";
// Formations.
inline constexpr const char* FANZHISHIBING = "FanZhiShiBing";
inline constexpr const char* SHENGJIZHENGXING = "ShengJiZhengXing";
inline constexpr const char* QIYONGXINGZHENGXING = "QiYongXingZhengXing";
inline constexpr const char* SHIYONGZHENGXING = "ShiYongZhengXing";
// Gear, shop, techs and the horse race.
inline constexpr const char* TIANJIAZHUANBEI = "TianJiaZhuanBei";
inline constexpr const char* QIANGHUAZHUANBEI = "QiangHuaZhuanBei";
// The identifier lacks the Q that the text has in "ComposeEquipment".
inline constexpr const char* COMPOSEEUIPMENT = "ComposeEquipment";
inline constexpr const char* EXCHANGE_SOLDIER = "ExchangeSoldier";
inline constexpr const char* EXCHANGE_ITEM = "ExchangeItem";
// Here and in UPGADE_TECH only the identifier lacks a letter; the texts read "SelectTech" and
// "UpgradeTech".
inline constexpr const char* SLECT_TECH = "SelectTech";
inline constexpr const char* UPGADE_TECH = "UpgradeTech";
inline constexpr const char* RACEHORSE = "RaceHorse";
// Reported by no feature; kept for the quest files and the server.
inline constexpr const char* RESOURCE_SALE = "ResourceSale";
inline constexpr const char* RESOURCE_BUY = "ResourceBuy";
inline constexpr const char* DEAL_DAMAGE = "DealDamage";
inline constexpr const char* GOT_RESOURCE = "GotResource";
// Identifier and text both depart from the usual spelling, each in its own way. The key is
// "OwnFrined", letter for letter.
inline constexpr const char* OWN_FRIENDG = "OwnFrined";
// Also an entry of AUTOCOMPLETEACTIONS, so this constant is in use by that array even though it
// stands in the group that no feature reports.
inline constexpr const char* OPEN_BUILDING_DEFEND_FUNCTION = "OpenBuildingDefendFunction";
inline constexpr const char* WIN_RAID_BATTLE = "WinRaidBattle";
inline constexpr const char* GET_PET_FROM_RAID_BATTLE = "GetPetFromRaidBattle";
inline constexpr const char* USE_UPGRADED_PET = "UseUpgradedPet";
// Spelled "Havest" like HARVEST_BUILDING_PRODUCT, and differs from it only in the last word.
inline constexpr const char* HARVEST_BUILDING_COIN = "HavestBuildingCoin";
inline constexpr const char* SAVE_FRIEND_FARM = "SaveFriendFarm";
inline constexpr const char* WIN_ONE_KINDOM = "WinOneKindom";
inline constexpr const char* DELETE_LOCK_TIME = "DeleteLockTime";
// The last entry of ALL. A new constant needs its own entry there and the size raised, from 67 to
// 68 for one more. An entry without the new size does not compile; a new size without the entry
// compiles and leaves a null pointer in the last slot; with neither, the code compiles but readers
// that check against ALL do not know the action.
inline constexpr const char* YANJIUKEJI = "YanJiuKeJi";

// Offered to the quest manager: actions whose tasks the server may close on
// its own.
inline constexpr std::array<const char*, 4> AUTOCOMPLETEACTIONS = {
    ADD_BUILDING, OPEN_BUILDING_DEFEND_FUNCTION, COMPLETE_BATTLE, COMPLETE_MAP_BATTLE};

// Every value, for the readers that check a quest file's actions.
inline constexpr std::array<const char*, 67> ALL = {FINISH_BUILDING,
                                                    ADD_BUILDING,
                                                    UPGRADE_BUILDING,
                                                    ADDBUILDINGLVEL,
                                                    PLACE_BUILDING,
                                                    PLACE_DECORATION,
                                                    EXPANSION,
                                                    CLEAN,
                                                    FRUITS_PLANTING,
                                                    GEMPONDPRODUCE,
                                                    PET_TRAINING,
                                                    RESOURCE_BUILDING_PRODUCING,
                                                    YONGYOUSHIBINGSHULIANG,
                                                    YONGYOUSHIBINGSHULIANGLEIXING,
                                                    FRUITS_COLLECTION,
                                                    RESOURCE_COLLECTION,
                                                    HARVEST_ANY_GOVERMENT_BUILDING,
                                                    HOUSE_COLLECTION,
                                                    HARVEST_BUILDING_PRODUCT,
                                                    VISIT_NEIGHBOR,
                                                    SPEED_UP_NEIGHBOR,
                                                    NEIGHBOR_BUILDING_COLLECTION,
                                                    NEIGHBOR_RESOURCE_QUANTITY_COLLECTION,
                                                    NEIGHBOR_RESOURCE_COLLECTION,
                                                    INVITE_FRIEND,
                                                    INVADEHARVEST,
                                                    WINDOW_CONTROL_ZOOMIN,
                                                    WINDOW_CONTROL_ZOOMOUT,
                                                    WINDOW_CONTROL_FULLSCREEN,
                                                    RED_HEART_COLLECTION,
                                                    BLACK_HEART_COLLECTION,
                                                    OWN_ITEM_NUM,
                                                    COMPLETE_MAP_BATTLE,
                                                    COMPLETE_BATTLE,
                                                    REPLAY_BATTLE,
                                                    SOLDIER_PARTICIPATE_BATTLE,
                                                    USERSOMESOLDIERTOBATTLE,
                                                    WIN_PVP,
                                                    WIN_RANKING_BATTLE,
                                                    UP_RANKING,
                                                    GETVCOIN,
                                                    FANZHISHIBING,
                                                    SHENGJIZHENGXING,
                                                    QIYONGXINGZHENGXING,
                                                    SHIYONGZHENGXING,
                                                    TIANJIAZHUANBEI,
                                                    QIANGHUAZHUANBEI,
                                                    COMPOSEEUIPMENT,
                                                    EXCHANGE_SOLDIER,
                                                    EXCHANGE_ITEM,
                                                    SLECT_TECH,
                                                    UPGADE_TECH,
                                                    RACEHORSE,
                                                    RESOURCE_SALE,
                                                    RESOURCE_BUY,
                                                    DEAL_DAMAGE,
                                                    GOT_RESOURCE,
                                                    OWN_FRIENDG,
                                                    OPEN_BUILDING_DEFEND_FUNCTION,
                                                    WIN_RAID_BATTLE,
                                                    GET_PET_FROM_RAID_BATTLE,
                                                    USE_UPGRADED_PET,
                                                    HARVEST_BUILDING_COIN,
                                                    SAVE_FRIEND_FARM,
                                                    WIN_ONE_KINDOM,
                                                    DELETE_LOCK_TIME,
                                                    YANJIUKEJI};

}  // namespace dvk::TaskActions
