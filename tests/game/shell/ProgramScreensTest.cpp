// What the HUD's controls and the back key answer in the running program:
// each opens its screen, or a box naming the screen while it is not built;
// a click that cannot be paid says what is missing and how much; the exit
// prompt is asked once however often the back key is pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../../support/ProgramRoot.h"
#include "game/Game.h"
#include "game/control/cursor/CursorController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/quest/QuestManager.h"
#include "game/standins/StandInScreens.h"
#include "game/view/popup/CleanTimeQueuePopup.h"
#include "game/view/popup/NeedResourcePopup.h"
#include "game/view/popup/ShopPopup.h"
#include "game/util/AppConfig.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/ArenaPopup.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/EquipmentStrengthenPopup.h"
#include "game/view/popup/StoragePopup.h"
#include "game/view/popup/ExpansionPopup.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/popup/activity/DailyLoginReward.h"
#include "game/view/popup/QuestPopup.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "game/view/popup/battle/StartBattle.h"
#include "game/view/popup/pvemap/IslandUI.h"
#include "game/view/popup/pvemap/PVEWorldMapPopup.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// What is shown after the action: a box's text, "build shop" for the
// shop, the prompt's first resource and amount, or "nothing".
std::string answerTo(ProgramParts& parts, const std::function<void()>& act) {
    // A popup left open by an earlier step would otherwise be read as this action's answer.
    parts.services.popups().closeAll();
    act();
    // With nothing shown this pointer is null, and a dynamic_cast of null gives null, so control
    // falls through each cast below down to the quest check.
    const PopupPtr& shown = PopupManager::instance().currentPopup();
    if (auto* box = dynamic_cast<ConfirmPopup*>(shown.get())) return box->info();
    if (dynamic_cast<ShopPopup*>(shown.get())) return "build shop";
    // The text is built from the first need alone, so the list must not be empty. A need of 1000
    // coin reads "prompt for 1000 coin".
    if (auto* prompt = dynamic_cast<NeedResourcePopup*>(shown.get()))
        return "prompt for " + std::to_string(prompt->needs().front().num) + " " +
               prompt->needs().front().resource;
    if (dynamic_cast<CleanTimeQueuePopup*>(shown.get())) return "cooldown screen";
    if (dynamic_cast<zhenfaPopup*>(shown.get())) return "formation editor";
    if (dynamic_cast<ArenaPopup*>(shown.get())) return "arena";
    if (dynamic_cast<EquipmentPopup*>(shown.get())) return "equipment screen";
    if (dynamic_cast<StoragePopup*>(shown.get())) return "bag screen";
    if (dynamic_cast<EquipmentStrengthenPopup*>(shown.get())) return "strengthening screen";
    if (dynamic_cast<ExpansionPopup*>(shown.get())) return "expansion offer";
    if (dynamic_cast<TrainingPopup*>(shown.get())) return "training ground";
    if (dynamic_cast<DailyLoginReward*>(shown.get())) return "login gift";
    // This stands after all the casts because it matches whatever popup is left. A new screen
    // needs its own cast above it, or its case reads "another popup".
    if (shown) return "another popup";
    // The quest screen is held by the dialog manager and not found through currentPopup(). built()
    // comes first, so instance() is not called for a screen that has not been made. It is closed
    // before returning, so that a later call does not find it still held.
    if (QuestPopup::built() && DialogManager::getInstance().holds(&QuestPopup::instance())) {
        QuestPopup::instance().close();
        return "quest screen";
    }
    return "nothing";
}

// Dispatches straight to the control with a default point, so the result does not depend on where
// the control lies on the stage. A null control fails the assertion, which returns from this
// helper only: the calling test runs on.
void click(const DisplayObjectPtr& control) {
    ASSERT_TRUE(control);
    MouseEvent e(MouseEvent::CLICK, Point{});
    control->dispatchEvent(e);
}

TEST(ProgramScreens, EveryHudControlAndTheBackKeyGiveAVisibleAnswer) {
    fs::path root = test::freshProgramRoot("dvk-screens");
    // The checks sit in a callback that run() has to reach. Without this flag, a start-up that
    // never completed would leave them unrun and the test could still pass.
    bool reached = false;
    DvkProgram program;
    program.onStartupComplete = [&](ProgramParts& parts) {
        reached = true;
        GUI& hud = *parts.hud;
        Player* player = GameObjectManager::getInstance().activePlayer();
        ASSERT_TRUE(player);
        // Level 1 is what the quest below requires; the arena step raises the level to 6 later on.
        player->setLevel(1);
        // One quest of the HUD's NPC on offer, so that its screen has a tab.
        parts.quests.readQuests(
            R"(<quests><quest id="10002" npcId="npc2" requireLevel="1"><task id="1" )"
            R"(action="clean" complete="1"/></quest></quests>)",
            "screens.xml");
        // Started after its definitions are read and before the cases run, so the quest is there
        // when the quest icon is clicked.
        parts.quests.start();
        player->coin = 0;
        // The action is stored and not yet run, because answerTo must close the old popups before
        // it. The lambdas capture this callback's locals by reference, which is sound since the
        // table is used up before the callback returns.
        struct Case {
            const char* control;
            std::function<void()> act;
            std::string answer;
        };
        const Case cases[] = {
            {"bag", [&] { hud.onBagBtnClick(); }, "bag screen"},
            {"equipment", [&] { hud.onEquipmentBtnClick(); }, "equipment screen"},
            // The log-in brought time queue 1: the screen opens at once.
            {"strengthen", [&] { hud.onStrengthenBtnClick(); }, "strengthening screen"},
            {"formation", [&] { hud.onZhenFaBtnClick(); }, "formation editor"},
            {"quests", [&] { click(hud.questIcon()); }, "quest screen"},
            {"training", [&] { click(hud.trainIcon()); }, "training ground"},
            {"daily reward", [&] { click(hud.pointsBox()); }, "login gift"},
            {"build", [&] { hud.onBuildBtnClick(); }, "build shop"},
            {"coins", [&] { hud.onBuyCurrencyClick("coin"); }, "prompt for 1000 coin"},
            {"energy", [&] { hud.onBuyEnergyClick(); }, "prompt for 1 energy"},
            {"the campaign's cooldown",
             [&] { parts.guiScreens.openCleanTimeQueue(4, "cleantime", nullptr); },
             "cooldown screen"},
            {"a land cover",
             [&] {
                 parts.services.popups().showExpansionOffer(1, {8, 0}, nullptr);
             },
             "expansion offer"},
        };
        // The trace adds the control's name to a failure, and EXPECT lets the remaining cases run
        // after one has failed.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.control);
            EXPECT_EQ(answerTo(parts, c.act), c.answer);
        }
        // Without campaign progress the campaign button opens the overview.
        player->pveBattleStatus.reset();
        // Called for its closing and its action only. The overview has no text of its own in
        // answerTo and would come back as "another popup", so the type is checked here instead.
        answerTo(parts, [&] { hud.onPveBtnClick(); });
        EXPECT_TRUE(dynamic_cast<PVEWorldMapPopup*>(PopupManager::instance().currentPopup().get()));
        // The overview comes through the popup manager, while region maps are tracked by their own
        // manager; null here shows that no region was opened as well.
        EXPECT_EQ(PveMapPopupManager::getInstance().currentlyPopup(), nullptr);
        // On the first island it opens that island's region map, with the
        // HUD in its map state.
        player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
        player->pveBattleStatus->nowislandid = 2000001;
        player->pveBattleStatus->nowmapindex = 1010101;
        answerTo(parts, [&] { hud.onPveBtnClick(); });
        // This raw pointer is used until the return home, after the region has been hidden and
        // shown again, so the manager must keep a hidden region alive.
        PVEMapPopup* region = PveMapPopupManager::getInstance().currentlyPopup();
        EXPECT_TRUE(region);
        // A missing region skips just the map checks; the arena and back key steps below still
        // run.
        if (region) {
            EXPECT_TRUE(region->visible());
            EXPECT_EQ(hud.state(), GUI::SELECT_MAP);
            // The current island's click fills and queues the pre-battle box.
            for (const auto& [id, island] : region->islandDic()) {
                if (island->status() != IslandUI::CURRENT) continue;
                click(island->mc());
                EXPECT_TRUE(
                    dynamic_cast<StartBattle*>(PopupManager::instance().currentPopup().get()));
                // The pre-battle box goes before the regions are switched. The region map belongs
                // to the other manager and is still used below.
                parts.services.popups().closeAll();
            }
            // The HUD's buttons carry the neighbours' titles and switch
            // regions.
            if (region->pveWorldMap().id == 1) {
                // Gives "(none)" when the button is not a container or has no such text child, so
                // a missing label fails the comparison with readable text and no null is
                // dereferenced.
                auto label = [](const DisplayObjectPtr& b) {
                    auto box = std::dynamic_pointer_cast<DisplayContainer>(b);
                    auto t = box ? box->getChild<TextField>("ButtonText") : nullptr;
                    return t ? t->text() : std::string("(none)");
                };
                // Region 1 has no neighbour before it, so its previous button is hidden; it
                // appears once region 2 is open.
                EXPECT_FALSE(hud.prevBtn()->visible());
                EXPECT_TRUE(hud.nextBtn()->visible());
                EXPECT_EQ(label(hud.nextBtn()), AppConfig::text.getText("shamo"));
                hud.onNextMapClick();
                // Asked for again because the switch changes which region is current; the old
                // pointer still means region 1.
                PVEMapPopup* second = PveMapPopupManager::getInstance().currentlyPopup();
                ASSERT_TRUE(second);
                EXPECT_EQ(second->pveWorldMap().id, 2);
                EXPECT_TRUE(second->visible());
                EXPECT_FALSE(region->visible());
                EXPECT_TRUE(hud.prevBtn()->visible());
                // A button carries the title of the region it leads to: in region 2 the previous
                // button names region 1. The expected text is looked up by key, so the check does
                // not depend on its wording.
                EXPECT_EQ(label(hud.prevBtn()), AppConfig::text.getText("senlin"));
                hud.onPrevMapClick();
                // Going back must show the same object again, not a newly built map of region 1.
                EXPECT_EQ(PveMapPopupManager::getInstance().currentlyPopup(), region);
                EXPECT_TRUE(region->visible());
            }
            // Leaves the map state, so the arena and back key steps start from the HUD's default
            // state.
            hud.onReturnHomeClick();
            EXPECT_FALSE(region->visible());
            EXPECT_EQ(hud.state(), GUI::DEFAULT);
        }

        // From level 6 the arena button opens the arena, which asks the
        // program's gateway for the ladder.
        player->setLevel(6);
        EXPECT_EQ(answerTo(parts, [&] { hud.onPvpBtnClick(); }), "arena");

        // The back key: one prompt, however often it is pressed, until the
        // prompt is answered; then it asks again.
        parts.services.popups().closeAll();
        PopupManager& popups = PopupManager::instance();
        KeyboardEvent back(KeyboardEvent::KEY_DOWN, Game::BACK_KEY);
        parts.stage.dispatchEvent(back);
        parts.stage.dispatchEvent(back);
        // If each press queued its own prompt, the two presses would give 2.
        EXPECT_EQ(parts.services.popups().queuedCount(), 1u);
        auto* prompt = dynamic_cast<ConfirmPopup*>(popups.currentPopup().get());
        ASSERT_TRUE(prompt);
        // Cancelling answers the prompt, so the count falls from 1 to 0, and the third press below
        // can queue a new one.
        click(prompt->cancelButton());
        EXPECT_EQ(parts.services.popups().queuedCount(), 0u);
        parts.stage.dispatchEvent(back);
        EXPECT_EQ(parts.services.popups().queuedCount(), 1u);
        parts.services.popups().closeAll();
    };
    int status = program.run(DVK_EXE_PATH,
                             {"--headless", "--root", root.string(), "--settings",
                              (root / "assets/deploy/test.settings").string(), "--frames", "5"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(reached);
    // Reached even after a failed assertion above, because an ASSERT inside the callback leaves
    // the callback and not the test body.
    fs::remove_all(root);
}

// The cursors the map-object views ask for reach the cursor stack: the
// building hover cursors, the garbage hover's clear cursor, and the
// production choice the stack holds.
TEST(ProgramScreens, TheViewsCursorsReachTheCursorStack) {
    fs::path root = test::freshProgramRoot("dvk-cursors");
    bool reached = false;
    DvkProgram program;
    program.onStartupComplete = [&](ProgramParts&) {
        reached = true;
        CursorController& cursors = CursorController::instance();
        // The loop expects an empty stack after each removal, so a cursor left from the start-up
        // would fail it.
        cursors.removeAllCursors();
        BuildingViewLinks& b = BuildingViewLinks::getInstance();
        // The images are compared by pointer, so each getter must hand out the same shared object
        // whenever it is called.
        const std::pair<const char*, DisplayObjectPtr> hovers[] = {
            {"build", IconFactory::getBuildCursor()},
            {"harvestCoin", IconFactory::getHarvestCoinCursor()},
            {"harvestEssence", IconFactory::getHarvestEssenceCursor()},
        };
        for (const auto& [name, image] : hovers) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(b.pushCursor);
            // The returned id is the handle for taking this one cursor off again; an empty id
            // would mean there is nothing to remove it by.
            const std::string id = b.pushCursor(name);
            ASSERT_FALSE(id.empty());
            ASSERT_FALSE(cursors.stack().empty());
            EXPECT_EQ(cursors.stack().back().displayObj, image);
            b.removeCursor(id);
            EXPECT_TRUE(cursors.stack().empty());
        }
        ASSERT_TRUE(MapObjectViewLinks::getInstance().setClearCursor);
        MapObjectViewLinks::getInstance().setClearCursor();
        ASSERT_FALSE(cursors.stack().empty());
        EXPECT_EQ(cursors.stack().back().displayObj, IconFactory::getClearCursor());
        // This link gave back no id to remove its cursor by, so the whole stack is cleared, which
        // also sets up the empty case below.
        cursors.removeAllCursors();

        ASSERT_TRUE(b.produceChoice);
        // With no production cursor on the stack there is no choice to give.
        EXPECT_FALSE(b.produceChoice());
        // The cost comes first, then the product. The ids go in as numbers and come out as
        // strings: id 320001 becomes productId "320001", and map_item_id 220001 becomes itemid
        // "220001".
        cursors.setProduceCursor(Value::object({{"coin", -20}}),
                                 Value::object({{"id", 320001}, {"map_item_id", 220001}}), {});
        auto choice = b.produceChoice();
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->productId, "320001");
        EXPECT_EQ(choice->itemid, "220001");
        ASSERT_EQ(choice->cost.size(), 1u);
        // The cost keeps its sign on the way through: -20 coin goes in and -20 is read back, not
        // 20.
        EXPECT_EQ(choice->cost.entries()[0], (ResourceChange::Entry{"coin", -20}));
    };
    int status = program.run(DVK_EXE_PATH,
                             {"--headless", "--root", root.string(), "--settings",
                              (root / "assets/deploy/test.settings").string(), "--frames", "5"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(reached);
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
