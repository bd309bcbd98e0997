// The training ground on a stage: the slot row's entries, the start gate,
// "break" and "finish" around the ready time, racing prices, the queue
// fetched before the status shows, slot purchases, a player without pets,
// and pictures of a training running and finished.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "EquipmentScreenStage.h"
#include "Screenshot.h"
#include "game/model/player/ModelClock.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/view/gui/shop/TrainingPanel.h"
#include "game/view/gui/shop/TrainingSlotPanel.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/popup/TrainingRules.h"

namespace dvk::test {
namespace {

using namespace trainingrules;

// Puts the training popup on the equipment stage. The helpers write pets, slots and the queue
// straight into the player, and the tests then call the popup's methods and check the cells, the
// texts and the commands in the proxy.
class TrainingScreen : public EquipmentScreenStage {
protected:
    void SetUp() override {
        EquipmentScreenStage::SetUp();
        AppConfig::text.populate(
            "trainingTitle=Training Ground\nselectedPet=Selected pet\ntraining_start=Train\n"
            "left_time=Time left:\ntraining_exp=Experience:\ntraining_stop=Stop\n"
            "training_finish=Finish\ntraining_racing=Rush\nneed_resource_buy=Rush price: {0}\n"
            "points= points\nmorecout={0} rushes left\nunlock=Unlock\n"
            "training_maxSlot=Every training slot is open.\ntimeHour=h\n");
        FormationScreenHost host;
        host.root = root.get();
        host.cursorLayer = cursorLayer.get();
        host.stageWidth = stage.stageWidth();
        host.publish = [this](const std::string& name, DisplayObjectPtr) {
            published.push_back(name);
        };
        TrainingPopup::setHost(host);
        // reserve1 of the player is the number of open slots, while reserve1 of a pet is its
        // duration row.
        player->reserve1 = 2;
        // A queue is there by default, because without one the popup asks the server for it and
        // holds the status back until the reply.
        withQueue(0);
    }
    // The sample data with TrainingSlot rows up to `slots`.
    void loadSlots(int slots) {
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
        std::stringstream all;
        all << in.rdbuf();
        std::string xml = all.str();
        // The new rows go in directly behind this text, so it must match the data file to the
        // letter. With `slots` 3 nothing is added; with 5, rows 4 and 5 are.
        const std::string anchor = "<TrainingSlot id=\"3\" cash_cost=\"50\"/>";
        const auto at = xml.find(anchor);
        ASSERT_NE(at, std::string::npos);
        std::string rows;
        for (int id = 4; id <= slots; ++id)
            rows += "\n  <TrainingSlot id=\"" + std::to_string(id) + "\" cash_cost=\"80\"/>";
        xml.insert(at + anchor.size(), rows);
        // The process id keeps test processes running side by side from sharing a file.
        const auto path = std::filesystem::temp_directory_path() /
                          ("dvk-training-db-" + std::to_string(::getpid()) + ".xml");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(path) << xml;
        auto r = GameObjectManager::getInstance().load(path.string());
        // Removed before the assertion, so a failed load leaves no file behind.
        std::filesystem::remove(path);
        ASSERT_TRUE(r.ok) << r.error;
    }
    void withQueue(int times) {
        // Drops the player's other queues too, so the training queue is the one entry.
        player->usertimequeue().clear();
        auto q = std::make_shared<PlayerTimeQueue>();
        q->typeId = PlayerTimeQueue::PET_TRAINING;
        q->times = times;
        player->usertimequeue().push_back(q);
    }
    PlayerPet& pet(std::size_t i) { return *player->pets()[i]; }
    // A training of duration row 1 (3600 s) that started `ago` seconds before now.
    void training(std::size_t i, double ago) {
        pet(i).pet_status = 1;
        pet(i).reserve1 = 1;
        // Whole seconds, rounded down, put the start at or before now - ago. With 3600 the ready
        // time is therefore already reached and never a fraction short.
        pet(i).training_time = std::floor(serverNowMs() / 1000) - ago;
    }
    std::vector<std::string> words() {
        std::vector<std::string> out;
        // An entry with a pet is shown by its item id, the others by their word, so a whole row
        // compares as one list.
        for (const auto& e : slotRow(*player)) out.push_back(e.pet ? e.pet->itemid() : e.word);
        return out;
    }
    TrainingPopup& openGround() {
        TrainingPopup::open();
        frames(2);
        return TrainingPopup::instance();
    }
    TrainingPanel* petCell(const std::string& id) {
        for (const auto& c : TrainingPopup::instance().petList()->panelItems)
            if (auto* cell = dynamic_cast<TrainingPanel*>(c.get()))
                if (cell->pet() && cell->pet()->itemid() == id) return cell;
        return nullptr;
    }
    TrainingSlotPanel* slotCell(std::size_t i) {
        const auto& cells = TrainingPopup::instance().slotList()->panelItems;
        // An index past the end gives nullptr instead of reading beyond the list.
        return i < cells.size() ? dynamic_cast<TrainingSlotPanel*>(cells[i].get()) : nullptr;
    }
    Value lastParams(const std::string& wire) {
        // Runs from the newest command back. The test comes before the decrement, so index 0 is
        // still visited and the unsigned counter does not wrap inside the loop.
        for (std::size_t i = proxy->sent.size(); i-- > 0;)
            if (proxy->command(i)->name() == wire) return proxy->command(i)->params()[0];
        return Value();
    }
    std::size_t sentCount(const std::string& wire) {
        std::size_t n = 0;
        for (const auto& name : proxy->names()) n += name == wire;
        return n;
    }
};

TEST_F(TrainingScreen, TheSlotRowFillsTrainingPetsFreeSlotsTheNextForSaleAndTheRest) {
    // Training pets fill the open slots first, then come free slots, one for sale and the locked
    // rest: 5 slots, 2 open and 1 training give a pet, one "unlocked", one "locked-first" and two
    // "locked". With 1 open and 2 training, the second pet gets no entry.
    struct Case {
        int slots, open, training;
        std::vector<std::string> row;
    } cases[] = {
        // A reload adds rows to those there are: the fewer slots first.
        {3, 0, 0, {"locked-first", "locked", "locked"}},
        {3, 1, 2, {"910101", "locked-first", "locked"}},
        {3, 3, 3, {"910101", "940101", "920101"}},
        {5, 2, 1, {"910101", "unlocked", "locked-first", "locked", "locked"}},
        {5, 5, 1, {"910101", "unlocked", "unlocked", "unlocked", "unlocked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots, " + std::to_string(c.open) + " open");
        loadSlots(c.slots);
        player->reserve1 = c.open;
        // The comparison yields 1 for the first `training` pets and 0 for the others, which also
        // resets what the case before left.
        for (std::size_t i = 0; i < 3; ++i) pet(i).pet_status = static_cast<int>(i) < c.training;
        EXPECT_EQ(slotCount(), c.slots);
        EXPECT_EQ(words(), c.row);
    }
}

TEST_F(TrainingScreen, BreakBeforeTheReadyTimeAndFinishFromIt) {
    // Duration row 1 lasts 3600 seconds. At 3599 the act is still "break", and at exactly 3600 it
    // is "finish" and racing is no longer offered.
    struct Case {
        double ago;
        const char* act;
        bool racing;
    } cases[] = {{0, "break", true},
                 {3599, "break", true},
                 {3600, "finish", false},
                 {7200, "finish", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        training(0, c.ago);
        EXPECT_EQ(stopAct(pet(0), serverNowMs()), c.act);
        auto& ground = openGround();
        ground.showTraining(player->pets()[0]);
        EXPECT_TRUE(ground.statusShown());
        EXPECT_FALSE(ground.durationsShown());
        EXPECT_EQ(ground.racingShown(), c.racing);
        if (!c.racing) { EXPECT_EQ(ground.text("t2", "TrainingStatus"), "00:00:00"); }
        ground.stopOrFinish();
        EXPECT_EQ(lastParams("pet/Training")["act"].toString(), c.act);
        // The reply makes the pet idle, and that is what brings the durations back in place of the
        // status.
        proxy->replyLast(Value::object({{"pet", Value::object({{"pet_status", 0}})}}));
        EXPECT_EQ(pet(0).pet_status, 0);
        EXPECT_TRUE(ground.durationsShown());
        // Closes the popup so that the next case opens it afresh with its own start time.
        PopupManager::instance().closeAll();
    }
}

TEST_F(TrainingScreen, TheCountdownReachesTheReadyTimeAndShowsTheFinishedState) {
    // Between one and two seconds remain, depending on the part of a second cut off in training().
    training(0, 3598);
    auto& ground = openGround();
    ground.showTraining(player->pets()[0]);
    EXPECT_TRUE(ground.racingShown());
    EXPECT_NE(ground.text("t2", "TrainingStatus"), "00:00:00");
    // 2.5 seconds pass the ready time whatever that part was.
    runtime.advance(2500);
    stage.tick();
    EXPECT_EQ(ground.text("t2", "TrainingStatus"), "00:00:00");
    EXPECT_FALSE(ground.racingShown());
}

TEST_F(TrainingScreen, APetAtThePlayersLevelNeitherStartsNorRaces) {
    // Pet and player are both at level 1: being equal is enough to refuse, the pet need not be
    // above.
    player->setLevel(1);
    pet(0).exp = 10;  // level 1
    auto& ground = openGround();
    ground.selectedPet = player->pets()[0];
    ground.showSelectTime(ground.selectedPet);
    EXPECT_FALSE(ground.startEnabled());
    // Called past the disabled button, so the method itself has to refuse and send nothing.
    ground.startTraining();
    EXPECT_EQ(sentCount("pet/Training"), 0u);
    // Racing needs a running training, so the pet is put into one before the same level check is
    // tried there.
    training(0, 0);
    ground.showTraining(ground.selectedPet);
    ground.racing();
    EXPECT_EQ(sentCount("pet/Training"), 0u);
}

TEST_F(TrainingScreen, StartingChargesTheDurationAndShowsTheStatus) {
    auto& ground = openGround();
    EXPECT_EQ(ground.selectedPet, player->pets()[0]);
    EXPECT_TRUE(ground.startEnabled());
    EXPECT_EQ(ground.text("t5", "trainingTime"), "0") << "row 1: neither points nor essence";
    EXPECT_EQ(ground.text("t6", "trainingTime"), "2") << "row 2: its essence, no points";
    EXPECT_EQ(ground.text("t7", "trainingTime"), "10");
    EXPECT_EQ(ground.text("t8", "trainingTime"), "25");
    EXPECT_EQ(ground.text("t4", "trainingTime"), "24h");
    // Row 2 costs 300 coin and 2 essence: 1000 becomes 700 and the 5 essence set below become 3.
    ground.chooseDuration(2);
    player->essence = 5;
    ground.startTraining();
    // The second call falls between the command and its reply and must neither send nor charge
    // again.
    ground.startTraining();
    EXPECT_EQ(sentCount("pet/Training"), 1u) << "one send until the reply";
    EXPECT_EQ(player->coin, 700);
    EXPECT_EQ(player->essence, 3);
    const Value p = lastParams("pet/Training");
    EXPECT_EQ(p["act"].toString(), "training");
    EXPECT_EQ(p["petid"].toString(), "910101");
    EXPECT_EQ(p["training_id"].toInt32(), 2);
    // The status panel is expected after this reply, which carries the pet's new status, start
    // time and duration row.
    proxy->replyLast(
        Value::object({{"pet", Value::object({{"pet_status", 1},
                                              {"training_time", std::floor(serverNowMs() / 1000)},
                                              {"reserve1", 2}})}}));
    EXPECT_EQ(pet(0).pet_status, 1);
    EXPECT_TRUE(ground.statusShown());
    EXPECT_EQ(words()[0], "910101");
    EXPECT_EQ(ground.text("t4", "TrainingStatus"), "Rush price: 0") << "times 0 costs nothing";
}

TEST_F(TrainingScreen, WithoutTheQueueTheStatusWaitsForItsReply) {
    // Takes away the queue that SetUp put in, so opening the ground has to fetch it.
    player->usertimequeue().clear();
    training(0, 10);
    player->setLevel(9);
    pet(0).exp = 35;  // racing level 2: racing_cash 2
    auto& ground = openGround();
    EXPECT_EQ(sentCount("CleanTimeQueueCommand"), 1u);
    EXPECT_EQ(lastParams("CleanTimeQueueCommand")["act"].toString(), "getqueue");
    EXPECT_FALSE(ground.statusShown()) << "F16: nothing read before the reply";
    proxy->replyLast(Value::object(
        {{"usertimequeueone",
          Value::object({{"typeid", 3}, {"times", 4}, {"activatetime", 0}, {"updatetime", 0}})}}));
    EXPECT_TRUE(ground.statusShown());
    // The price is the queue's times multiplied by the level's racing_cash, 4 * 2 = 8, and the
    // rush below takes it from 50 points.
    EXPECT_EQ(ground.text("t4", "TrainingStatus"), "Rush price: 8 points");
    ground.racing();
    EXPECT_EQ(lastParams("pet/Training")["act"].toString(), "racing");
    EXPECT_EQ(player->points, 42);
}

TEST_F(TrainingScreen, TheNextSlotIsBoughtForItsRowsPointsAndTheLastIsRefused) {
    // With no slot open the first cell is the one for sale. The cells behind it show a lock but no
    // button, so slots are bought in order.
    player->reserve1 = 0;
    auto& ground = openGround();
    frames(1);
    ASSERT_NE(slotCell(0), nullptr);
    EXPECT_TRUE(slotCell(0)->buttonShown());
    EXPECT_TRUE(slotCell(0)->lockShown());
    EXPECT_FALSE(slotCell(1)->buttonShown());
    EXPECT_TRUE(slotCell(1)->lockShown());
    slotCell(0)->buySlot();
    // The open count goes up with the purchase itself, before the server has answered.
    EXPECT_EQ(player->reserve1, 1);
    EXPECT_EQ(player->points, 50) << "slot row 1 costs 0";
    EXPECT_EQ(lastParams("pet/Training")["act"].toString(), "moreslot");
    proxy->replyLast(Value::object());
    frames(1);
    // The cell is looked up again after the frame and not kept in a variable, as the list may have
    // been filled anew.
    EXPECT_FALSE(slotCell(0)->lockShown()) << "now unlocked";
    EXPECT_TRUE(slotCell(1)->buttonShown());
    slotCell(1)->buySlot();
    // Slot row 2 costs 20 points, 50 - 20 = 30.
    EXPECT_EQ(player->points, 30);
    // All three rows now count as open, so the next purchase shows the message; the command count
    // below stays at the two real purchases.
    player->reserve1 = 3;
    slotCell(1)->buySlot();
    EXPECT_EQ(boxes.shown.back(), "Every training slot is open.");
    EXPECT_EQ(sentCount("pet/Training"), 2u);
    (void)ground;
}

TEST_F(TrainingScreen, APetNeitherIdleNorTrainingIsSelectedWithoutSwitchingPanels) {
    auto& ground = openGround();
    EXPECT_TRUE(ground.durationsShown());
    // Neither 0 (idle) nor 1 (training): the click must change the selection and leave the panel
    // that was showing.
    pet(1).pet_status = 2;
    petCell("940101")->click();
    EXPECT_EQ(ground.selectedPet, player->pets()[1]);
    EXPECT_TRUE(ground.durationsShown());
    EXPECT_FALSE(ground.statusShown());
}

TEST_F(TrainingScreen, WithoutPetsBothPanelsStayEmptyAndInert) {
    player->pets().clear();
    auto& ground = openGround();
    EXPECT_EQ(ground.selectedPet, nullptr);
    EXPECT_FALSE(ground.startEnabled());
    // Each of these three works on the selected pet and has to return quietly when there is none.
    ground.startTraining();
    ground.stopOrFinish();
    ground.racing();
    EXPECT_EQ(sentCount("pet/Training"), 0u);
    EXPECT_TRUE(ground.slotList()->data().empty());
    // Compared as a whole list in its order, which also proves that no name was published for a
    // pet.
    EXPECT_EQ(published, (std::vector<std::string>{"startTrainingBtn", "startTrainingRaceBtn",
                                                   "closeTrainingBtn"}));
}

TEST_F(TrainingScreen, TheTutorialPicksItsPetMovesOnAndCountsItsRushes) {
    ports.inHelpingForNewUser = [] { return true; };
    // Moves 910101 from the front to the end, index 2 of three, so picking the first pet would
    // choose the wrong one.
    std::rotate(player->pets().begin(), player->pets().begin() + 1, player->pets().end());
    training(2, 60);  // 910101, now last
    withQueue(1);
    auto& ground = openGround();
    frames(2);
    EXPECT_EQ(ground.selectedPet->itemid(), "910101") << "the tutorial's pet, not the first";
    EXPECT_TRUE(ground.statusShown());
    const int before = nextSteps;
    EXPECT_GE(before, 1) << "showing the screen moves the tutorial on";
    ground.racing();
    EXPECT_EQ(lastParams("pet/Training")["act"].toString(), "racing");
    // Experience 10 is racing level 1, below the player's 3, so the rush is counted but the
    // tutorial stays at its step.
    proxy->replyLast(Value::object({{"pet", Value::object({{"exp", 10}, {"pet_status", 1}})}}));
    EXPECT_EQ(ground.tst(), 5);
    EXPECT_EQ(nextSteps, before) << "racing level 1 is still below the player's 3";
    EXPECT_EQ(cursorLayer->numChildren(), 1) << "the rising count of rushes left";
    ground.racing();
    // Experience 60 is level 3, equal to the player's, which moves the tutorial on although the
    // count still stands at 4.
    proxy->replyLast(Value::object({{"pet", Value::object({{"exp", 60}, {"pet_status", 1}})}}));
    EXPECT_EQ(ground.tst(), 4);
    EXPECT_EQ(nextSteps, before + 1) << "racing level 3 reached the player's level";
    // Closing the screen is a tutorial step of its own, one more after the level was reached.
    ground.clickToClose();
    EXPECT_EQ(nextSteps, before + 2);
}

// Both pictures are taken with the same size and background, so they differ by the state of the
// training alone.
testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(TrainingScreen, PictureOfATrainingRunning) {
    // 600 of 3600 seconds have gone, so the picture shows the countdown and the racing part.
    training(0, 600);
    withQueue(3);
    auto& ground = openGround();
    frames(2);
    EXPECT_TRUE(ground.racingShown());
    EXPECT_TRUE(testing::matchesScreenshot(stage, "training/running", wholeStage()));
}

TEST_F(TrainingScreen, PictureOfATrainingFinished) {
    // 400 seconds past the ready time, far enough from the limit for the finished state to be
    // certain.
    training(0, 4000);
    auto& ground = openGround();
    frames(2);
    EXPECT_FALSE(ground.racingShown());
    EXPECT_TRUE(testing::matchesScreenshot(stage, "training/finished", wholeStage()));
}

}  // namespace
}  // namespace dvk::test
