// Reading the help file: the shipped file, later ids winning, empty helps,
// unknown attributes, a file that is not well-formed, and the step order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/control/help/HelpFileReader.h"
#include "game/control/help/HelpSequence.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// Reads the file's bytes unchanged. If the file cannot be opened the result is an empty string,
// and the tests then fail on the helps they miss.
std::string shippedText() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/help.xml", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One expected step together with the id of the help that holds it. A help with several steps has
// a row for each.
struct ShippedStep {
    std::int32_t help;
    std::int32_t step;
    const char* actionItem;
    const char* cursor;
    const char* enforcement;
    std::int32_t triggerQuest;
};

TEST(HelpFile, TheShippedFileHoldsTheTableAndKeepsTheSecondHelp105) {
    // Has to exist before the read, since the checks below look for messages logged while reading.
    log::Capture cap;
    UserHelpTable helps = readHelpFile(shippedText(), "/assets/help.xml");
    EXPECT_FALSE(cap.contains("Failed to apply")) << cap.text();
    EXPECT_FALSE(cap.contains("not well-formed")) << cap.text();
    const std::vector<ShippedStep> table = {
        {20001, 2000101, "ui_main_button_pve", "1_ui_main_button_pve", "1_ui_main_button_pve", 0},
        {20001, 2000102, "pveMap:senlin", "2_pveMap:senlin", "2_pveMap:se", 0},
        {20001, 2000103, "island:2000001", "2_island:2000001", "2_pveMap:se", 0},
        {101, 10101, "building:220001", "1_building:220001", "0", 0},
        {102, 10201, "garbage:600001", "1_garbage:600001", "0", 0},
        {103, 10301, "building:220007", "1_building:220007", "0", 0},
        {104, 10401, "ui_main_button_build", "1_ui_main_button_build", "0", 0},
        {104, 10402, "shopitem:230004", "1_shopitem:230004", "0", 0},
        {11005, 1100501, "ui_main_button_map", "1_ui_main_button_map", "0", 0},
        {1049, 104901, "inviteFriendBtn", "1_inviteFriendBtn", "0", 0},
        {105, 10501, "building:230004", "1_building:230004", "0", 0},
        {105, 10502, "ui_produce:920101", "1_ui_produce:920101", "1_ui_produce:920101", 0},
        {11010, 1101001, "HorseRaceIcon", "1_HorseRaceIcon", "0", 0},
        {10031, 1003101, "ui_main_button_pvp", "1_ui_main_button_pvp", "0", 0},
        {200001, 20000101, "ui_main_button_pve", "1_ui_main_button_pve", "0", 0},
    };
    // The loop over the rows finds missing or changed steps but not extra ones. The counts close
    // that gap: 15 rows spread over 11 helps, with 20001 holding three steps and 104 and 105 two
    // each.
    std::size_t steps = 0;
    for (const auto& [id, help] : helps) steps += help->steps.size();
    EXPECT_EQ(helps.size(), 11u);
    EXPECT_EQ(steps, table.size());
    for (const ShippedStep& row : table) {
        const UserHelp* help = helps.find(row.help);
        ASSERT_NE(help, nullptr) << row.help;
        EXPECT_EQ(help->id, row.help);
        EXPECT_FALSE(help->isTutorial);
        // Looked up within its own help, so a step filed under the wrong help fails here even
        // though the totals agree.
        const UserHelpStep* step = help->getStepById(row.step);
        ASSERT_NE(step, nullptr) << row.step;
        EXPECT_EQ(step->action_item, row.actionItem) << row.step;
        EXPECT_EQ(step->action_type, "onclick") << row.step;
        EXPECT_EQ(step->cursor, row.cursor) << row.step;
        EXPECT_EQ(step->enforcement, row.enforcement) << row.step;
        EXPECT_EQ(step->trigger_quest, row.triggerQuest) << row.step;
        // The "0" here is text written in the file. An attribute that is left out gives an empty
        // string instead.
        EXPECT_EQ(step->panel, "0") << row.step;
        EXPECT_EQ(step->map_display, "0") << row.step;
    }
}

TEST(HelpFile, LaterHelpsAndStepsWinAndEmptyHelpsAreKept) {
    // Help 7 appears twice, help 8 sits inside another element and help 9 has no steps. What
    // remains is 7, with the content of its second appearance, and 9.
    UserHelpTable helps = readHelpFile(
        R"(<root><help id="7"><step id="701" cursor="a"/><step id="701" cursor="b"/></help>)"
        R"(<other><help id="8"/></other><help id="9"/>)"
        R"(<help id="7"><step id="702"/></help></root>)",
        "t.xml");
    ASSERT_EQ(helps.size(), 2u);  // a help below another element is not read
    ASSERT_NE(helps.find(9), nullptr);
    EXPECT_TRUE(helps.find(9)->steps.empty());
    EXPECT_EQ(helpStart(helps, 9).step, nullptr);  // starting it ends at once
    const UserHelp* seven = helps.find(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->getStepById(701), nullptr);  // the whole first help is replaced
    EXPECT_NE(seven->getStepById(702), nullptr);

    // In the first text the help with the repeated step was replaced as a whole, so the rule for
    // steps needs a text of its own. Both steps have id 701 and the later cursor stays.
    UserHelpTable twice = readHelpFile(
        R"(<root><help id="7"><step id="701" cursor="a"/><step id="701" cursor="b"/></help></root>)",
        "t.xml");
    EXPECT_EQ(twice.find(7)->getStepById(701)->cursor, "b");
}

TEST(HelpFile, AnAttributeWithoutAFieldIsLoggedAndSkipped) {
    log::Capture cap;
    // The unknown attribute comes before the others, so the values checked below show that reading
    // goes on after it. The quest is written as text and arrives as a number.
    UserHelpTable helps = readHelpFile(
        R"(<root><help id="3"><step id="301" colour="red" cursor="0" trigger_quest="4"/></help></root>)",
        "t.xml");
    EXPECT_TRUE(cap.contains("Failed to apply property = colour on UserHelpStep")) << cap.text();
    const UserHelpStep* step = helps.find(3)->getStepById(301);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->cursor, "0");
    EXPECT_EQ(step->trigger_quest, 4);
    EXPECT_EQ(step->panel, "");  // absent: empty
}

TEST(HelpFile, AFileThatIsNotWellFormedIsLoggedAndWhatCameBeforeIsRead) {
    log::Capture cap;
    // The text breaks off inside the start tag of the second help's step. The first help was
    // closed before that point and must come through whole.
    UserHelpTable helps = readHelpFile(
        "<root>\n<help id=\"1\"><step id=\"101\"/></help>\n<help id=\"2\"><step id=\"201\"\n",
        "/assets/help.xml");
    EXPECT_TRUE(cap.contains("Help file /assets/help.xml is not well-formed")) << cap.text();
    // The message has to say where the text broke, so that whoever edits the help file can find
    // the place.
    EXPECT_TRUE(cap.contains("line ")) << cap.text();
    ASSERT_NE(helps.find(1), nullptr);
    EXPECT_NE(helps.find(1)->getStepById(101), nullptr);

    log::Capture empty;
    // An empty text gives an empty table and still leaves a message with the file's name.
    EXPECT_TRUE(readHelpFile("", "empty.xml").empty());
    EXPECT_TRUE(empty.contains("empty.xml"));
}

TEST(HelpFile, AHelpOfTheFileReplacesATutorialHelpOfTheDatabase) {
    UserHelpTable helps;
    auto tutorial = std::make_shared<UserHelp>();
    tutorial->id = 105;
    tutorial->isTutorial = true;
    // The tutorial goes in first under an id that the shipped file also uses. The file's helps are
    // added afterwards and replace the whole entry, including its tutorial mark.
    helps.put(105, tutorial);
    addHelpFile(helps, readHelpFile(shippedText(), "help.xml"));
    ASSERT_NE(helps.find(105), nullptr);
    EXPECT_FALSE(helps.find(105)->isTutorial);
    EXPECT_EQ(helps.find(105)->getStepById(10501)->action_item, "building:230004");
}

TEST(HelpSequence, StepsFollowByIdAndTutorialsGoOnWithTheNextHelp) {
    UserHelpTable helps = readHelpFile(shippedText(), "help.xml");
    EXPECT_EQ(helpStart(helps, 20001).step->id, 2000101);
    // The caller passes a step id alone, so the help that owns the step has to be found from it.
    // Step 2000102 follows 2000101 in the same help, while 2000103 is the last one there.
    EXPECT_EQ(helpStepAfter(helps, 2000101).step->id, 2000102);
    EXPECT_EQ(helpStepAfter(helps, 2000103).step, nullptr);  // a file help ends
    // Help 104 and 105 are neighbours, but file helps do not run on.
    EXPECT_EQ(helpStepAfter(helps, 10402).step, nullptr);

    // Two tutorial helps with neighbouring ids, like 104 and 105 above, so the tutorial mark is
    // what makes the difference. Each has one step, numbered 901 * 100 + 1 = 90101 and 902 * 100 +
    // 1 = 90201.
    for (std::int32_t id : {901, 902}) {
        auto help = std::make_shared<UserHelp>();
        help->id = id;
        help->isTutorial = true;
        UserHelpStep first;
        first.id = id * 100 + 1;
        help->pushStep(first);
        helps.put(id, help);
    }
    // Step 90101 is the only one of help 901, so the sequence moves to help 902. The result names
    // both the new help and its first step, because the help changes along with the step.
    HelpPosition next = helpStepAfter(helps, 90101);
    ASSERT_NE(next.step, nullptr);
    EXPECT_EQ(next.step->id, 90201);
    EXPECT_EQ(next.help->id, 902);
    EXPECT_EQ(helpStepAfter(helps, 90201).step, nullptr);  // no help 903
}

}  // namespace
}  // namespace dvk
