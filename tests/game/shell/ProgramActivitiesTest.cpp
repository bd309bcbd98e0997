// The activity entries in the running program: the start-up's sequencer
// lists nothing, so the HUD's race entry opens the race screen itself, after
// reading the race state; its art comes from the library "horse_race_1" at
// the gateway, a ticket is
// bought for 5 points, a race runs on the program's frame clock to the
// gateway's rank, and the result box (library "horse_race") closes back to
// a new choice. An activity screen whose library does not load closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../../support/ProgramRoot.h"
#include "ProgramSteps.h"
#include "Screenshot.h"
#include "game/activity/ActivityManager.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/activity/ActivityBasePopup.h"
#include "game/view/popup/horserace/HorseRacingPopup.h"
#include "game/view/popup/horserace/HorseRewardPopup.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// The top-most open popup, if it is a T.
template <class T>
std::shared_ptr<T> shown() {
    auto open = PopupManager::instance().activePopups();
    return open.empty() ? nullptr : std::dynamic_pointer_cast<T>(open.back());
}

// An activity screen whose library the gateway does not have.
class MissingLibraryPopup : public ActivityBasePopup {
    friend class Popup;

public:
    int constructed = 0;

protected:
    MissingLibraryPopup() : ActivityBasePopup(300, 200, "no_such_library", "dvk.gameUI.NoSuch") {}
    void construct() override { ++constructed; }
};

int tickets() {
    return GameObjectManager::getInstance().horseRaceInfo["horse_tickets"].toInt32();
}

TEST(ProgramActivities, TheHudsRaceEntryOpensTheRaceWithItsArtFromTheGateway) {
    fs::path root = test::freshProgramRoot("dvk-activities");
    DvkProgram program;
    test::ProgramSteps steps;
    ProgramParts* running = nullptr;
    std::shared_ptr<HorseRacingPopup> race;
    int pointsBefore = 0;
    std::shared_ptr<MissingLibraryPopup> missing;
    program.onStartupComplete = [&](ProgramParts& parts) {
        running = &parts;
        // The start-up started the sequencer with nothing listed.
        EXPECT_TRUE(ActivityManager::instance().entries().empty());
        EXPECT_FALSE(ActivityManager::instance().doAction(ActivityManager::HORSE_RACE));
        EXPECT_FALSE(SymbolRegistry::global().has(HorseRacingPopup::ART))
            << "the race's library is not part of the start-up's art";
        Player* player = GameObjectManager::getInstance().activePlayer();
        ASSERT_TRUE(player);
        player->loginday = 0;
        parts.services.popups().closeAll();
        // No race state was read yet: the entry asks for it, then opens.
        parts.hud->onHorseRaceClick();
        steps.then(
            [&] {
                race = shown<HorseRacingPopup>();
                return race && race->built();
            },
            [&] {
                EXPECT_TRUE(SymbolRegistry::global().has(HorseRacingPopup::ART));
                EXPECT_EQ(race->selectedHorse(), 3);
                EXPECT_EQ(race->countText(), "0");
                // The gateway's four reward rows fill the cells.
                EXPECT_EQ(race->shownRewardIds(),
                          GameObjectManager::getInstance().horseRaceInfo["reward_ids"].toString());
                EXPECT_EQ(
                    std::count(race->shownRewardIds().begin(), race->shownRewardIds().end(), ','),
                    3);
                pointsBefore = GameObjectManager::getInstance().activePlayer()->points;
                ASSERT_GE(pointsBefore, 5);
                // No ticket: the start button offers one for 5 points.
                race->onStart();
                auto ask = shown<ConfirmPopup>();
                ASSERT_TRUE(ask);
                ask->pressOk();
            });
        steps.then([&] { return tickets() == 1 && race->startButton()->mouseEnabled(); },
                   [&] {
                       EXPECT_EQ(race->countText(), "1");
                       EXPECT_EQ(GameObjectManager::getInstance().activePlayer()->points,
                                 pointsBefore - 5);
                       EXPECT_EQ(shown<HorseRacingPopup>(), race);
                       race->selectHorse(2);
                       race->onStart();
                       EXPECT_EQ(race->countText(), "0");
                       EXPECT_FALSE(race->startButton()->visible());
                   });
        // The gateway's first race of a player finishes at rank
        // gameuid mod 4 + 1.
        steps.then([&] { return race->racing(); },
                   [&] {
                       const Player* p = GameObjectManager::getInstance().activePlayer();
                       EXPECT_EQ(race->playerRank(), std::stoll(p->gameuid) % 4 + 1);
                   });
        steps.then(
            [&] {
                auto box = shown<HorseRewardPopup>();
                return !race->racing() && box && box->built();
            },
            [&] {
                auto box = shown<HorseRewardPopup>();
                EXPECT_EQ(box->rank(), race->playerRank());
                for (int n = 1; n <= 4; ++n)
                    EXPECT_FALSE(race->horseButton(n)->visible()) << "hidden until the box closes";
                running->stage.render();
                testing::ScreenshotOptions screen;
                screen.width = 1024;
                screen.height = 768;
                EXPECT_TRUE(testing::matchesScreenshot(running->stage, "program/horse_race_result",
                                                       screen));
                MouseEvent click(MouseEvent::CLICK, Point{});
                box->okButton()->dispatchEvent(click);
            });
        steps.then([&] { return race->startButton()->visible(); },
                   [&] {
                       EXPECT_EQ(race->selectedHorse(), 3);
                       EXPECT_EQ(shown<HorseRacingPopup>(), race);
                       // A library that does not load closes its screen.
                       missing = Popup::create<MissingLibraryPopup>();
                       PopupManager::instance().addPopup(missing, true, {},
                                                         PopupPriorities::IMMEDIATE);
                       EXPECT_TRUE(PopupManager::instance().holds(missing.get()));
                   });
        steps.then([&] { return !PopupManager::instance().holds(missing.get()); },
                   [&] {
                       EXPECT_FALSE(missing->built());
                       EXPECT_EQ(missing->constructed, 0);
                       EXPECT_EQ(shown<HorseRacingPopup>(), race) << "the race screen stays";
                       Runtime::loop().quit(DvkProgram::EXIT_OK);
                   });
        steps.start();
    };
    const int status = program.run(
        DVK_EXE_PATH, {"--headless", "--size", "1024x768", "--root", root.string(), "--settings",
                       (root / "assets/deploy/test.settings").string(), "--seconds", "120"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(steps.finished()) << "stopped before step " << steps.reached();
    race.reset();
    missing.reset();
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
