// The quest records as the quest file gives them: fields, tasks, rewards,
// chapter, completion, and a damaged file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/quest/QuestFile.h"
#include "game/quest/TaskActions.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

std::unique_ptr<QuestFile> read(const std::string& quests) {
    // Adds the root element, so the tests write bare quests; whatever follows the last quest still
    // lands inside the root.
    return readQuestFile("<quests>" + quests + "</quests>", "test.xml");
}

// The element holds more than the record keeps: an attribute no reader knows, a second chapter and
// a list of next quests. These must neither stop the reading nor spill into other fields.
TEST(QuestTest, TheElementFillsTheRecord) {
    auto file = read(R"(<quest id="10002" name="n" icon="i" visible="1" npcAction="0"
        npcSpeech="s" tips="t" requireLevel="3" npcId="npc2">
        <task id="1" action="AddBuilding" itemId="220001" complete="2" explain="e1" icon="ti"
              task_help_id="101" cash_cost="7" unknown="x"/>
        <task id="2" action="clean" complete="1" is_complete="5" explain="e2"/>
        <reward type="Item" id="100001" count="500"/><reward type="Prop" id="241005" count="1"/>
        <chapter title="c1" icon="ci" description="d1"/><chapter title="c2"/>
        <needQuest id="0"/><nextQuest id="10023,10024"/></quest>)");
    ASSERT_EQ(file->quests.size(), 1u);
    const Quest& q = file->quests[0];
    EXPECT_EQ(q.id(), "10002");
    EXPECT_EQ(q.name(), "n");
    EXPECT_TRUE(q.visible());
    EXPECT_EQ(q.npcAction(), "0");
    EXPECT_EQ(q.npcSpeech(), "s");
    EXPECT_EQ(q.tips(), "t");
    EXPECT_EQ(q.requireLevel(), 3);
    EXPECT_EQ(q.npcId(), "npc2");
    EXPECT_EQ(q.needQuestId(), "0");
    // The list stays one text, comma included; whoever needs the single ids must split it.
    EXPECT_EQ(q.nextQuestId(), "10023,10024");
    EXPECT_EQ(q.explain(), "e1") << "the first task's explain";
    ASSERT_EQ(q.tasks().size(), 2u);
    const ITask& t = *q.tasks()[0];
    EXPECT_EQ(t.action(), TaskActions::ADD_BUILDING);
    EXPECT_EQ(t.itemId(), "220001");
    EXPECT_EQ(t.complete(), 2);
    // The first task gives no is_complete, so its progress starts at 0 of 2.
    EXPECT_EQ(t.is_complete(), 0);
    EXPECT_EQ(t.task_help_id(), 101);
    EXPECT_EQ(t.cash_cost(), 7);
    // The element has no qid; the task gets it from the quest that holds it.
    EXPECT_EQ(t.qid(), "10002");
    // The pointer is that of the quest's own task, so it is good no longer than the quest is, and
    // an unknown id gives null.
    EXPECT_EQ(q.getTaskById("2"), q.tasks()[1].get());
    EXPECT_EQ(q.getTaskById("3"), nullptr);
    ASSERT_EQ(q.rewards().size(), 2u);
    EXPECT_EQ(q.rewards()[1].type, "Prop");
    EXPECT_EQ(q.rewards()[1].id, 241005);
    ASSERT_NE(q.chapter(), nullptr);
    EXPECT_EQ(q.chapter()->title, "c1") << "the first chapter only";
    EXPECT_EQ(q.chapter()->description, "d1");
}

// A quest is complete when no task is below its target. That makes a quest without tasks complete,
// as well as a target of 0, which 0 progress already meets; progress above the target, 3 of 2,
// counts as done.
TEST(QuestTest, CompletionFollowsTheTasks) {
    struct Case {
        const char* name;
        const char* tasks;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"no tasks", "", true},
        {"a target of 0", R"(<task id="1" action="clean" complete="0"/>)", true},
        {"progress beyond the target",
         R"(<task id="1" action="clean" complete="2" is_complete="3"/>)", true},
        {"one task open", R"(<task id="1" action="clean" complete="1" is_complete="1"/>
                              <task id="2" action="clean" complete="2" is_complete="1"/>)",
         false},
        {"a non-numeric target reads 0", R"(<task id="1" action="clean" complete="many"/>)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = read(std::string(R"(<quest id="1">)") + c.tasks + "</quest>");
        ASSERT_EQ(file->quests.size(), 1u);
        EXPECT_EQ(file->quests[0].isCompleted(), c.complete);
    }
    auto file =
        read(R"(<quest id="1"><task id="1" action="clean" complete="1" is_complete="1"/></quest>)");
    Quest& q = file->quests[0];
    EXPECT_TRUE(q.isCompleted());
    // The answer must come from the tasks as they stand at the moment of asking: 1 of 1 is
    // complete, and 0 of 1 right after is not.
    q.tasks()[0]->setIs_complete(0);
    EXPECT_FALSE(q.isCompleted()) << "lowered progress opens the quest again";
}

// Visibility takes the text "1" and no other word for yes. An absent need reads as "", not "0", so
// code that asks whether a quest has a need must allow for both.
TEST(QuestTest, OnlyOneIsVisibleAndAbsentAttributesAreEmpty) {
    auto file =
        read(R"(<quest id="1" visible="true"/><quest id="2" visible="yes"/><quest id="3"/>)");
    ASSERT_EQ(file->quests.size(), 3u);
    for (const Quest& q : file->quests) {
        EXPECT_FALSE(q.visible());
        EXPECT_EQ(q.requireLevel(), 0);
        EXPECT_EQ(q.needQuestId(), "");
        EXPECT_EQ(q.explain(), "");
        EXPECT_EQ(q.chapter(), nullptr);
    }
}

TEST(QuestTest, ADamagedFileKeepsWhatCameBeforeAndNamesTheFault) {
    // Set up before the reading, so that the messages of the parser and of the action check both
    // land in it.
    log::Capture lines;
    auto file = readQuestFile(R"(<quests><quest id="1"><task id="1" action="Nonsense"/></quest>
        <quest id="2"/><quest id="3">)",
                              "quest.xml");
    EXPECT_TRUE(lines.contains("Quest file quest.xml is not well-formed")) << lines.text();
    // The message gives the path of elements down to the attribute, so that the place can be found
    // in a large file.
    EXPECT_TRUE(lines.contains(
        "<quest id=\"1\"> <task id=\"1\"> attribute action \"Nonsense\" is no task action"))
        << lines.text();
    // Quest 3 is never closed. Whether it is kept is left open; the two whole quests before it
    // must be there.
    ASSERT_GE(file->quests.size(), 2u);
    EXPECT_EQ(file->quests[1].id(), "2");
    auto empty = readQuestFile("not xml at all", "x.xml");
    // Even text that is no XML gives a file object, with an empty list, so the result can be used
    // without a null check.
    EXPECT_TRUE(empty->quests.empty());
}

TEST(QuestTest, ALaterQuestOfAnIdReplacesTheEarlierInItsPlace) {
    // The plain shape goes through the one-pass reader, the text in the
    // second through the general parser; both keep the same quests.
    const std::string quests =
        R"(<quest id="1" name="first"><task id="1" action="clean"/></quest><quest id="2"/>
        <quest name="no id"/><quest id="1" name="again"><task id="1" action="clean"/>
        <task id="2" action="clean"/></quest><quest id="3"/>)";
    // The added "words" land just before the closing root tag, a text among the quests that the
    // one-pass reader refuses.
    for (const std::string& text : {quests, quests + "words"}) {
        SCOPED_TRACE(text.substr(text.size() - 10));
        log::Capture lines;
        auto file = read(text);
        EXPECT_TRUE(lines.contains("a <quest> element has no attribute id; it is skipped"))
            << lines.text();
        // Five elements leave three quests: the one without an id is skipped, and the second "1"
        // takes the first place, so the order is 1, 2, 3.
        ASSERT_EQ(file->quests.size(), 3u);
        EXPECT_EQ(file->quests[0].id(), "1");
        EXPECT_EQ(file->quests[0].name(), "again");
        // The tasks are replaced along with the quest: two from the later element, not three from
        // both.
        ASSERT_EQ(file->quests[0].tasks().size(), 2u);
        EXPECT_EQ(file->quests[0].tasks()[1]->qid(), "1");
        EXPECT_EQ(file->quests[1].id(), "2");
        EXPECT_EQ(file->quests[2].id(), "3");
    }
}

// The tasks of a file read after another have only their own attributes,
// and those read at the same time are apart.
TEST(QuestTest, TasksOfALaterFileKeepNothingOfAnEarlier) {
    // Every attribute gets a value that differs from its default, so anything left over would show
    // below.
    auto first = read(R"(<quest id="1"><task id="1" action="clean" itemId="9" complete="4"
        is_complete="2" explain="e" icon="i" task_help_id="5" itemType="t" cash_cost="7"
        time_limit="8" time_cost="9" time_plus="10" qid="77"/></quest>)");
    // Released before the second reading, so that tasks built in reused storage would betray old
    // values.
    first.reset();
    auto later = read(R"(<quest id="2"><task id="3" action="clean"/><task id="4"/></quest>)");
    ASSERT_EQ(later->quests.size(), 1u);
    const auto& tasks = later->quests[0].tasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_NE(tasks[0].get(), tasks[1].get());
    for (const auto& t : tasks) {
        EXPECT_EQ(t->itemId(), "");
        EXPECT_EQ(t->complete(), 0);
        EXPECT_EQ(t->is_complete(), 0);
        EXPECT_EQ(t->explain(), "");
        EXPECT_EQ(t->icon(), "");
        EXPECT_EQ(t->task_help_id(), 0);
        EXPECT_EQ(t->itemType(), "");
        EXPECT_EQ(t->cash_cost(), 0);
        EXPECT_EQ(t->time_limit(), 0);
        EXPECT_EQ(t->time_cost(), 0);
        EXPECT_EQ(t->time_plus(), 0);
        // The id of the quest that holds the task now, not the "77" or "1" of the earlier file.
        EXPECT_EQ(t->qid(), "2");
    }
    EXPECT_EQ(tasks[0]->id(), "3");
    EXPECT_EQ(tasks[0]->action(), "clean");
    EXPECT_EQ(tasks[1]->id(), "4");
    EXPECT_EQ(tasks[1]->action(), "");
}

TEST(QuestTest, TheVocabularyHasSixtySevenDistinctValues) {
    std::set<std::string> seen(TaskActions::ALL.begin(), TaskActions::ALL.end());
    // The set drops repeats, so two equal entries in the list would bring the count below 67.
    EXPECT_EQ(seen.size(), 67u);
    for (const char* a : TaskActions::ALL) EXPECT_TRUE(isTaskAction(a)) << a;
    for (const char* a : TaskActions::AUTOCOMPLETEACTIONS) EXPECT_TRUE(isTaskAction(a));
    // Wrong case, empty, cut short, one letter too long, and a whole action written twice: a match
    // on a prefix or without regard to case would let one of these through.
    for (const char* a : {"addbuilding", "", "clea", "cleanx", "AddBuildingAddBuilding"})
        EXPECT_FALSE(isTaskAction(a)) << "matched exactly: " << a;
}

TEST(QuestTest, TheShippedQuestFileReadsCleanly) {
    // Reads the real file from the source tree. If it cannot be opened the text is empty, and the
    // count of three quests below fails.
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/quest/quest.xml");
    std::stringstream text;
    text << in.rdbuf();
    log::Capture lines;
    auto file = readQuestFile(text.str(), "quest.xml");
    EXPECT_FALSE(lines.contains("Quest file")) << lines.text();
    ASSERT_EQ(file->quests.size(), 3u);
    EXPECT_EQ(file->quests[0].id(), "10002");
    EXPECT_EQ(file->quests[1].id(), "10020");
    EXPECT_EQ(file->quests[1].needQuestId(), "10002");
}

}  // namespace
}  // namespace dvk
