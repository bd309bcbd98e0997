// The NPC speech dialog: its pages, the text of each page, and the click
// after the last page, which moves a running help step on.
#include <gtest/gtest.h>

#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/NpcDialogPopup.h"
#include "runtime/Log.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// The step stays set after doNextStep(), so if the dialog asked twice it would be counted twice.
// The dialog itself has to remember that it has already moved on.
struct Help : IUserHelpService {
    std::optional<std::int32_t> step;
    int nextSteps = 0;
    std::optional<std::int32_t> currentStepId() const override { return step; }
    void doNextStep() override { ++nextSteps; }
};

TEST(NpcDialogPopupTest, ASpeechSplitsIntoPagesUnlessItBeginsWithAHash) {
    struct Case {
        const char* speech;
        std::vector<std::string> pages;
    };
    // A hash between parts starts a new page, and two in a row leave an empty page in between. A
    // leading hash turns splitting off: the whole speech, hashes included, is one page.
    const std::vector<Case> cases = {
        {"a:1", {"a:1"}},
        {"a:1#b:2", {"a:1", "b:2"}},
        {"#a:1#b:2", {"#a:1#b:2"}},
        {"a:1##b:1", {"a:1", "", "b:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speech);
        EXPECT_EQ(NpcDialogPopup::pagesOf(c.speech), c.pages);
    }
}

class NpcDialogClicks : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig::text.populate("first=Hello there\nsecond=Build a farm\n");
        services().setHelp(&help);
        log::Capture quiet;  // the art is not loaded: a plain field shows the speech
        dialog = Dialog::create<NpcDialogPopup>();
    }
    // The service points at a member of this fixture, so it is taken back before the fixture is
    // destroyed.
    void TearDown() override { services().setHelp(nullptr); }
    Help help;
    std::shared_ptr<NpcDialogPopup> dialog;
};

TEST_F(NpcDialogClicks, TwoClicksTurnThePageAndThenMoveTheStepOn) {
    help.step = 90101;
    // The part before the colon is the text key: first:1 shows the text stored under first, Hello
    // there.
    dialog->addContent("first:1#second:1");
    ASSERT_TRUE(dialog->speechField());
    EXPECT_EQ(dialog->speechField()->htmlText(), "Hello there");
    dialog->onStageClick();
    EXPECT_EQ(dialog->speechField()->htmlText(), "Build a farm");
    EXPECT_EQ(help.nextSteps, 0);
    dialog->onStageClick();
    EXPECT_EQ(help.nextSteps, 1) << "the click after the last page";
    EXPECT_EQ(dialog->speechField()->htmlText(), "Build a farm") << "the last page stays";
    dialog->onStageClick();
    EXPECT_EQ(help.nextSteps, 1) << "once";
}

TEST_F(NpcDialogClicks, WithoutARunningStepTheLastPageStays) {
    dialog->addContent("first:1");
    // No step is set here, so both clicks come after the last page and neither may call
    // doNextStep() nor change the text.
    dialog->onStageClick();
    dialog->onStageClick();
    EXPECT_EQ(help.nextSteps, 0);
    EXPECT_EQ(dialog->speechField()->htmlText(), "Hello there");
    EXPECT_EQ(dialog->mode(), "tutorial");
}

}  // namespace
}  // namespace dvk
