// The formation editor's own rules: it opens on the default formation,
// saves a changed placement once when it is left or closed, refuses to save
// an empty one, enables with the save first and the busy screen held to the
// last reply, upgrades a formation without a record, shows the percentage
// line, marks the formation to come and the default, and gives every pet
// back its idle status on the way out.

#include "FormationEditorStage.h"
#include "RealTutorial.h"
#include "game/view/popup/battle/StartBattlePopupInfoPopup.h"

namespace dvk::test {
namespace {

using FormationEditor = FormationEditorStage;

TEST_F(FormationEditor, OpensOnTheDefaultWithTheCheckMarkAndTheRegistryNames) {
    zhenfaPopup& e = open();
    EXPECT_EQ(e.tempMapid(), 1);
    EXPECT_FALSE(e.enableButton()->visible());
    EXPECT_EQ(PopupManager::instance().currentPopup().get(), &e);
    int checks = 0;
    for (int id = 1; id <= 4; ++id)
        if (zhenfaPanel* p = formationEntry(id)) checks += p->check() != nullptr;
    EXPECT_EQ(checks, 1);
    ASSERT_NE(formationEntry(1), nullptr);
    EXPECT_NE(formationEntry(1)->check(), nullptr);
    EXPECT_EQ(e.slectImage()->parent(), formationEntry(1)->hitArea().get());
    // Four formations fit one page: no page arrows.
    ASSERT_TRUE(e.formationList()->stepLeftButton());
    EXPECT_FALSE(e.formationList()->stepLeftButton()->visible());
    EXPECT_FALSE(e.formationList()->stepRightButton()->visible());
    for (const char* name : {"zhenfaUPradeBtn", "prePetCeil0", "prePetCeil8", "zhenfaCloseButon",
                             "pet_910101", "pet_950102"})
        EXPECT_NE(std::find(published.begin(), published.end(), name), published.end()) << name;
    // The HUD's entry is the editor's; the pre-battle one opens the
    // pre-battle popup over it, in mode 2.
    port.openDefaultFormation();
    ASSERT_TRUE(StartBattlePopupInfoPopup::hasInstance());
    EXPECT_EQ(StartBattlePopupInfoPopup::instance().mode(), 2);
    EXPECT_TRUE(StartBattlePopupInfoPopup::instance().page2()->visible());
}

TEST_F(FormationEditor, TheFormationListShowsTheOneToComeAndNothingAfterIt) {
    struct Case {
        int level;
        zhenfaPanel::Look looks[4];
    } cases[] = {
        {3,
         {zhenfaPanel::Look::Unlocked, zhenfaPanel::Look::Unlocked, zhenfaPanel::Look::ToCome,
          zhenfaPanel::Look::Empty}},
        {7,
         {zhenfaPanel::Look::Unlocked, zhenfaPanel::Look::Unlocked, zhenfaPanel::Look::Unlocked,
          zhenfaPanel::Look::Unlocked}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        player->setLevel(c.level);
        open();
        editor().formationList()->setData(editor().formationList()->data(), 0);
        const auto& cellsOfList = editor().formationList()->panelItems;
        for (int id = 1; id <= 4; ++id) {
            auto* p = dynamic_cast<zhenfaPanel*>(cellsOfList.at(id - 1).get());
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->look(), c.looks[id - 1]) << id;
        }
        PopupManager::instance().closeAll();
    }
    // A click on the one to come shows it.
    player->setLevel(3);
    open();
    auto* toCome = formationEntry(3);
    ASSERT_NE(toCome, nullptr);
    ASSERT_EQ(toCome->look(), zhenfaPanel::Look::ToCome);
    press(centre(*toCome->hitArea()));
    release(centre(*toCome->hitArea()));
    EXPECT_EQ(editor().tempMapid(), 3);
    EXPECT_EQ(editor().slectImage()->parent(), toCome->hitArea().get());
    EXPECT_TRUE(editor().enableButton()->visible());
    EXPECT_FALSE(editor().effectMet());
}

TEST_F(FormationEditor, SwitchingAfterAChangeSavesTheOneLeftOnce) {
    open();
    runtime.clock().advance(1000);
    drag(cellCentre(0), Point{10, 400});  // out, in the left third
    editor().changeZhenFa(2);
    EXPECT_EQ(acts(), std::vector<std::string>{"updatepetinfo 1 0,0,0,0,920101,0,0,0,0"});
    EXPECT_EQ(record(1), "0,0,0,0,920101,0,0,0,0");
    EXPECT_EQ(editor().tempMapid(), 2);
    EXPECT_EQ(cells(), "0,930102,0,0,0,0,0,0,0");
    proxy->replyLast(Value::object());
    // Closing and switching again sends nothing more: nothing changed.
    editor().close();
    editor().changeZhenFa(1);
    EXPECT_EQ(acts().size(), 1u);
}

TEST_F(FormationEditor, AnEmptiedPlacementIsRefusedAndDroppedWhenLeft) {
    open();
    runtime.clock().advance(1000);
    for (int cell : {0, 4}) {
        runtime.clock().advance(1000);
        press(cellCentre(cell));
        release(cellCentre(cell));
        runtime.clock().advance(100);
        press(cellCentre(cell));
        release(cellCentre(cell));
    }
    EXPECT_EQ(cells(), "0,0,0,0,0,0,0,0,0");
    editor().changeZhenFa(2);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Formation is empty"});
    EXPECT_TRUE(proxy->sent.empty());
    EXPECT_EQ(editor().tempMapid(), 2);
    editor().changeZhenFa(1);
    EXPECT_EQ(cells(), "910101,0,0,0,920101,0,0,0,0");
}

TEST_F(FormationEditor, ClosingSavesAChangeOnlyAndSetsEveryPetIdle) {
    open();
    editor().close();
    EXPECT_TRUE(proxy->sent.empty());
    for (const auto& p : player->pets()) EXPECT_EQ(p->status(), PlayerPet::STATUS_AVAILABLE);

    open();
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_IN_FORMATION);
    drag(centre(*listEntry("950102")->hitArea()), cellCentre(0));
    editor().close();
    EXPECT_EQ(acts(), std::vector<std::string>{"updatepetinfo 1 950102,0,0,0,920101,0,0,0,0"});
    EXPECT_EQ(PopupManager::instance().currentPopup(), nullptr);
    for (const auto& p : player->pets()) EXPECT_EQ(p->status(), PlayerPet::STATUS_AVAILABLE);
    // Loading while closed (the pre-battle box reads the troops) changes none.
    editor().changeZhenFa();
    EXPECT_EQ(cells(), "950102,0,0,0,920101,0,0,0,0");
    for (const auto& p : player->pets()) EXPECT_EQ(p->status(), PlayerPet::STATUS_AVAILABLE);
}

TEST_F(FormationEditor, EnablingAChangedFormationSavesFirstAndHoldsTheBusyScreen) {
    open();
    editor().changeZhenFa(2);
    ASSERT_TRUE(editor().enableButton()->visible());
    drag(centre(*listEntry("910101")->hitArea()), cellCentre(3));
    log.clear();
    editor().slectZhenfa();
    EXPECT_EQ(acts(), std::vector<std::string>{"updatepetinfo 2 0,930102,0,910101,0,0,0,0,0"});
    proxy->replyLast(Value::object());
    EXPECT_EQ(acts(), (std::vector<std::string>{"updatepetinfo 2 0,930102,0,910101,0,0,0,0,0",
                                                "enabled 2 0,930102,0,910101,0,0,0,0,0"}));
    // The busy screen went down with the first reply only to come up again
    // at once; the last reply takes it down.
    EXPECT_EQ(log, (std::vector<std::string>{"showLoading", "hideLoading", "showLoading"}));
    proxy->replyLast(Value::object());
    EXPECT_EQ(log.back(), "hideLoading");
    EXPECT_FALSE(editor().enableButton()->visible());
    int defaults = 0;
    for (std::size_t i = 0; i < player->zhenfa.size(); ++i)
        defaults += player->zhenfa[i]["status"].toInt32() == 1;
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid, 2);
    ASSERT_NE(formationEntry(2), nullptr);
    EXPECT_NE(formationEntry(2)->check(), nullptr);
    EXPECT_EQ(formationEntry(1)->check(), nullptr);
    EXPECT_NE(std::find(quests.begin(), quests.end(), "QiYongXingZhengXing||1|report"),
              quests.end());
}

TEST_F(FormationEditor, UpgradingAFormationWithoutARecordAddsOneAtTheNewLevel) {
    player->setLevel(7);
    player->points = 50;
    player->coin = 5000;
    open();
    editor().changeZhenFa(4);
    ASSERT_FALSE(editor().hasRecord());
    EXPECT_EQ(editor().info()->getChild<TextField>("info2")->text(), "(1 level)");
    EXPECT_EQ(editor().info()->getChild<TextField>("cost")->text(), "x5 gems, 500 coins");
    editor().upGrade();
    EXPECT_EQ(acts(), std::vector<std::string>{"upgrade 4"});
    const PlayerZhenFa r = PlayerZhenFa::of(player->zhenfa, 4);
    EXPECT_TRUE(PlayerZhenFa::indexIn(player->zhenfa, 4).has_value());
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(player->points, 45);
    EXPECT_EQ(player->coin, 4500);
    EXPECT_EQ(editor().info()->getChild<TextField>("info2")->text(), "(2 level)");
    // Formation 4 heals 3 % a level: at level 3 the line reads 9 %.
    proxy->replyLast(Value::object());
    editor().upGrade();
    proxy->replyLast(Value::object());
    EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 4).level, 3);
    EXPECT_EQ(editor().info()->getChild<TextField>("info3")->text(), "Healing +9%");
    // Too few points: nothing changes.
    player->points = 3;
    editor().upGrade();
    EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 4).level, 3);
    EXPECT_EQ(player->points, 3);
    EXPECT_EQ(acts().size(), 2u);
    // At the highest level the button is darkened and does nothing.
    player->points = 50;
    player->coin = 5000;
    editor().upGrade();
    proxy->replyLast(Value::object());
    EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 4).level, 4);
    EXPECT_FALSE(editor().canUpgrade());
    EXPECT_EQ(editor().info()->getChild<TextField>("cost")->text(), "x20 gems, 4000 coins");
    player->points = 500;
    player->coin = 50000;
    editor().upGrade();
    EXPECT_EQ(acts().size(), 3u);
    EXPECT_EQ(player->points, 500);
}

TEST_F(FormationEditor, ARefusedChangeShowsWhatWasGivenBack) {
    player->points = 50;
    player->coin = 5000;
    open();
    const auto refuse = [this] {
        Value entry = Value::object({{"commandName", "battle/UpdateZhenFa"},
                                     {"status", 0},
                                     {"errorCode", 201},
                                     {"errorMsg", "Not enough"}});
        proxy->replyEntries(proxy->sent.size() - 1, Value::array({entry}));
    };
    editor().upGrade();
    EXPECT_EQ(editor().shownRecord().level, 2);
    refuse();
    EXPECT_EQ(editor().shownRecord().level, 1);
    EXPECT_EQ(editor().info()->getChild<TextField>("info2")->text(), "(1 level)");
    EXPECT_EQ(player->points, 50);
    // A refused save shows the placement as it was stored.
    drag(centre(*listEntry("930102")->hitArea()), cellCentre(0));
    editor().changeZhenFa(1);
    EXPECT_EQ(cells(), "930102,0,0,0,920101,0,0,0,0");
    refuse();
    EXPECT_EQ(cells(), "910101,0,0,0,920101,0,0,0,0");
    EXPECT_EQ(record(1), "910101,0,0,0,920101,0,0,0,0");
}

// The new-player tutorial's hooks: coming up goes to the next step; while
// the drag demonstration runs the screen neither closes nor upgrades, and
// the first placement ends the demonstration and goes on.
TEST_F(FormationEditor, TheTutorialGoesOnAtTheHooksAndHoldsTheScreenDuringItsDrag) {
    struct Tutorial : IUserHelpService {
        bool inHelpingForNewUser() const override { return true; }
        void doNextStep() override { ++steps; }
        std::int32_t helpState() const override { return state; }
        void setHelpState(std::int32_t s) override { state = s; }
        std::int32_t state = 1;
        int steps = 0;
    } tutorial;
    context.setHelp(&tutorial);
    player->points = 50;
    open();
    EXPECT_EQ(tutorial.steps, 1);
    editor().close();
    editor().upGrade();
    EXPECT_EQ(PopupManager::instance().currentPopup().get(), &editor());
    EXPECT_TRUE(proxy->sent.empty());
    EXPECT_EQ(tutorial.steps, 1);
    drag(centre(*listEntry("930102")->hitArea()), cellCentre(0));
    EXPECT_EQ(tutorial.state, 0);
    EXPECT_EQ(tutorial.steps, 2);
    editor().close();
    EXPECT_EQ(tutorial.steps, 3);
    EXPECT_EQ(PopupManager::instance().currentPopup(), nullptr);
    EXPECT_EQ(acts(), std::vector<std::string>{"updatepetinfo 1 930102,0,0,0,920101,0,0,0,0"});
    context.setHelp(nullptr);
}

// The same hooks with the real step engine leading a new player: each hook
// moves the running step on by one, and the demonstration's state is the
// engine's.
TEST_F(FormationEditor, TheNewPlayersStepsMoveOnThroughTheRealStepEngine) {
    testing::RealTutorial tutorial({{90101, "onclick", "ui_main_button_map"},
                                    {90102, "onclick", "zhenfa"},
                                    {90103, "onclick", "zhenfa"},
                                    {90104, "onclick", "zhenfa"},
                                    {90105, "onclick", "ui_main_button_build"}});
    tutorial.startNewPlayer();
    player->points = 50;
    open();
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90102)) << "coming on screen";
    tutorial.engine.setHelpState(1);  // the drag demonstration waits
    editor().close();
    editor().upGrade();
    EXPECT_EQ(PopupManager::instance().currentPopup().get(), &editor());
    // Only the tutorial's own saves went out (they carry no formation act).
    for (const std::string& act : acts()) EXPECT_EQ(act, "undefined undefined");
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90102));
    drag(centre(*listEntry("930102")->hitArea()), cellCentre(0));
    EXPECT_EQ(tutorial.engine.helpState(), 0);
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90103)) << "the first placement";
    editor().close();
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90104)) << "closing";
    EXPECT_EQ(PopupManager::instance().currentPopup(), nullptr);
    // Outside the tutorial the screen moves no step.
    tutorial.reset();
    tutorial.at(90101);
    open();
    editor().close();
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90101));
}

}  // namespace
}  // namespace dvk::test
