// The pillage from a friend row: the formation and energy checks, the
// battle/Pillage request, and the battle its reply enters.
#include <gtest/gtest.h>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/view/gui/FriendPillage.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "proxy/IAmfCommand.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

// Keeps commands instead of sending them. A test then plays the server by calling result or fault
// on a kept command's responder, which lets it look at the state between request and reply.
struct Sender : ICommandSender {
    std::vector<std::shared_ptr<IAmfCommand>> sent;
    void sendCommand(std::shared_ptr<IAmfCommand> c) override { sent.push_back(std::move(c)); }
};

// Records each offer and ignores the callback, so no purchase ever completes and the energy stays
// as the test set it.
struct Shop : IShopService {
    std::vector<std::vector<ResourceShortfall>> offers;
    void showNeedResource(const std::vector<ResourceShortfall>& s,
                          std::function<void(int)>) override {
        offers.push_back(s);
    }
};

struct Messages : IMessageBoxService {
    std::vector<std::string> boxes;
    void showMessage(const std::string& text, std::function<void()>) override {
        boxes.push_back(text);
    }
};

class FriendPillageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        AppConfig::text.populate("friendPanelPillageText=Pillage\nbinglibuzu=No troops\n");
        // Sets the database clock from the virtual time; reply() reads that clock for its expiry
        // time.
        DateUtil::setLocalTimeOffsetFromDatabase(Runtime::nowMs());
        context.setCommands(&sender);
        context.setShop(&shop);
        context.setMessages(&messages);
        player = std::make_shared<Player>();
        player->gameuid = "77";
        player->setLevel(12);
        // Two pets of one kind and one of another, exactly enough for the three filled cells of
        // the formation below.
        for (const char* kind : {"910101", "910101", "920101"}) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid(kind);
            player->addPets(pet);
        }
        // The position list has nine cells separated by commas, with 0 for an empty one. Cells 0,
        // 4 and 8 are filled here.
        player->zhenfa =
            Value::array({Value::object({{"zhenfaid", 1},
                                         {"status", 1},
                                         {"positioninfo", "910101,0,0,0,910101,0,0,0,920101"}})});
        GameObjectManager::getInstance().setActivePlayer(player);
        bar = GuiFriendListBar::create();
        // The callback stands in for entering a battle: it only collects the options it would
        // start with.
        connectPillage(*bar, [this](const BattleWorldOption& o) { battles.push_back(o); });
        // gameuid and fgameuid differ here, so a request built from the wrong one would show.
        Value friendRecord = Value::object({{"id", 5},
                                            {"gameuid", 101},
                                            {"uid", "u101"},
                                            {"fgameuid", 9101},
                                            {"name", "Rival"},
                                            {"level", 10}});
        bar->setFriendBar({friendRecord});
    }
    void TearDown() override {
        GameObjectManager::getInstance().setActivePlayer(nullptr);
        SymbolRegistry::global().clear();
        AppConfig::clear();
        DateUtil::reset();
    }
    void energy(int e) {
        player->setEnergy(e);
        ASSERT_EQ(player->energy(), e);
    }
    // Dispatches the click straight to the row's button. That bypasses the mouse, so the button's
    // visibility is checked first.
    void pressPillage() {
        const DisplayObjectPtr button = bar->rows()[0]->part("b2");
        ASSERT_TRUE(button && button->visible());
        MouseEvent click(MouseEvent::CLICK, {});
        button->dispatchEvent(click);
    }
    Value reply() const {
        // The time is in seconds: milliseconds / 1000, rounded up to a whole number, plus 3600. A
        // whole number survives the conversion to an integer, so the later comparison is exact.
        const double hourLater = std::ceil(DateUtil::getDatabaseMillisForRightNow() / 1000) + 3600;
        // Nine cells, with an empty array for each vacant one. Only cell 4 holds a pet, although
        // friend_zhenfa below names 910101 at cell 1, so the test can tell which of the two fills
        // the enemy side.
        Value army = Value::array();
        for (int cell = 0; cell < 9; ++cell)
            army.push(cell == 4 ? Value::object({{"id", 910101}, {"level", 3}}) : Value::array());
        return Value::object(
            {{"pillage",
              Value::object({{"buff_expire_time", hourLater}, {"deployed_gameuid", "5,6"}})},
             {"friend_zhenfa", Value::object({{"zhenfaid", 2}, {"positioninfo", "0,910101"}})},
             {"friend_army", army},
             {"winer", 1},
             {"battleInfo", Value::array({Value::object({{"round", 1}})})}});
    }

    ScopedVirtualRuntime runtime;
    GameServices context;
    Sender sender;
    Shop shop;
    Messages messages;
    std::shared_ptr<Player> player;
    std::shared_ptr<GuiFriendListBar> bar;
    std::vector<BattleWorldOption> battles;
};

TEST_F(FriendPillageTest, WithOneEnergyTheOfferOpensAndNothingIsSent) {
    energy(1);
    pressPillage();
    ASSERT_EQ(shop.offers.size(), 1u);
    // A pillage needs 2 energy, so with 1 in hand the offer is for the missing 1.
    EXPECT_EQ(shop.offers[0], (std::vector<ResourceShortfall>{{"energy", 1}}));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(battles.empty());
    EXPECT_EQ(player->energy(), 1);
}

TEST_F(FriendPillageTest, WithTwoEnergyTheFightIsAskedAndItsReplyEntersAPillageBattle) {
    energy(2);
    pressPillage();
    EXPECT_TRUE(shop.offers.empty());
    ASSERT_EQ(sender.sent.size(), 1u);
    const auto& command = *sender.sent[0];
    EXPECT_EQ(command.command(), "battle/Pillage");
    const Value params = command.params()[0];
    EXPECT_EQ(params["fgameuid"].toInt32(), 9101) << "the record's fgameuid, not its gameuid";
    EXPECT_EQ(params["zhenFa"].toInt32(), 1);
    // The zeros are kept in the list, because a troop's index is its cell in the formation.
    std::vector<int> troops;
    for (std::size_t i = 0; i < params["mytroops"].size(); ++i)
        troops.push_back(params["mytroops"][i].toInt32());
    EXPECT_EQ(troops, (std::vector<int>{910101, 0, 0, 0, 910101, 0, 0, 0, 920101}));
    EXPECT_EQ(player->energy(), 2) << "the check takes nothing";
    EXPECT_TRUE(battles.empty()) << "the battle waits for the reply";

    const Value answer = reply();
    // Nothing has entered a battle up to here; the reply alone applies the buff and starts one.
    sender.sent[0]->responder()->result(answer);
    EXPECT_EQ(player->buff_expire_time, answer["pillage"]["buff_expire_time"].toInt32());
    // The reply lists two ids, "5,6", so each deployed friend is worth 0.02.
    EXPECT_DOUBLE_EQ(player->pillageBuff(), 0.04) << "two deployed friends";
    ASSERT_EQ(battles.size(), 1u);
    const BattleWorldOption& battle = battles[0];
    EXPECT_EQ(battle.battletype, BattleWorldOption::PILLAGE);
    ASSERT_TRUE(battle.zhengxing && battle.playerZhengxing);
    EXPECT_EQ(battle.zhengxing->id, 2) << "the friend's formation";
    EXPECT_EQ(battle.playerZhengxing->id, 1);
    ASSERT_EQ(battle.enemyBattles.size(), 9u);
    ASSERT_TRUE(battle.enemyBattles[4]);
    // Cell 4 comes from friend_army; the position list would have put the pet at cell 1.
    EXPECT_EQ(battle.enemyBattles[4]->itemid(), "910101");
    EXPECT_FALSE(battle.enemyBattles[0]) << "an empty cell";
    ASSERT_EQ(battle.playerBattles.size(), 9u);
    // The player's side follows his own formation: cell 8 holds 920101, and cell 1 is a 0 and
    // stays empty.
    ASSERT_TRUE(battle.playerBattles[8]);
    EXPECT_EQ(battle.playerBattles[8]->itemid(), "920101");
    EXPECT_FALSE(battle.playerBattles[1]);
    EXPECT_EQ(battle.invadingBattleInfo["battleInfo"].size(), 1u) << "the reply is played";
    EXPECT_TRUE(battle.mapid.empty()) << "no PVE map: the entry charges no energy";
}

TEST_F(FriendPillageTest, AReplyWithoutABuffLeavesThePlayerAndAFailureStartsNoBattle) {
    energy(5);
    pressPillage();
    Value answer = reply();
    // The reply names a deployed friend but has no expiry time. Neither value may then reach the
    // player, yet the battle still starts.
    answer.set("pillage", Value::object({{"deployed_gameuid", "9"}}));
    sender.sent.at(0)->responder()->result(answer);
    EXPECT_EQ(player->buff_expire_time, 0);
    EXPECT_EQ(player->deployed_gameuid, "");
    EXPECT_EQ(battles.size(), 1u);

    // The energy is still 5, since the check takes nothing, so this second press passes it as
    // well.
    pressPillage();
    ASSERT_EQ(sender.sent.size(), 2u);
    // The count stays at the one battle from the first reply.
    sender.sent[1]->responder()->fault(Value::object({{"code", "refused"}}));
    EXPECT_EQ(battles.size(), 1u);
}

TEST_F(FriendPillageTest, AFormationWithoutOwnedPetsStopsBeforeTheEnergy) {
    // One energy would open the shop offer by itself, so the empty list of offers below proves
    // that the formation is checked first.
    energy(1);
    // The player owns no 930101, so the formation names a pet but fields none.
    player->zhenfa = Value::array(
        {Value::object({{"zhenfaid", 1}, {"status", 1}, {"positioninfo", "930101,0,0"}})});
    pressPillage();
    EXPECT_EQ(messages.boxes, (std::vector<std::string>{"No troops"}));
    EXPECT_TRUE(shop.offers.empty());
    EXPECT_TRUE(sender.sent.empty());
}

}  // namespace
}  // namespace dvk::testing
