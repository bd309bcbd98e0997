// The campaign pre-battle box: what it shows for a map, and Attack's
// tutorial, formation and energy checks and hand-over, pressed by pointer.

#include "../../../../support/Screenshot.h"
#include "../pvemap/CampaignTestSupport.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/view/components/shared/Image.h"
#include "game/view/enum/CCColors.h"
#include "game/view/popup/battle/StartBattle.h"
#include "game/view/popup/battle/StartBattlePopup.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "game/view/popup/pvemap/PVEMapPopup.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// The tests here load a campaign map's record into the shared pre-battle box, press Attack and
// look at what comes out. The fixture gives the player one owned pet, 900004, in a single default
// formation, and attaches a host whose callbacks record each started fight and answer whether
// battles are allowed. Tests set the player's map, formation, tutorial step or energy first, since
// the box is filled from that state, then use fill() to check texts alone or open() when the box
// must be on the stage for pointer presses.
class PreBattleBox : public CampaignStage {
protected:
    PreBattleBox() {
        setFormation("900004,0,0,0,0,0,0,0,0");
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid("900004");
        player->addPets(pet);
        StartBattleHost host;
        host.enterBattleWorld = [this](const BattleWorldOption& o) { entered.push_back(o); };
        // `allowed` is read when the box asks, not when the host is attached, so a test can change
        // it at any time.
        host.battleAllowed = [this] { return allowed; };
        StartBattle::attach(host);
    }
    // The player's one formation, the default, with these cells.
    void setFormation(const char* cells) {
        Value f = Value::object();
        f.set("zhenfaid", Value(1));
        f.set("status", Value(1));
        f.set("level", Value(1));
        f.set("positioninfo", Value(cells));
        // The whole list is replaced, so formations added earlier are gone. The cells are nine pet
        // kinds parted by commas, with 0 for an empty cell.
        player->zhenfa = Value::array();
        player->zhenfa.push(f);
    }
    std::shared_ptr<StartBattle> fill(const std::string& mapId, bool replay = false) {
        auto box = StartBattle::instance();
        EXPECT_TRUE(box);
        auto option = battleoptions::pve(mapId, replay);
        // A map without a record still reaches showInfo, as an empty option.
        box->showInfo(option ? *option : BattleWorldOption{});
        return box;
    }
    std::shared_ptr<StartBattle> open(const std::string& mapId) {
        auto box = fill(mapId);
        box->queue();
        advance(500);
        return box;
    }
    // The press goes through the pointer and not straight to a handler, so a disabled button stops
    // it as it would for a player.
    void pressAttack(const StartBattle& box) { clickAt(centreOf(*box.attackButton())); }

    // Holds copies, so a started fight can still be read after the box has closed.
    std::vector<BattleWorldOption> entered;
    bool allowed = true;
};

TEST_F(PreBattleBox, ExperienceByTheMapAgainstThePlayersNextMap) {
    // The box shows map 1010101 in each row and only the player's next map changes. First-win
    // amounts need the two to be equal: a next map of 1010102 or 1010100 gives 1 and 1 instead of
    // 8 and 6.
    const struct {
        std::int32_t now;
        const char *t4, *t6;
    } cases[] = {{1010101, "8(first win)", "6(first win)"},  // the current map
                 {1010102, "1", "1"},                        // passed: the replay reward
                 {1010100, "1", "1"}};                       // ahead: kept from before
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        placePlayer(2000001, c.now);
        auto box = fill("1010101");
        EXPECT_EQ(box->fieldText("t4"), c.t4);
        EXPECT_EQ(box->fieldText("t6"), c.t6);
        EXPECT_EQ(box->fieldText("TitleText"), "Fight");
        EXPECT_EQ(box->fieldText("level_text"), "Green Cove");
        EXPECT_EQ(box->fieldText("t1"), "Level");
        EXPECT_EQ(box->fieldText("t2"), "1");
        EXPECT_EQ(box->fieldText("t3"), "Player exp");
        EXPECT_EQ(box->fieldText("t5"), "Pet exp");
        EXPECT_TRUE(box->attackEnabled());
        EXPECT_EQ(box->currentMapid()->id, 1);
    }
}

TEST_F(PreBattleBox, TheRewardLineAndTheEnemyPicture) {
    const struct {
        const char* map;
        const char* line;
        const char* picture;  // the enemy's base_cache_key
    } cases[] = {
        // An unlock pet and gear: only the pet; the boss is the enemy shown.
        {"1010203", "Reward: pet Boar King", "p981101"},
        {"1010102", "Reward: gear Leather Shoes", "p910101"},
        {"1010201", "", "p910101"},  // an item drop gives no line
        {"1010101", "", "p910101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        auto box = fill(c.map);
        EXPECT_EQ(box->fieldText("reward"), c.line);
        if (*c.line) {
            EXPECT_EQ(box->rewardColor(), CCColors::GREEN);
        }
        ASSERT_TRUE(box->petImage());
        // The slash and the extension pin the whole file name, so a longer name that merely ends
        // in the same key does not match.
        EXPECT_NE(box->petImage()->currentUrl().find(std::string("/") + c.picture + ".png"),
                  std::string::npos)
            << box->petImage()->currentUrl();
    }
}

TEST_F(PreBattleBox, AttackHandsTheRecordOverWithTheDefaultFormationAndItsPets) {
    // A map popup must be showing before the fight, or the check at the end that it was hidden
    // would have nothing to look at.
    manager().showSpecPopup("senlin");
    placePlayer(2000001, 1010101);
    setFormation("900004,0,0,0,0,0,0,0,981101");  // the player owns no 981101
    quests.step = StartBattle::STEP_STOP_1;
    auto box = open("1010101");
    pressAttack(*box);
    EXPECT_EQ(quests.stops, 1);  // the tutorial stops, no formation check
    EXPECT_TRUE(boxes.texts.empty());
    ASSERT_EQ(entered.size(), 1u);
    const BattleWorldOption& o = entered[0];
    EXPECT_EQ(o.mapid, "1010101");
    ASSERT_TRUE(o.zhengxing && o.playerZhengxing);
    EXPECT_EQ(o.playerZhengxing->id, 1);
    ASSERT_EQ(o.playerBattles.size(), 9u);
    ASSERT_TRUE(o.playerBattles[0]);
    EXPECT_EQ(o.playerBattles[0]->itemid(), "900004");
    EXPECT_FALSE(o.playerBattles[8]);  // a kind the player does not own
    // The box's text keeps the unowned kind in cell 8, while the army handed over has null there.
    EXPECT_EQ(box->editorPetString(), "900004,0,0,0,0,0,0,0,981101");
    EXPECT_EQ(player->pets()[0]->status(), PlayerPet::STATUS_AVAILABLE);  // untouched
    // The maps hide and the box closes.
    EXPECT_FALSE(manager().currentlyPopup()->visible());
    EXPECT_FALSE(PopupManager::instance().holds(box.get()));
}

TEST_F(PreBattleBox, TheArmyIsTheFormationEditorsListAfterItLoadsTheDefault) {
    placePlayer(2000001, 1010101);
    // Two formations; the editor shows the second, not the default.
    setFormation("900004,0,0,0,0,0,0,0,0");
    Value second = Value::object();
    second.set("zhenfaid", Value(2));
    // Status 0 keeps this one from being the default; formation 1 has status 1.
    second.set("status", Value(0));
    second.set("level", Value(1));
    second.set("positioninfo", Value("0,0,0,0,900004,0,0,0,0"));
    player->zhenfa.push(second);
    auto& editor = zhenfaPopup::instance();
    editor.changeZhenFa(2);
    // The editor must really stand on formation 2 here. Were it already on 1, the checks after the
    // press would pass without any loading.
    ASSERT_EQ(editor.tempMapid(), 2);
    ASSERT_EQ(editor.newPetString().toString(), "0,0,0,0,900004,0,0,0,0");

    auto box = open("1010101");
    pressAttack(*box);
    ASSERT_EQ(entered.size(), 1u);
    // The editor was loaded with the default formation and read.
    EXPECT_EQ(editor.tempMapid(), 1);
    EXPECT_EQ(editor.newPetString().toString(), "900004,0,0,0,0,0,0,0,0");
    const auto& army = entered[0].playerBattles;
    ASSERT_EQ(army.size(), 9u);
    ASSERT_TRUE(army[0]);
    EXPECT_EQ(army[0]->itemid(), "900004");
    EXPECT_FALSE(army[4]) << "the shown formation's cell is not the army";
    EXPECT_EQ(player->pets()[0]->status(), PlayerPet::STATUS_AVAILABLE) << "the editor is closed";
}

TEST_F(PreBattleBox, FromStep90128AGappedFormationAsksFirst) {
    placePlayer(2000001, 1010101);
    // Cell 0 holds the owned pet and cell 4 a kind the player does not own.
    setFormation("900004,0,0,0,981101,0,0,0,0");
    quests.step = 90128;
    auto box = open("1010101");
    pressAttack(*box);
    EXPECT_EQ(quests.stops, 0);
    EXPECT_TRUE(entered.empty());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], AppConfig::text.getText("weizhikongque"));
    ASSERT_TRUE(boxes.ok);
    // Running the stored answer carries on with the start that the question held back, so one
    // fight is entered.
    boxes.ok();  // "continue the fight"
    EXPECT_EQ(entered.size(), 1u);

    // No owned pet at all: the formation screen instead of the fight.
    setFormation("981101,0,0,0,0,0,0,0,0");
    // Emptied so that the next comparison sees only the second press's message; the step is still
    // 90128.
    boxes.texts.clear();
    box = open("1010101");
    pressAttack(*box);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{AppConfig::text.getText("binglibuzu")});
    // Still the one fight from the first half: the second press added none.
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(PreBattleBox, TooLittleEnergyOffersItAndTheBoxStays) {
    placePlayer(2000001, 1010103);
    player->setEnergy(1);
    auto box = open("1010103");  // asks 2
    pressAttack(*box);
    // The offer names the shortfall, not the price: 2 asked less 1 owned is 1.
    EXPECT_EQ(offers.missing, std::vector<std::string>{"energy:1"});
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(PopupManager::instance().holds(box.get()));
}

TEST_F(PreBattleBox, AttackIsDisabledByAFullBattleQueueOrARecordWithoutAMap) {
    allowed = false;
    auto box = open("1010101");
    EXPECT_FALSE(box->attackEnabled());
    pressAttack(*box);
    EXPECT_TRUE(entered.empty());

    // Allowed again, so that the button can be disabled only because of the record.
    allowed = true;
    log::Capture cap;
    BattleWorldOption expel;
    expel.battletype = BattleWorldOption::EXPEL;
    box->showInfo(expel);
    EXPECT_FALSE(box->attackEnabled());
    EXPECT_TRUE(cap.contains("has no PVEBattleMap"));
    // Called directly, past the disabled button, to show that the start itself also refuses a
    // record without a map.
    box->startFightGo();
    EXPECT_TRUE(entered.empty());
}

TEST_F(PreBattleBox, TheSkipBarHidesItsButtonForTheFirstQuest) {
    auto bar = StartBattlePopup::instance();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->alignType(), PopupManager::BOTTOM);
    EXPECT_EQ(bar->skipButton()->parent()->parent(), bar->mainContainer().get());
    int skips = 0;
    bar->onSkip = [&] { ++skips; };
    bar->checkVisible();
    EXPECT_TRUE(bar->skipButton()->visible());
    bar->enable(false);
    EXPECT_FALSE(bar->skipButton()->visible());
    bar->enable(true);
    // The bar is never put on the stage in this test, so the click is sent to the button itself.
    bar->skipButton()->dispatchEvent(MouseEvent(MouseEvent::CLICK, Point{}));
    EXPECT_EQ(skips, 1);
}

TEST_F(PreBattleBox, Looks) {
    // Set before the box opens, because the island's name is read while the box is being filled.
    AppConfig::text.setValue("Island_name_2000002", "Boar Hollow");
    // The player's next map is the one shown, so the picture has the first-win texts.
    placePlayer(2000002, 1010203);
    auto box = open("1010203");
    dvk::testing::ScreenshotOptions o;
    o.width = static_cast<int>(W);
    o.height = static_cast<int>(H);
    o.background = 0xFF203040;
    EXPECT_TRUE(dvk::testing::matchesScreenshot(*popupLayer, "pvemap/pre_battle_box", o));
}

}  // namespace
}  // namespace dvk::test
