// A help step's targets, words, arrows and enforcement as their readers see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/control/help/HelpStepValues.h"

namespace dvk {
namespace {

// Passes raw step strings to the free functions that parse them and compares the resulting
// targets, words, arrows and enforcement flag. No controller, stage or service takes part: a test
// passes a name directly or fills a UserHelpStep by hand. The target names go through one table
// and one loop. The other tests rewrite fields of a single step between checks, so a later check
// also depends on the fields left from earlier ones.
struct TargetCase {
    const char* name;
    HelpTargetKind kind;
    const char* entityKind;
    const char* id;
    std::int32_t column;
    std::int32_t row;
};

// A colon alone does not settle the kind: "building:220001" is a map entity, "island:2000001" a
// listed item and "tile_3_4:ignored" a tile. Each row gives the whole result, so parts that a form
// does not use must come back empty or zero.
TEST(HelpStepValues, TargetsByTheirFirstMatchingForm) {
    const std::vector<TargetCase> cases = {
        {"ui_invadecontext:4711", HelpTargetKind::Invasion, "", "4711", 0, 0},
        {"tile_12_7", HelpTargetKind::Tile, "", "", 12, 7},
        {"tile_3_4:ignored", HelpTargetKind::Tile, "", "", 3, 4},
        {"building:220001", HelpTargetKind::MapEntity, "building", "220001", 0, 0},
        {"prop:240001", HelpTargetKind::MapEntity, "prop", "240001", 0, 0},
        {"garbage:600001", HelpTargetKind::MapEntity, "garbage", "600001", 0, 0},
        {"ui_setting_music", HelpTargetKind::SettingsItem, "", "", 0, 0},
        {"shopitem:230004", HelpTargetKind::ListedItem, "shopitem", "230004", 0, 0},
        {"ui_produce:920101", HelpTargetKind::ListedItem, "ui_produce", "920101", 0, 0},
        {"pveMap:senlin", HelpTargetKind::ListedItem, "pveMap", "senlin", 0, 0},
        {"island:2000001", HelpTargetKind::ListedItem, "island", "2000001", 0, 0},
        {"ui_main_button_pve", HelpTargetKind::HudElement, "", "", 0, 0},
        {"inviteFriendBtn", HelpTargetKind::HudElement, "", "", 0, 0},
        // "tile" anywhere makes a tile, before any later form
        {"ui_tiles_building:1", HelpTargetKind::Tile, "", "", 0, 0},
    };
    for (const TargetCase& c : cases) {
        HelpTarget t = parseHelpTarget(c.name);
        EXPECT_EQ(t.kind, c.kind) << c.name;
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.entityKind, c.entityKind) << c.name;
        EXPECT_EQ(t.id, c.id) << c.name;
        EXPECT_EQ(t.column, c.column) << c.name;
        EXPECT_EQ(t.row, c.row) << c.name;
    }
}

TEST(HelpStepValues, SeveralTargetsAndWordsPairUpByPosition) {
    UserHelpStep step;
    // Both fields are split at "&", and equal positions belong together: "showDialog" goes with
    // "ui_main_button_build", and "onclick" with "shopitem:230004".
    step.action_item = "ui_main_button_build&shopitem:230004";
    step.action_type = "showDialog&onclick";
    auto targets = helpStepTargets(step);
    auto words = helpStepWords(step);
    ASSERT_EQ(targets.size(), 2u);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(targets[1].kind, HelpTargetKind::ListedItem);
    EXPECT_EQ(helpInteractionOf(words[0]), HelpInteraction::StepAction);
    EXPECT_EQ(helpInteractionOf(words[1]), HelpInteraction::Click);
    EXPECT_EQ(helpInteractionOf("build"), HelpInteraction::Build);
    EXPECT_EQ(helpInteractionOf("place"), HelpInteraction::Place);
    EXPECT_EQ(helpInteractionOf("expansion"), HelpInteraction::Expansion);
    EXPECT_EQ(helpInteractionOf("pvemovemap2"), HelpInteraction::MoveMap);
    // The id -1 is a wildcard, so the step takes whichever item is chosen.
    step.action_item = "shopitem:-1";
    EXPECT_TRUE(helpStepAcceptsAnyItem(step));
}

TEST(HelpStepValues, ArrowsSplitAtTheFirstUnderscoreAndTheHotTargetComesLast) {
    UserHelpStep step;
    step.action_item = "pveMap:senlin";
    // The arrow's target is also the action item, yet the step gets one arrow for it, not two.
    step.cursor = "2_pveMap:senlin";
    auto arrows = helpStepArrows(step);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].kind, "2");
    EXPECT_EQ(arrows[0].target, "pveMap:senlin");
    EXPECT_EQ(hudArrowPlaceOf(arrows[0].kind), HudArrowPlace::LeftMiddle);

    step.action_item = "shopitem:230004";
    // Entries are split at "|", then kind from target at the first "_", which leaves the later
    // underscores of "ui_main_button_build" alone.
    step.cursor = "3_ui_main_button_build|1_shopitem:230004";
    arrows = helpStepArrows(step);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].kind, "3");
    EXPECT_EQ(arrows[0].target, "ui_main_button_build");
    EXPECT_EQ(hudArrowPlaceOf(arrows[0].kind), HudArrowPlace::BottomCentre);
    // the hot target takes the kind of the cursor's first character
    EXPECT_EQ(arrows[1].kind, "3");
    EXPECT_EQ(arrows[1].target, "shopitem:230004");
    EXPECT_EQ(hudArrowPlaceOf("1"), HudArrowPlace::TopCentre);
    // An unlisted kind falls back to the same place as "1".
    EXPECT_EQ(hudArrowPlaceOf("9"), HudArrowPlace::TopCentre);

    // "0" places none, even on an enforced step
    step.cursor = "0";
    // Enforcement may carry a target after its digit; the leading 1 still counts as on.
    step.enforcement = "1_shopitem:230004";
    EXPECT_TRUE(helpStepArrows(step).empty());
    EXPECT_TRUE(isHelpStepEnforced(step));
    step.enforcement = "0";
    EXPECT_FALSE(isHelpStepEnforced(step));
}

}  // namespace
}  // namespace dvk
