// The quest sidebar as a component (nothing in the program creates it): its
// slots and scroll buttons over five quests, completions, repeated and
// hidden quests, the accept dialog on the first click, and the arrows.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "Screenshot.h"
#include "game/quest/Quest.h"
#include "game/quest/QuestManagerEvent.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/quest/QuestsUI.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/LoadData.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// Runs the sidebar alone, with a fake icon loader, a dialog that only logs its calls and a virtual
// clock in place of real time. Quests enter through addNewQuestButton() and leave through events
// on the shared dispatcher, and the tests then read the slots, icons, arrows and scroll state. The
// quest data holds the special cases: quest 2 has "0" for its giver, quest 3 has "0" for its
// speech and quest 6 is marked as not visible. Layout is checked only after settle(), since moves
// and fades need time to finish.
constexpr const char* kQuests = R"(<quests>
 <quest id="1" name="q1" icon="a" visible="1" npcId="npc1" npcSpeech="hello"/>
 <quest id="2" name="q2" icon="b" visible="1" npcId="0" npcSpeech="hello"/>
 <quest id="3" name="q3" icon="c" visible="1" npcId="npc3" npcSpeech="0"/>
 <quest id="4" name="q4" icon="d" visible="1" npcId="npc4" npcSpeech="hi"/>
 <quest id="5" name="q5" icon="e" visible="1" npcId="npc5" npcSpeech="hi"/>
 <quest id="6" name="q6" icon="f" visible="0" npcId="npc6" npcSpeech="hi"/>
</quests>)";

// Quest icons: "a.png" is a 40 by 30 picture, any other fails.
class QuestIcons : public ITavroLoadService {
public:
    void initialize(std::shared_ptr<ITavroCacheManager>,
                    std::shared_ptr<ITavroBandwidthProfiler>) override {}
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
    ClassDefinition getDomainClassDefinition(const std::string&,
                                             const std::string&) const override {
        return {};
    }
    bool hasDomainClassDefinition(const std::string&, const std::string&) const override {
        return false;
    }
    bool hasClassDefinition(const std::string&) const override { return false; }
    void load(const LoadItemPtr& item) override {
        // Recorded before the outcome is known, so failed loads count as well.
        urls.push_back(item->url());
        if (item->url() == "/quests/a.png")
            item->setData(LoadData::ofBitmap(
                std::make_shared<Bitmap>(BitmapData::create(40, 30, 0xff20a040))));
    }
    void precache(const std::string&) override {}
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return nullptr; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override { return nullptr; }
    std::string toString() const override { return "QuestIcons"; }
    std::vector<std::string> urls;
};

// The runtime is declared first and so destroyed last, after the sidebar, the stage and the quests
// have gone. The icon loader also outlives the sidebar that loads through it.
class QuestsUITest : public ::testing::Test {
protected:
    QuestsUITest() {
        MapConfig::getInstance().populate({{"quest_url", "/quests/"}});
        // The load service is a shared pointer to a member of this fixture, so the destructor has
        // to clear it again.
        Image::setLoadService(&icons);
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        doc.load_string(kQuests);
        for (auto node : doc.child("quests").children("quest"))
            quests.push_back(std::make_unique<Quest>(node));
        QuestsUI::Dialog dialog;
        // The local dialog hides the member of the same name, so the log is reached through this.
        dialog.show = [this](Quest& q) { this->dialog.push_back("show " + q.id()); };
        dialog.hide = [this] { this->dialog.push_back("hide"); };
        ui = std::make_shared<QuestsUI>(questEvents, dialog);
        stage.addChild(ui);
    }
    // Arrows and buttons are taken down while the loader is still in place. The tweens and symbols
    // are global, so they are dropped here to keep them from reaching the next test.
    ~QuestsUITest() override {
        ui->hideAllArrow();
        for (const auto& b : ui->buttons()) b->dispose();
        Image::setLoadService(nullptr);
        Tween::killAll();
        SymbolRegistry::global().clear();
    }
    // Ids start at 1 and follow the order of the file: quest(3) is quests[2].
    Quest& quest(int id) { return *quests[static_cast<std::size_t>(id - 1)]; }
    void addFive() {
        for (int id = 1; id <= 5; ++id) ui->addNewQuestButton(quest(id));
        // The frame event is sent to the sidebar by hand, as no frame loop runs here.
        Event frame(display_event::ENTER_FRAME);
        ui->dispatchEvent(frame);
        settle();
    }
    // One jump of a second followed by a single tween update, not a run of frames. The fade test
    // calls it twice for each fade.
    void settle() {
        rt.advance(1000);
        TweenEngine::instance().update();
    }
    // Returns slot numbers, not positions in buttons(). The result can therefore stay the same
    // while different buttons are showing.
    std::vector<int> visibleSlots() {
        std::vector<int> out;
        for (const auto& b : ui->buttons())
            if (b->visible()) out.push_back(b->index());
        return out;
    }
    // Dispatches straight to the target without a hit test, so a covered or hidden object can be
    // clicked too.
    static void click(const DisplayObjectPtr& target) {
        MouseEvent e(MouseEvent::CLICK, {});
        target->dispatchEvent(e);
    }

    ScopedVirtualRuntime rt;
    QuestIcons icons;
    Stage stage{300, 500};
    pugi::xml_document doc;
    std::vector<std::unique_ptr<Quest>> quests;
    EventDispatcher questEvents;
    std::vector<std::string> dialog;
    std::shared_ptr<QuestsUI> ui;
};

TEST_F(QuestsUITest, FiveButtonsScrollWithTheirButtons) {
    addFive();
    ASSERT_EQ(ui->buttons().size(), 5u);
    EXPECT_EQ(visibleSlots(), (std::vector<int>{0, 1, 2, 3}));
    // Slots are 70 apart, so slot 3 sits at 3 * 70 = 210 and the down button below the fourth slot
    // at 280.
    EXPECT_DOUBLE_EQ(ui->buttons()[3]->y(), 210);
    ASSERT_TRUE(ui->upButton());
    ASSERT_TRUE(ui->downButton());
    EXPECT_DOUBLE_EQ(ui->downButton()->y(), 280);
    EXPECT_FALSE(ui->upButton()->mouseEnabled());
    EXPECT_TRUE(ui->downButton()->mouseEnabled());
    EXPECT_EQ(ui->upButton()->currentFrame(), 4);
    testing::ScreenshotOptions o;
    o.background = 0xff305070;
    o.width = 300;
    o.height = 500;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "quest/sidebar_five", o));

    click(ui->downButton());
    settle();
    // The position counts downwards from 0. Five buttons in four slots leave one step, 4 - 5 = -1,
    // as the lowest value.
    EXPECT_EQ(ui->scrollPosition(), -1);
    // The slots read 0 to 3 as before, but buttons 1 to 4 now fill them: the fifth has moved from
    // slot 4 to slot 3.
    EXPECT_EQ(visibleSlots(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(ui->buttons()[0]->visible());
    EXPECT_TRUE(ui->buttons()[4]->visible());
    EXPECT_TRUE(ui->upButton()->mouseEnabled());
    EXPECT_FALSE(ui->downButton()->mouseEnabled());
    click(ui->downButton());  // disabled: no further
    // Called directly as well, so the limit is shown to hold in the method itself and not just in
    // the button.
    ui->scrollDown();
    EXPECT_EQ(ui->scrollPosition(), -1);
    click(ui->upButton());
    settle();
    EXPECT_EQ(ui->scrollPosition(), 0);
    EXPECT_TRUE(ui->buttons()[0]->visible());
}

TEST_F(QuestsUITest, IconsLoadFromTheQuestUrlAndSitCentred) {
    addFive();
    ASSERT_EQ(icons.urls.size(), 5u);
    EXPECT_EQ(icons.urls[0], "/quests/a.png");
    EXPECT_EQ(icons.urls[4], "/quests/e.png");
    const auto& loaded = ui->buttons()[0]->icon();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->numChildren(), 1);
    // The 40 by 30 picture is centred in a box of 65: (65 - 40) / 2 = 12.5 across and (65 - 30) /
    // 2 = 17.5 down.
    EXPECT_DOUBLE_EQ(loaded->x(), 12.5);
    EXPECT_DOUBLE_EQ(loaded->y(), 17.5);
    EXPECT_EQ(ui->buttons()[1]->icon()->numChildren(), 0);  // failed: an empty box
}

TEST_F(QuestsUITest, ACompletionLeavesFourSlotsAndNoScrollButtons) {
    addFive();
    QuestManagerEvent done(QuestManagerEvent::QUEST_COMPLETED, &quest(2));
    questEvents.dispatchEvent(done);
    settle();
    ASSERT_EQ(ui->buttons().size(), 4u);
    EXPECT_EQ(visibleSlots(), (std::vector<int>{0, 1, 2, 3}));
    // Quest 3 moves up into the slot that quest 2 left.
    EXPECT_EQ(ui->buttons()[1]->id(), "3");
    EXPECT_FALSE(ui->upButton());
    EXPECT_FALSE(ui->downButton());
    // The four remaining quests fit the window, so the buttons are the only children left.
    EXPECT_EQ(ui->numChildren(), 4);
}

TEST_F(QuestsUITest, RepeatedAndHiddenQuests) {
    ui->addNewQuestButton(quest(1));
    ui->addNewQuestButton(quest(1));
    // A quest that is not visible gets no button; its id goes to completedQuests at once.
    ui->addNewQuestButton(quest(6));
    EXPECT_EQ(ui->buttons().size(), 1u);
    EXPECT_TRUE(ui->completedQuests.count("6"));
    // After a click the same quest may get a button again.
    click(ui->buttons()[0]);
    EXPECT_FALSE(ui->completedQuests.count("1"));
    ui->addNewQuestButton(quest(1));
    // The clicked button stays, so quest 1 now has two.
    EXPECT_EQ(ui->buttons().size(), 2u);
}

TEST_F(QuestsUITest, TheFirstClickOpensTheDialogOnlyForAGiverWithASpeech) {
    addFive();
    for (int i = 0; i < 3; ++i) click(ui->buttons()[static_cast<std::size_t>(i)]);
    click(ui->buttons()[0]);
    // Quest 1 has a giver and a speech and is shown. Quest 2 lacks the giver and quest 3 the
    // speech, so both hide the dialog. The second click on quest 1 hides it too, because IsSpeeked
    // is already set.
    EXPECT_EQ(dialog, (std::vector<std::string>{"show 1", "hide", "hide", "hide"}));
    EXPECT_TRUE(quest(1).IsSpeeked);
    EXPECT_FALSE(quest(2).IsSpeeked);
}

TEST_F(QuestsUITest, ArrowsPointAtButtonsInTheWindowAndAreReused) {
    // With no buttons there is nothing to point at, and the call leaves no arrow behind.
    ui->showTaskArrow("Look");
    EXPECT_TRUE(ui->questArrows.empty());
    addFive();
    ui->showTaskArrow("Look", "5");  // slot 4: outside the window
    EXPECT_TRUE(ui->questArrows.empty());
    ui->showTaskArrow("Here", "2");
    ASSERT_EQ(ui->questArrows.size(), 1u);
    auto arrow = ui->questArrows["2"];
    EXPECT_EQ(arrow->label()->text(), "Here");
    EXPECT_DOUBLE_EQ(arrow->rotation(), 90);
    // The arrow sits at the right edge of the 65 wide button, halfway down it: slot 1 starts at
    // 70, and 65 / 2 adds 32.5.
    EXPECT_DOUBLE_EQ(arrow->x(), 65);
    EXPECT_DOUBLE_EQ(arrow->y(), 70 + 32.5);
    EXPECT_EQ(ui->currentArrowTargetQuestButton, ui->buttons()[1].get());
    ui->showTaskArrow("Again", "2");
    EXPECT_EQ(ui->questArrows.size(), 1u);
    // A second call for the same quest keeps the arrow object and changes only its label.
    EXPECT_EQ(ui->questArrows["2"], arrow);
    EXPECT_EQ(arrow->label()->text(), "Again");
}

TEST_F(QuestsUITest, HoverGlowsAndShowsTheQuestsName) {
    AppConfig::text.populate("q1=Clear the field\n");
    addFive();
    auto& button = *ui->buttons()[0];
    MouseEvent over(MouseEvent::ROLL_OVER, {});
    button.dispatchEvent(over);
    // The glow is the single filter, and rolling out has to remove it again.
    EXPECT_EQ(button.filters().size(), 1u);
    EXPECT_EQ(HoverTooltip::getInstance().label().text(), "Clear the field");
    EXPECT_TRUE(HoverTooltip::getInstance().visible());
    MouseEvent out(MouseEvent::ROLL_OUT, {});
    button.dispatchEvent(out);
    EXPECT_TRUE(button.filters().empty());
    EXPECT_FALSE(HoverTooltip::getInstance().visible());
    AppConfig::text.populate("");
}

TEST_F(QuestsUITest, ShowFadesInAndHideEndsInvisible) {
    ui->show();
    EXPECT_TRUE(ui->visible());
    // show() makes the sidebar visible at once but fully transparent, and the fade brings it to 1.
    EXPECT_DOUBLE_EQ(ui->alpha(), 0);
    settle();
    settle();
    EXPECT_DOUBLE_EQ(ui->alpha(), 1);
    ui->hide();
    settle();
    settle();
    // hide() turns visibility off at the end of its fade, so this is read only after time has
    // passed.
    EXPECT_FALSE(ui->visible());
}

}  // namespace
}  // namespace dvk
