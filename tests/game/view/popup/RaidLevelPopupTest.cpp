// The raid levels popup on a stage: the entries left by calendar date in
// the device's zone, the cooldown and its price brackets, Attack's order
// (the cooldown first, then more entries, then the battle), fight now and
// more entries with their refusals, the level locks, missing levels and
// the reward pictures.

#include "RaidStage.h"
#include "game/model/SpeedUp.h"
#include "game/view/popup/RaidLevelPanel.h"
#include "game/view/popup/RaidRules.h"

namespace dvk::test {
namespace {

constexpr double kNoon = 1768478400;  // 2026-01-15 12:00 UTC
constexpr double kHour = 3600;

// Adds to the raid stage some short ways to read the popup's art by child name and to build the
// record that the server would send.
class RaidLevelPopupTest : public RaidStage {
protected:
    static ClipPtr child(RaidLevelPopup& popup, const char* name) {
        return popup.art()->getChild<Clip>(name);
    }
    // A text field that is not there reads as a marker instead of being followed as a null
    // pointer, so a wrong name shows up as a failed comparison.
    static std::string field(RaidLevelPopup& popup, const char* name) {
        auto f = popup.art()->getChild<TextField>(name);
        return f ? f->text() : "<none>";
    }
    // The record of raid 1. The last entry is given in seconds, and 0 stands for never entered.
    static Value raidInfo(int allowed, int used, double last) {
        return Value::object({{"raid_id", 1},
                              {"allow_enter_count", allowed},
                              {"today_enter_count", used},
                              {"last_enter_time", last}});
    }
    // The record has to be in place before the popup opens, because the popup works out its count
    // and cooldown from it.
    RaidLevelPopup& openWith(int allowed, int used, double last) {
        record(allowed, used, last);
        return openLevels(*registry().raidMap().find(1));
    }
    // Answers the most recent request only, wrapped in the raidInfo key under which the popup
    // looks for the new record.
    void answerLast(const Value& info) { proxy->replyLast(Value::object({{"raidInfo", info}})); }
};

TEST_F(RaidLevelPopupTest, EntriesLeftCountOnlyOnTheLastEntrysCalendarDate) {
    struct Case {
        const char* label;
        const char* zone;
        // Both times are in seconds since 1970.
        double last, now;
        int used, left;
    } cases[] = {
        {"same day", "UTC", kNoon - kHour, kNoon, 1, 2},
        {"an earlier day", "UTC", kNoon - 86400, kNoon, 3, 3},
        {"the same day number a month earlier", "UTC", kNoon - 31 * 86400, kNoon, 3, 3},
        {"never", "UTC", 0, kNoon, 2, 3},
        {"more used than allowed", "UTC", kNoon - kHour, kNoon, 5, -2},
        // 21:00 and 01:00 the next day at UTC+9: the same UTC date.
        {"past midnight in the device's zone", "UTC-9", kNoon, kNoon + 4 * kHour, 1, 3},
        {"before midnight in the device's zone", "UTC-9", kNoon, kNoon + 2 * kHour, 1, 2},
    };
    for (const auto& c : cases) {
        // In a TZ value the sign is reversed: UTC-9 lies nine hours ahead of UTC, so noon UTC is
        // 21:00 there. Two hours later it is still the same day, four hours later the next one.
        setenv("TZ", c.zone, 1);
        // Makes the C library take up the changed variable before the dates are worked out.
        tzset();
        // The record is in seconds but the current time is passed in milliseconds. Used entries
        // count only on the same date: 3 - 1 = 2 and 3 - 5 = -2, while on any other date all 3 are
        // left.
        EXPECT_EQ(raidrules::entriesLeft(raidInfo(3, c.used, c.last), c.now * 1000), c.left)
            << c.label;
    }
    // Back to the stage's own zone before the popup is opened, and for the tests that come later.
    setenv("TZ", kZone, 1);
    tzset();
    // The popup shows the same count, negative too.
    RaidLevelPopup& popup = openWith(3, 5, nowSeconds());
    // The count is not held at zero, either in the text or in the value.
    EXPECT_EQ(field(popup, "countNum"), "-2");
    EXPECT_EQ(popup.leaveCount(), -2);
}

TEST_F(RaidLevelPopupTest, TheCooldownRunsBelowThreeHoursAfterTheLastEntry) {
    struct Case {
        const char* label;
        double ago;  // seconds since the last entry; < 0 for none
        bool running;
        const char* shown;
        int price;
    } cases[] = {
        {"no entry yet", -1, false, "00:00:00", 0},
        {"exactly three hours", 3 * kHour, false, "00:00:00", 0},
        {"100 s left", 3 * kHour - 100, true, "01:40", 1},
        {"1000 s left", 3 * kHour - 1000, true, "16:40", 3},
        {"two hours left", kHour, true, "02:00:00", 20},
    };
    for (const auto& c : cases) {
        const double now = nowSeconds();
        // A negative age is turned into a last entry of 0, the value for never entered.
        RaidLevelPopup& popup = openWith(3, 0, c.ago < 0 ? 0 : now - c.ago);
        EXPECT_EQ(popup.cooldownRunning(), c.running) << c.label;
        EXPECT_EQ(popup.progressTime().has_value(), c.running) << c.label;
        // The hours appear only while there are some: 100 s reads 01:40 and 7200 s reads 02:00:00.
        // Without a cooldown the text is 00:00:00 in full.
        EXPECT_EQ(field(popup, "timeNum"), c.shown) << c.label;
        // Fight now can be clicked only while there is a cooldown to end, whereas more entries can
        // be clicked in every case.
        EXPECT_EQ(child(popup, "FightNowBtn")->mouseEnabled(), c.running) << c.label;
        if (c.running) {
            // The price follows from the seconds left: 100 falls into the 300 s row, 1000 into the
            // 1800 s row and 7200 into the 86400 s row. It is left out when no cooldown runs.
            EXPECT_EQ(popup.price(), c.price) << c.label;
        }
        EXPECT_TRUE(child(popup, "MoreCountBtn")->mouseEnabled()) << c.label;
    }
}

// SpeedUp rows of the sample: 300 s for 1, 1800 s for 3, 3600 s for 5,
// 86400 s for 20; tried in ascending id.
TEST_F(RaidLevelPopupTest, TheCooldownPriceFollowsTheSpeedUpBrackets) {
    // A row covers waits up to and including its time, so 300 s costs 1 and 301 s already 3. A
    // wait longer than the last row, such as 200000 s, takes the price of that last row.
    struct Case {
        std::int64_t seconds;
        int price;
    } cases[] = {{0, 1},    {300, 1},   {301, 3},    {1800, 3},   {1801, 5},
                 {3600, 5}, {3601, 20}, {86400, 20}, {200000, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(RaidLevelPopup::getFinishByCash(c.seconds), c.price) << c.seconds;
}

// Without a row 1 the first row in id order prices short waits; without
// any row a cooldown costs nothing (each logged).
TEST_F(RaidLevelPopupTest, WithoutSpeedUpRowOneTheFirstRowInIdOrderPrices) {
    // Each row is id, seconds and price. The ids 2, 3 and 10 also tell number order from text
    // order: sorted as text, row 10 would come first and a wait of 0 would cost 9 instead of 2.
    const SpeedUp rows[] = {{2, 600, 2}, {3, 3600, 6}, {10, 7200, 9}};
    RecordIndex<SpeedUp> table;
    // The table is given the address of each row, so the loop must bind by reference and the array
    // must outlive the table.
    for (const SpeedUp& row : rows) table.put(row.id, &row);
    struct Case {
        std::int64_t seconds;
        int price;
    } cases[] = {{0, 2}, {600, 2}, {601, 6}, {3601, 9}, {100000, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(raidrules::finishByCash(c.seconds, table), c.price) << c.seconds;
    // With an empty table there is no row to fall back on, and the price is 0.
    EXPECT_EQ(raidrules::finishByCash(100, RecordIndex<SpeedUp>{}), 0);
}

TEST_F(RaidLevelPopupTest, AttackOffersTheCooldownThenMoreEntriesThenStartsTheBattle) {
    const double now = nowSeconds();
    // All 3 entries are used and the last was 60 s ago, so both obstacles stand in the way of the
    // battle at once. The 10740 s left fall into the 86400 s row, which gives the price of 20.
    RaidLevelPopup& popup = openWith(3, 3, now - 60);
    ASSERT_EQ(popup.panels().size(), 3u);
    const auto& open = *popup.panels()[0];
    ASSERT_FALSE(open.locked());
    const int price = popup.price();
    EXPECT_EQ(price, 20);

    // Attack sends nothing at first. It offers to end the cooldown, and the request goes out only
    // once that offer is confirmed.
    click(open.attackButton());
    ASSERT_EQ(confirms.confirms.size(), 1u);
    EXPECT_EQ(confirms.confirms.back(), "Fight now for 20?");
    confirms.confirm();
    // The points, 50 at the start, are taken on OK, before the server has answered.
    EXPECT_EQ(player->points, 30);
    ASSERT_EQ(proxy->names().back(), "FightByCash");
    EXPECT_EQ(lastParams()["act"].toString(), "fightnow");
    EXPECT_EQ(lastParams()["mod"].toString(), "raid");
    EXPECT_EQ(lastParams()["raid_id"].toInt32(), 1);
    // The reply puts the last entry exactly three hours back, the first moment at which no
    // cooldown runs.
    answerLast(raidInfo(3, 3, now - 3 * kHour));
    EXPECT_EQ(popup.raidInfo()["last_enter_time"].toNumber(), now - 3 * kHour);
    EXPECT_FALSE(popup.cooldownRunning());
    // One frame is run before the text and the button are read.
    frames(1);
    EXPECT_EQ(field(popup, "timeNum"), "00:00:00");
    EXPECT_FALSE(child(popup, "FightNowBtn")->mouseEnabled());
    // Ending the cooldown adds no entry, so the next Attack meets the second obstacle.
    EXPECT_EQ(popup.leaveCount(), 0);

    click(open.attackButton());
    ASSERT_EQ(confirms.confirms.size(), 2u);
    EXPECT_EQ(confirms.confirms.back(), "One more for 5?");
    confirms.confirm();
    EXPECT_EQ(player->points, 25);
    EXPECT_EQ(lastParams()["act"].toString(), "morecount");
    // One more allowed entry with 3 used leaves 4 - 3 = 1, and nothing now stands before the
    // battle.
    answerLast(raidInfo(4, 3, now - 3 * kHour));
    EXPECT_EQ(popup.leaveCount(), 1);
    EXPECT_EQ(field(popup, "countNum"), "1");
    EXPECT_EQ(popup.raidInfo()["allow_enter_count"].toInt32(), 4);

    // Remembered to show that starting the battle sends no further request from here.
    const std::size_t sent = proxy->sent.size();
    click(open.attackButton());
    frames(1);
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].raid, 1);
    EXPECT_EQ(battles[0].level, 1);
    EXPECT_EQ(proxy->sent.size(), sent);
    // The popup has closed itself, so the references to it and to its panels must not be used
    // beyond this point.
    EXPECT_EQ(shown<RaidLevelPopup>(), nullptr);
}

TEST_F(RaidLevelPopupTest, MoreEntriesMayBeBoughtWhileEntriesAreLeft) {
    // Four hours is past the cooldown, and the count of 3 - 1 = 2 shows that the entry still
    // belongs to today.
    RaidLevelPopup& popup = openWith(3, 1, nowSeconds() - 4 * kHour);
    EXPECT_EQ(popup.leaveCount(), 2);
    for (int i = 1; i <= 2; ++i) {
        click(child(popup, "MoreCountBtn"));
        confirms.confirm();
        // A reply without the record still adds the entry.
        proxy->replyLast(Value::object());
        EXPECT_EQ(popup.leaveCount(), 2 + i);
    }
    // The two bought entries were added to the popup's count, not to its record, because the
    // replies brought no new one.
    EXPECT_EQ(popup.raidInfo()["allow_enter_count"].toInt32(), 3);
    // Two purchases at 5 each, from 50.
    EXPECT_EQ(player->points, 40);
    // A reply after closing still changes the player's record.
    click(child(popup, "MoreCountBtn"));
    confirms.confirm();
    // Closed between the request and its reply, so the reply arrives when the popup is no longer
    // shown.
    popup.close();
    frames(1);
    EXPECT_EQ(shown<RaidLevelPopup>(), nullptr);
    answerLast(raidInfo(4, 1, nowSeconds() - 4 * kHour));
    // Read from the registry, since the popup has gone by now.
    EXPECT_EQ(registry().getRaidInfoById(1)["allow_enter_count"].toInt32(), 4);
}

TEST_F(RaidLevelPopupTest, RefusedOrUnpaidPurchasesKeepCountCooldownAndPoints) {
    const double now = nowSeconds();
    // No entries left and a running cooldown, so both buttons have something to sell, at 20 and at
    // 5.
    RaidLevelPopup& popup = openWith(3, 3, now - 60);
    struct Case {
        const char* label;
        const char* button;
        // 19 and 4 are one point short of the two prices.
        int points;
        bool sent;
    } cases[] = {
        {"fight now refused", "FightNowBtn", 50, true},
        {"more entries refused", "MoreCountBtn", 50, true},
        {"fight now unpaid", "FightNowBtn", 19, false},
        {"more entries unpaid", "MoreCountBtn", 4, false},
    };
    for (const auto& c : cases) {
        player->points = c.points;
        const std::size_t sent = proxy->sent.size();
        click(child(popup, c.button));
        // The offer is made even when the points do not suffice. They are checked only on OK,
        // which then sends nothing and shows a message.
        ASSERT_TRUE(confirms.confirm) << c.label;
        confirms.confirm();
        ASSERT_EQ(proxy->sent.size(), sent + (c.sent ? 1 : 0)) << c.label;
        if (c.sent)
            failLast();
        else
            EXPECT_EQ(confirms.shown.back(), "Not enough gems") << c.label;
        // For a refused purchase this means that the points taken on OK come back: 50 goes to 30
        // or 45 and returns to 50 with the failure.
        EXPECT_EQ(player->points, c.points) << c.label;
        EXPECT_TRUE(popup.cooldownRunning()) << c.label;
        EXPECT_EQ(popup.leaveCount(), 0) << c.label;
    }
}

TEST_F(RaidLevelPopupTest, TheConfirmKeepsItsPriceAndOkChargesTheCurrentOne) {
    // 301 s and a fraction left: 3 points; two seconds later the 300 s
    // bracket: 1 point.
    RaidLevelPopup& popup = openWith(3, 0, nowSeconds() - (3 * kHour - 302));
    EXPECT_EQ(popup.price(), 3);
    click(child(popup, "FightNowBtn"));
    EXPECT_EQ(confirms.confirms.back(), "Fight now for 3?");
    // 70 frames of 30 ms are 2.1 s, which brings the 302 s down to just under 300 and so into the
    // cheaper row.
    for (int i = 0; i < 70; ++i) frames(1);
    EXPECT_EQ(popup.price(), 1);
    confirms.confirm();
    // 50 - 1: the price is worked out again on OK, although the question still said 3.
    EXPECT_EQ(player->points, 49);
}

TEST_F(RaidLevelPopupTest, TheCountdownRewritesOncePerSecondAndStopsAtZero) {
    RaidLevelPopup& popup = openWith(3, 0, nowSeconds() - (3 * kHour - 5));
    // Opening the popup may already have written the text, so only the rewrites after this point
    // are counted.
    const int start = popup.timeRewrites();
    // 100 frames of 30 ms: three seconds, three or four new texts.
    frames(100);
    // Whether three seconds hold three or four changes of the shown second depends on the fraction
    // at which the popup was opened.
    EXPECT_GE(popup.timeRewrites() - start, 3);
    EXPECT_LE(popup.timeRewrites() - start, 4);
    // Six seconds in all, past the end of the five second cooldown.
    frames(100);
    EXPECT_EQ(field(popup, "timeNum"), "00:00:00");
    EXPECT_FALSE(popup.cooldownRunning());
    EXPECT_FALSE(child(popup, "FightNowBtn")->mouseEnabled());
    // Taken after the end, to show that further frames no longer touch the text.
    const int stopped = popup.timeRewrites();
    frames(20);
    EXPECT_EQ(popup.timeRewrites(), stopped);
}

TEST_F(RaidLevelPopupTest, LevelsOpenByUnlockListLevelOrNoLevelAndMissingOnesStayLocked) {
    // The sample levels open at 3, 5 and 7; the player is at level 3.
    struct Case {
        const char* label;
        std::string levels;
        std::vector<std::string> unlocked;
        int playerLevel;
        std::vector<std::string> lockTexts;  // "" open, "-" locked without a row
    } cases[] = {
        {"by level", "1,2,3", {}, 3, {"", "Requires level 5", "Requires level 7"}},
        {"the unlock list", "1,2,3", {"3"}, 3, {"", "Requires level 5", ""}},
        {"a higher player", "1,2,3", {}, 7, {"", "", ""}},
        {"a missing row and too few ids", "1,99", {}, 3, {"", "-", "-"}},
    };
    for (const auto& c : cases) {
        player->setLevel(c.playerLevel);
        // The list lives in the registry and would carry over from the case before, so it is
        // emptied before this case's ids are added.
        registry().unlockItemList = Value::array();
        for (const auto& id : c.unlocked) registry().updateUnlockItemList(Value(id));
        record(3, 0, 0);
        RaidLevelPopup& popup = openLevels(raidWith("100102:1", c.levels));
        // There are three panels however few ids the raid names. With 1,99 the second has no level
        // row and the third has no id, and both stay locked.
        ASSERT_EQ(popup.panels().size(), 3u) << c.label;
        for (std::size_t i = 0; i < 3; ++i) {
            const RaidLevelPanel& panel = *popup.panels()[i];
            const std::string& want = c.lockTexts[i];
            EXPECT_EQ(panel.locked(), !want.empty()) << c.label << " " << i;
            // The clip shows an open level on frame 1 and a locked one on frame 2.
            EXPECT_EQ(panel.clip()->currentFrame(), want.empty() ? 1 : 2) << c.label << " " << i;
            EXPECT_EQ(panel.attackButton()->mouseEnabled(), want.empty()) << c.label << " " << i;
            // A panel without a level row has no required level to show, so its text is not
            // checked, and neither is its picture below.
            if (!want.empty() && want != "-") {
                EXPECT_EQ(text(panel.clip(), "lockText"), want) << c.label << " " << i;
            }
            if (want != "-") {
                EXPECT_EQ(panel.picture()->currentUrl(),
                          "/assets/raid/raid_" + std::to_string(panel.levelId()) + ".png");
            }
        }
        // A locked level's Attack does nothing.
        popup.panels()[2]->onClick();
        // The handler was called directly, past the disabled button, so a locked level has to
        // refuse by itself. A battle may have started only where the third level is open.
        EXPECT_TRUE(battles.empty() || c.lockTexts[2].empty()) << c.label;
        battles.clear();
    }
}

TEST_F(RaidLevelPopupTest, RewardPicturesForItemsPetsAndSkillsOnly) {
    // Set before the popup opens, because the player's own ore decides the pictures in the second
    // case: with agate, item 100010 shows agate.png.
    player->selfore = "agate";
    struct Case {
        const char* label;
        std::string reward;
        std::vector<std::string> urls;
    } cases[] = {
        {"the sample raid",
         "Item:100001:500,Pet:981101:1,Skill:510001:1,Equipment:812001:1_2",
         {"/assets/gift/coin.png", "/assets/icon/pet/p981101.png", "/assets/skill/fireball.png"}},
        {"the ores by the player's own",
         "Item:100010:1,Item:100011:1,Item:100012:1",
         {"/assets/gift/agate.png", "/assets/gift/diamond.png", "/assets/gift/crystal.png"}},
        {"rows that do not exist",
         "Item:1:1,Pet:2:1,Skill:3:1,Item:100001:1",
         {"/assets/gift/coin.png"}},
    };
    for (const auto& c : cases) {
        record(3, 0, 0);
        RaidLevelPopup& popup = openLevels(raidWith("100102:1", "1,2,3", c.reward));
        // Rewards without a picture are left out rather than shown empty: the sample names four
        // but the equipment gives none, so three remain.
        ASSERT_EQ(popup.rewardPictures().size(), c.urls.size()) << c.label;
        for (std::size_t i = 0; i < c.urls.size(); ++i) {
            EXPECT_EQ(popup.rewardPictures()[i]->currentUrl(), c.urls[i]) << c.label;
            // The pictures fill the slots without gaps. In the last case the coin is fourth in the
            // list but the first with a row, so it lies in reward0.
            EXPECT_EQ(popup.rewardPictures()[i]->parent(),
                      child(popup, ("reward" + std::to_string(i)).c_str()).get())
                << c.label;
        }
    }
    EXPECT_EQ(openWith(3, 0, 0).guide()->currentUrl(), "/assets/npcs/Quest_npc1.png");
}

}  // namespace
}  // namespace dvk::test
