// The quest-progress records each command collects while it is made, and
// the progress it reports to the quest manager itself.

#include "CommandTestSupport.h"
#include "game/business/BattleCommands.h"
#include "game/business/BuildBuildingCommand.h"
#include "game/business/BuyBuildingCommand.h"
#include "game/business/DestroyCommand.h"
#include "game/business/ExpansionMapCommand.h"
#include "game/business/HarvestBuildingCommand.h"
#include "game/business/HelpCommand.h"
#include "game/business/ProduceBuildingCommand.h"
#include "game/business/SmeltEquipmentCommand.h"
#include "game/business/UpgradeBuildingCommand.h"
#include "game/business/VisitNeighborCommand.h"
#include "game/model/Product.h"

namespace dvk::test {
namespace {

// Checks which quest-progress lines commands produce and when. A line reads name, target and
// count, and a closing "report" marks progress that a command sends to the quest manager itself.
// Records are collected in the constructor, reach the shared quests list at once and are also kept
// in the command for updateQuest(), so many tests here build a command without executing it. The
// battle tests feed the constructors through the battle ports, and the upgrade and smelting tests
// go on to the server's reply.
class QuestRecordsTest : public CommandTest {
protected:
    // Makes a new object on each call, so that a test can change one building, such as its
    // construction step, without touching the others of the same kind.
    std::shared_ptr<PlayerBuilding> building(const std::string& kind,
                                             const std::string& product = "0") {
        auto b = std::make_shared<PlayerBuilding>();
        b->setItemid(kind);
        b->setDataid(30);
        b->setIso_x(1);
        b->setIso_y(1);
        b->setProduct_id(product);
        return b;
    }
};

TEST_F(QuestRecordsTest, MapCommandsCollectTheirRecordsInOrder) {
    Player& p = makePlayer();
    // The player owns this one farm. A purchase counts it together with the new one and records 2,
    // while the finished construction step counts what is owned and records 1. The buildings
    // behind the views are not added to the player.
    p.addPlayerBuilding(building("220001"));
    auto farmView = viewOf(MapObjectRef::Kind::Building, building("220001", "320001"));
    const Product* pet = GameObjectManager::getInstance().getProductById("330101");
    const Product* coin = GameObjectManager::getInstance().getProductById("320001");
    auto academy = viewOf(MapObjectRef::Kind::Building, building("230009"));
    auto house = viewOf(MapObjectRef::Kind::Building, building("210001", "320002"));
    auto complete = building("220001");
    // A step this high makes the building count as complete; the unfinished case uses a new
    // building whose step was never set.
    complete->setConstruct_step(99);

    // The command is made by a function, not stored ready-made, because its constructor already
    // writes to quests and the list must be cleared just before.
    struct Case {
        const char* label;
        std::function<std::shared_ptr<AbstractAmfCommand>()> make;
        std::vector<std::string> records;
    };
    // The order of the records is part of the expectation. A harvest names the crop for a farm but
    // the building for a house, then adds the amount of the product: 50 for the farm and 100 for
    // the house. An academy has no amount to record, and helping with its harvest gives nothing. A
    // pet product adds the training of the pet and two counts of owned pets to the planting
    // record.
    const std::vector<Case> cases = {
        {"a building purchase counts the owned farm",
         [&] { return std::make_shared<BuyBuildingCommand>("700002", "industry", farmView); },
         {"FinishBuilding|220001|1", "AddBuilding|220001|2"}},
        {"a prop purchase collects nothing",
         [&] { return std::make_shared<BuyBuildingCommand>("700104", "road", farmView); },
         {}},
        {"a finished construction step",
         [&] { return std::make_shared<BuildBuildingCommand>(*complete, nullptr); },
         {"FinishBuilding|220001|1", "AddBuilding|220001|1"}},
        {"an unfinished step",
         [&] { return std::make_shared<BuildBuildingCommand>(*building("220001"), nullptr); },
         {}},
        {"a pet product on a farm",
         [&] { return std::make_shared<ProduceBuildingCommand>(*pet, farmView); },
         {"FruitsPlanting|330101|1", "PetTraining|910101|1", "YongYouShiBingShuLiang||1",
          "YongYouShiBingShuLiangLeixing|910101|1"}},
        {"a product with an upgrade text",
         [&] { return std::make_shared<ProduceBuildingCommand>(*coin, farmView, nullptr, "x"); },
         {}},
        {"a farm harvest",
         [&] { return std::make_shared<HarvestBuildingCommand>(farmView, nullptr); },
         {"FruitsCollection|320001|1", "HavestBuildingProduct|220001|50"}},
        {"a house harvest",
         [&] { return std::make_shared<HarvestBuildingCommand>(house, nullptr); },
         {"HouseCollection|210001|1", "HavestBuildingProduct|210001|100"}},
        {"an academy harvest has no product record",
         [&] { return std::make_shared<HarvestBuildingCommand>(academy, nullptr); },
         {"HouseCollection|230009|1"}},
        {"a removal",
         [] { return std::make_shared<DestroyCommand>("5", "250001", "garbage"); },
         {"clean|250001|1"}},
        {"an expansion",
         [] { return std::make_shared<ExpansionMapCommand>(GridPoint(0, 0), nullptr); },
         {"Expansion||1"}},
        {"a visit",
         [] {
             // The record's target is the neighbour's gameuid, "9", and not the uid "u9".
             return std::make_shared<VisitNeighborCommand>(
                 Value::object({{"gameuid", "9"}, {"uid", "u9"}}), nullptr);
         },
         {"VisitNeighbor|9|1"}},
        {"help with a harvest",
         [&] { return std::make_shared<HelpCommand>(3, "industry", "harvest", "220001", coin); },
         {"NeighborBuildingCollection|220001|1", "NeighborResourceQuantityCollection||1",
          "NeighborResourceCollection|coin|5"}},
        {"help with a harvest of an academy",
         [&] { return std::make_shared<HelpCommand>(3, "academy", "harvest", "230009", coin); },
         {}},
        {"help with a speed-up",
         [&] { return std::make_shared<HelpCommand>(3, "industry", "speedup", "220001", nullptr); },
         {"SpeedUpNeighbor||1", "NeighborResourceCollection|exp|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        quests.clear();
        auto cmd = c.make();
        // Nothing has been executed yet, so these lines come from the constructor alone.
        EXPECT_EQ(quests, c.records);
        EXPECT_EQ(cmd->updateQuest().size(), c.records.size()) << "records ride with the command";
    }
}

// Building the command already raises the level from 2 to 3, and the record carries the new level.
// The separate "AddBuildingLevel" report is sent once the server has answered.
TEST_F(QuestRecordsTest, UpgradeRaisesTheLevelAtOnceAndReportsTheLevelAfterTheReply) {
    makePlayer();
    auto b = building("220001");
    b->setLevel(2);
    auto view = viewOf(MapObjectRef::Kind::Building, b);
    auto cmd = std::make_shared<UpgradeBuildingCommand>(view);
    EXPECT_EQ(quests, std::vector<std::string>{"UpgradeBuilding|220001|3"});
    // Read before execute(): the level on the map does not wait for the reply.
    EXPECT_EQ(b->level(), 3);
    cmd->execute();
    proxy->replyLast(
        Value::object({{"building", Value::object({{"level", 3}, {"construct_step", 1}})}}));
    // Only the last line is compared, since the record from the constructor is still in the list.
    EXPECT_EQ(quests.back(), "AddBuildingLevel||1|report");
    EXPECT_EQ(view->upgrades, 1);
    // The construction step comes from the reply, and the view has been told about the upgrade
    // once.
    EXPECT_EQ(b->construct_step(), 1);
}

// Type 3 records the map, and the island as well when the map is its last one: 1010103 ends island
// 2000001, 1010101 does not. Type 5 is a replay and records the island alone, and type 7 records
// nothing.
TEST_F(QuestRecordsTest, PveFightRecordsFollowTheBattleType) {
    auto& s = ports;
    // The ports capture type and map by reference, so assigning them in the loop changes what the
    // next command reads.
    int type = 3;
    std::string map = "1010103";  // the last map of island 2000001
    s.battleType = [&] { return type; };
    s.battleMapId = [&] { return map; };
    struct Case {
        int type;
        std::string map;
        std::vector<std::string> records;
    };
    for (const Case& c : std::vector<Case>{
             {3, "1010103", {"CompleteMapBattle|1010103|1", "CompleteBattle|2000001|1"}},
             {3, "1010101", {"CompleteMapBattle|1010101|1"}},
             {5, "1010103", {"ReplayBattle|2000001|1"}},
             {7, "1010103", {}},
         }) {
        type = c.type;
        map = c.map;
        quests.clear();
        // The records are made in the constructor, so the command can be dropped right away. The
        // last argument marks a replay and has to agree with type 5.
        std::make_shared<StartPVECommand>("2000001", Value(), std::stoi(c.map), nullptr,
                                          c.type == 5);
        EXPECT_EQ(quests, c.records) << c.type << " " << c.map;
    }
    quests.clear();
    // The battle type is still 7 from the last case here; the next test repeats the check with the
    // type of a campaign battle.
    std::make_shared<LoadPVPCommand>("5", nullptr, Value::array());
    EXPECT_TRUE(quests.empty()) << "an arena fight carries no records";
}

TEST_F(QuestRecordsTest, ArenaAndPillageFightsCarryNoRecordOfThePreviousBattle) {
    // The scene still holds the record of a won campaign map when the next
    // fight is an arena or a pillage one.
    ports.battleType = [] { return 3; };
    // With type 3 and this map, a StartPVECommand would record both the map and the island, so an
    // arena or pillage fight that read these ports would show up in quests.
    ports.battleMapId = [] { return std::string("1010103"); };
    quests.clear();
    std::make_shared<LoadPVPCommand>("5", nullptr, Value::array());
    std::make_shared<PillageCommand>(5, Value::array(), nullptr);
    EXPECT_TRUE(quests.empty()) << "no CompleteMapBattle counted twice";
}

// The smelting counts whether or not a screen waits for the reply.
TEST_F(QuestRecordsTest, SmeltingReportsWithOrWithoutACallback) {
    // No callback is given, and the progress must still be reported after the reply.
    auto without = std::make_shared<SmeltEquipmentCommand>(Value::array({1, 2, 3}));
    without->execute();
    proxy->replyLast(Value::object({{"suc", "1"}}));
    EXPECT_EQ(quests, std::vector<std::string>{"ComposeEquipment||1|report"});
    // Cleared so that the second report has to come from the second command.
    quests.clear();
    Value got;
    auto with = std::make_shared<SmeltEquipmentCommand>(Value::array({1, 2, 3}), 0,
                                                        [&](const Value& v) { got = v; });
    with->execute();
    proxy->replyLast(Value::object({{"suc", "1"}}));
    // The callback gets the reply itself, and the report is still sent exactly once beside it.
    EXPECT_EQ(got["suc"].toString(), "1");
    EXPECT_EQ(quests, std::vector<std::string>{"ComposeEquipment||1|report"});
}

}  // namespace
}  // namespace dvk::test
