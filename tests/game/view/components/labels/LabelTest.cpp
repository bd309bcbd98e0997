// The icon-and-text labels: the icon before the text, HTML texts, colour
// and size changes, and the attack and defence variants over the art.
#include <gtest/gtest.h>

#include "game/services/GameServices.h"
#include "game/view/components/labels/AttackLabel.h"
#include "game/view/components/labels/DefenseLabel.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

// The symbol registry is global, so it is filled before each test and emptied afterwards;
// otherwise one test's art would reach the next. The members are built before SetUp runs and
// destroyed after TearDown.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json"); }
    void TearDown() override { SymbolRegistry::global().clear(); }

    ScopedVirtualRuntime runtime;
    GameServices context;
};

TEST_F(LabelTest, TheTextStandsRightOfTheIconAndKeepsItsLastValue) {
    auto icon = std::make_shared<Shape>();
    icon->graphics().beginFill(0xff0000);
    icon->graphics().drawRect(0, 0, 20, 10);
    // The icon is 20 wide and the spacing is 7, which puts the text at x 27. The markup stays in
    // htmlText while text() gives the bare characters.
    AbstractLabel label(icon, std::string("<b>12</b>"), 7);
    EXPECT_EQ(label.icon(), icon);
    EXPECT_EQ(label.label()->text(), "12");
    EXPECT_EQ(label.label()->htmlText(), "<b>12</b>");
    EXPECT_DOUBLE_EQ(label.label()->localToGlobal({0, 0}).x, 27) << "icon width plus spacing";
    EXPECT_EQ(label.label()->format().color, AbstractLabel::DEFAULT_COLOR);
    EXPECT_DOUBLE_EQ(label.label()->format().size, 14);
    EXPECT_FALSE(label.mouseEnabled());
    EXPECT_FALSE(label.mouseChildren());

    // An absent text means "no change", so a caller can't use nullopt to blank a label.
    label.setLabel(std::nullopt);
    EXPECT_EQ(label.label()->text(), "12") << "no text leaves the label";
    label.setLabel(std::string("30"));
    EXPECT_EQ(label.labelValue(), "30");
    label.setLabelColor(0x112233);
    label.setLabelSize(20);
    EXPECT_EQ(label.label()->format().color, 0x112233u);
    EXPECT_DOUBLE_EQ(label.label()->format().size, 20);
    EXPECT_EQ(label.label()->text(), "30");
}

TEST_F(LabelTest, AttackAndDefenceLabelsTakeTheirIconsFromTheArt) {
    AttackLabel attack(std::string("55"));
    DefenseLabel plain(std::string("40"));
    // The flag adds one filter to the text, and the colour given replaces the one the other two
    // labels share.
    DefenseLabel outlined(std::string("40"), true, 0x000000);
    for (const AbstractLabel* l :
         {static_cast<const AbstractLabel*>(&attack), static_cast<const AbstractLabel*>(&plain)}) {
        ASSERT_TRUE(l->icon());
        EXPECT_GT(l->icon()->width(), 0);
        EXPECT_EQ(l->label()->format().color, 4083279u);
    }
    EXPECT_TRUE(plain.label()->filters().empty());
    EXPECT_EQ(outlined.label()->filters().size(), 1u) << "the outline";
    EXPECT_EQ(outlined.label()->format().color, 0u);

    SymbolRegistry::global().clear();
    // Icons are looked up when a label is built, so the registry has to be cleared before this
    // line. A missing symbol leaves icon() null, which callers have to allow for.
    AttackLabel bare(std::string("9"));
    EXPECT_FALSE(bare.icon()) << "without the art the label shows its text alone";
    EXPECT_EQ(bare.label()->text(), "9");
}

}  // namespace
}  // namespace dvk::testing
