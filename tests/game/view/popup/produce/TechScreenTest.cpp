// The tech screen: the placement walk of the techs into four rows, the
// cell's name, level, picture and button, the three gates joined by ";",
// learning and raising with the quest reports, the missing-coin prompt
// without a retry, and the last level.

#include <fstream>
#include <sstream>

#include "ProduceScreenStage.h"
#include "game/model/Tech.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerTech.h"
#include "game/view/popup/TechPopup.h"

namespace dvk::test {
namespace {

using TechScreen = ProduceScreenStage;

// Gives one word per cell in the order of cells(): the tech's id, "hidden" for an invisible cell,
// or "-" for a visible cell without a tech. Visibility is tested first, so a hidden cell reads
// "hidden" even if it still holds a tech.
std::vector<std::string> placement(const TechPopup& s) {
    std::vector<std::string> out;
    for (const auto& c : s.cells())
        out.push_back(!c->visible() ? "hidden" : (c->tech() ? std::to_string(c->tech()->id) : "-"));
    return out;
}

// Rewrites the unlock levels of some techs (rows replace rows by id).
void relevel(const std::vector<std::pair<int, int>>& levels) {
    // The change is made in the text of the sample database, which is then loaded from a temporary
    // copy, so the source file stays untouched. Call this before the screen opens, because the
    // placement is worked out from the loaded levels.
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
    std::stringstream all;
    all << in.rdbuf();
    std::string xml = all.str();
    for (const auto& [id, level] : levels) {
        // The closing quote belongs to the search text: without it, looking for id 1 would also
        // match 10 to 14.
        const auto at = xml.find("<Tech id=\"" + std::to_string(id) + "\"");
        ASSERT_NE(at, std::string::npos);
        // 14 is the length of the attribute's name with its equals sign and opening quote, so
        // value stands on the first digit. The replacement runs up to the closing quote, which
        // lets the new number have more or fewer digits than the old one.
        const auto value = xml.find("unlock_level=\"", at) + 14;
        xml.replace(value, xml.find('"', value) - value, std::to_string(level));
    }
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("dvk-tech-db-" + std::to_string(::getpid()) + ".xml");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // load reads the file.
    std::ofstream(path) << xml;
    auto r = GameObjectManager::getInstance().load(path.string());
    // Removed before the result is checked, because a failed ASSERT returns at once and would
    // leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.error;
}

TEST_F(TechScreen, TheTwelveTechsFillTheFourRowsByUnlockLevel) {
    auto s = TechPopup::open();
    EXPECT_EQ(placement(*s), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "10",
                                                       "11", "12", "13", "14"}));
}

TEST_F(TechScreen, ARowWithFewerTechsHidesItsRestAndATechWithoutACellIsLeftOut) {
    // Two techs of level 10, four of 15 (one too many), one of no row.
    relevel({{3, 15}, {7, 15}, {12, 99}});
    auto s = TechPopup::open();
    // Read it in rows of three. Techs 3, 4 and 5 fill the second row, so 6 and 7 get no cell, and
    // 12 with level 99 belongs to no row. The short first and third rows hide their last cell,
    // while the short fourth row keeps its last cell visible but empty.
    EXPECT_EQ(placement(*s), (std::vector<std::string>{"1", "2", "hidden", "3", "4", "5", "10",
                                                       "11", "hidden", "13", "14", "-"}));
}

TEST_F(TechScreen, ACellShowsNameLevelPictureAndWhetherItCanRise) {
    // With true the tech is learnt at level 1; the next call without it raises the level by one.
    player->updateTech(6, true);
    player->updateTech(6);  // level 2 of 2: the last
    auto s = TechPopup::open();
    const auto& first = *s->cells()[0];
    EXPECT_EQ(first.childText("t1"), "Cheaper building");
    EXPECT_EQ(first.childText("t2"), "Lv.0");
    // The picture tells whether the tech is learnt and the button whether it can rise, so an
    // unlearnt tech has the disabled picture beside an enabled button.
    EXPECT_EQ(first.picture()->currentUrl(), "/assets/tech/tech1_disable.png");
    EXPECT_TRUE(first.buttonEnabled());
    auto& last = *s->cells()[5];
    EXPECT_EQ(last.childText("t2"), "Lv.2");
    EXPECT_EQ(last.picture()->currentUrl(), "/assets/tech/tech6.png");
    EXPECT_FALSE(last.buttonEnabled());
    // The press is made although the button is disabled: it must neither send a command nor open a
    // message.
    last.press();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(TechScreen, TheGatesAreJoinedBySemicolons) {
    const struct {
        const char* name;
        // techLevel is the level the tech has now. nowmapindex is the player's next campaign map,
        // so 1010103 means that this battle is still to be won and 1010104 that it is behind the
        // player.
        int tech, playerLevel, cityLevel, techLevel, nowmapindex;
        std::string message;
    } cases[] = {
        {"level too low", 4, 12, 1, 0, 0, "Requires level 15"},
        {"level and main city too low", 5, 12, 1, 0, 0, "Requires level 15;Main city level 2"},
        {"the battle not yet passed", 1, 10, 2, 1, 1010103, "a won campaign battle"},
        {"every gate passed", 1, 10, 2, 1, 1010104, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->setLevel(c.playerLevel);
        player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
        player->pveBattleStatus->nowmapindex = c.nowmapindex;
        // Each case needs exactly one main city, the one of its own level; a city left from the
        // case before could pass or fail the gate instead.
        player->buildings().clear();
        building("200001", c.cityLevel);
        const Tech* tech =
            GameObjectManager::getInstance().getTechById(RecordKey(std::to_string(c.tech)));
        ASSERT_TRUE(tech);
        // The gates are those of the level aimed at, hence the + 1: a tech at level 1 is asked
        // about level 2.
        EXPECT_EQ(TechPanel::gateMessages(*tech, c.techLevel + 1), c.message);
    }
    // A press with a message shows it and learns nothing.
    player->setLevel(12);
    auto s = TechPopup::open();
    // Cell 3 holds tech 4, which needs level 15 while the player has 12.
    s->cells()[3]->press();
    EXPECT_EQ(log, std::vector<std::string>{"confirm:Requires level 15"});
    EXPECT_TRUE(sent().empty());
}

TEST_F(TechScreen, LearningAndRaisingTakeCoinsReportAndSend) {
    player->setLevel(10);
    player->coin = 3000;
    player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
    // The second press aims at level 2 of tech 1, whose campaign gate fails at 1010103 and passes
    // from this map on.
    player->pveBattleStatus->nowmapindex = 1010104;
    building("200001", 2);
    auto s = TechPopup::open();
    auto& cell = *s->cells()[0];
    cell.press();
    // Level 1 costs 500, so 3000 falls to 2500; level 2 costs 1500 and leaves 1000 after the
    // second press.
    EXPECT_EQ(player->coin, 2500);
    ASSERT_TRUE(player->getTechById(1));
    EXPECT_EQ(player->getTechById(1)->level, 1);
    EXPECT_EQ(cell.childText("t2"), "Lv.1");
    EXPECT_EQ(cell.picture()->currentUrl(), "/assets/tech/tech1.png");
    cell.press();
    EXPECT_EQ(player->coin, 1000);
    EXPECT_EQ(player->getTechById(1)->level, 2);
    EXPECT_EQ(sent(), (std::vector<std::string>{"user/Tech", "user/Tech"}));
    EXPECT_EQ(proxy->command(0)->params()[0]["techid"].toInt32(), 1);
    // Both presses send the same command, so only the quest reports tell learning from raising.
    EXPECT_EQ(quests,
              (std::vector<std::string>{"SelectTech|1|1|report", "UpgradeTech|1|1|report"}));
    ASSERT_TRUE(cell.effect()) << "the art has the activation effect";
    EXPECT_TRUE(cell.effect()->visible()) << "the activation effect plays";
    runtime.advance(2100);
    frames(2);
    EXPECT_FALSE(cell.effect()->visible());
}

TEST_F(TechScreen, ShortCoinsOpenThePromptAndThePurchaseLearnsNothing) {
    player->setLevel(10);
    player->coin = 100;
    auto s = TechPopup::open();
    s->cells()[0]->press();
    ASSERT_EQ(shop.offers, 1);
    // Tech 1 costs 500 and the player has 100, so the offer is for the missing 400 and not for the
    // full price.
    EXPECT_EQ(shop.shortfalls[0], ResourceShortfall("coin", 400));
    // The screen may hand the shop no callback at all. If it does, the test pays up to the full
    // 500 and calls it, so a tech that stays unlearnt shows that the purchase does not repeat the
    // press.
    if (shop.done) {
        player->coin = 500;
        shop.done(0);
    }
    EXPECT_FALSE(player->getTechById(1));
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace dvk::test
