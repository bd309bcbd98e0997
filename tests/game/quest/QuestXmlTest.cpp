// The one-pass reader of the plain quest file: what it reads is what the
// general parser reads, quest by quest, and every text of another shape or
// with a fault is left to the general parser.
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "game/quest/Quest.h"
#include "game/quest/QuestFile.h"
#include "game/quest/QuestXml.h"

namespace dvk {
namespace {

// Every field the quests' readers fill, in one text.
std::string describe(const Quest& q) {
    // The bars keep empty fields apart, so a value that slips into its neighbour's place changes
    // the text. A field added to the readers must be added here too, or a difference in it goes
    // unseen.
    std::ostringstream out;
    out << q.id() << "|" << q.name() << "|" << q.icon() << "|" << q.visible() << "|"
        << q.npcAction() << "|" << q.npcSpeech() << "|" << q.tips() << "|" << q.requireLevel()
        << "|" << q.npcId() << "|" << q.needQuestId() << "|" << q.nextQuestId() << "|"
        << q.explain();
    for (const auto& t : q.tasks())
        out << "\n task " << t->id() << "|" << t->action() << "|" << t->itemId() << "|"
            << t->complete() << "|" << t->is_complete() << "|" << t->explain() << "|" << t->icon()
            << "|" << t->task_help_id() << "|" << t->itemType() << "|" << t->cash_cost() << "|"
            << t->time_limit() << "|" << t->time_cost() << "|" << t->time_plus() << "|" << t->qid();
    for (const auto& r : q.rewards())
        out << "\n reward " << r.type << "|" << r.id << "|" << r.count;
    // A quest without a chapter writes no line, which differs from a chapter whose fields are all
    // empty.
    if (const Chapter* c = q.chapter())
        out << "\n chapter " << c->title << "|" << c->icon << "|" << c->description;
    return out.str();
}

// The quests as each reader gives them; the one-pass reader must take the text.
void expectTheSameQuests(const std::string& text) {
    // The records are read together with the reader they came from, so it has to stay alive until
    // the quests are built.
    QuestXml plain;
    // A refusal ends the comparison here; otherwise a text that the one-pass reader does not take
    // could pass for an empty list.
    ASSERT_TRUE(plain.read(text));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
    std::vector<std::string> general, scanned;
    // Repeated ids are not merged at this level: both readers list quest "2" twice in the case
    // below, and readQuestFile does the replacing.
    for (pugi::xml_node q : doc.child("quests").children("quest"))
        general.push_back(describe(Quest(q)));
    for (const auto& q : plain.quests()) scanned.push_back(describe(Quest(plain, q)));
    // Compares number, order and content at once.
    EXPECT_EQ(scanned, general);
}

TEST(QuestXmlTest, ThePlainShapeReadsAsTheGeneralParserReadsIt) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/quest/quest.xml");
    std::stringstream sample;
    sample << in.rdbuf();
    // No expected values are written down, because the general parser is the measure. With its
    // default settings it turns tabs and line breaks in a value into spaces, a CR LF pair into
    // one, so "a\tb\nc\r\nd\re" reads "a b c d e". Character references must give the same bytes
    // too: &#65; is A and &#x42; is B. The long attribute names lie on both sides of sixteen
    // bytes, and name0123456789ab is exactly that long.
    const std::vector<Case> cases = {
        {"the shipped file", sample.str()},
        {"entities", R"(<quests><quest id="1" name="a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos;"
            tips="&#65;&#x42;&#xe9;&#x20AC;&#x1F600;"><task id="1" action="clean" explain="x&amp;y"/></quest></quests>)"},
        {"tabs and line breaks in values",
         "<quests><quest id=\"1\" name=\"a\tb\nc\r\nd\re\"/></quests>"},
        {"single quotes, spaces round the equals sign",
         "<quests><quest id = '7' name='it\"s'/></quests>"},
        {"a declaration, comments and white space",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- the quests -->\n<quests>\n"
         " <!-- one --><quest id=\"1\">\n  <!-- its task -->\n  <task id=\"1\" action=\"clean\" "
         "complete=\"3\"/>\n </quest>\n</quests>\n<!-- end -->\n"},
        {"children in any order, repeated and unknown",
         R"(<quests><quest id="2"><nextQuest id="5"/><reward type="Item" id="1" count="2"/>
            <chapter title="a"/><chapter title="b"/><needQuest id="1"/><needQuest id="9"/>
            <other x="1"/><task id="1" action="clean" qid="77" unknown="u"/></quest>
            <quest id="2" name="again"/></quests>)"},
        {"numbers short, long, signed, spaced, cut and junk",
         R"(<quests><quest id="1" requireLevel="-3"><task id="1" action="clean" complete="-12"
            task_help_id="1234567890" cash_cost=" 7 " time_limit="3.9" time_cost="junk"
            time_plus=""/><reward type="Item" id="99999999999" count="-0"/></quest></quests>)"},
        {"names of every name character, short and past sixteen bytes",
         R"(<quests><quest id="1" a.b-c:d_e0123456789="x" ABCDEFGHIJKLMNOPQRSTUVWXYZ_long="y"
            name0123456789ab="z" tips="t"><task id="1" action="clean" x-y.z:w_0123456789abcdef="1"/>
            </quest></quests>)"},
        {"an empty root", "<quests/>"},
        {"an empty quest list", "<quests></quests >"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, since the helper's own lines are the same for all of them.
        SCOPED_TRACE(c.what);
        expectTheSameQuests(c.text);
    }
}

TEST(QuestXmlTest, EveryOtherShapeOrFaultIsLeftToTheGeneralParser) {
    // Two kinds stand side by side: well-formed texts of a richer shape, such as CDATA, a document
    // type or another encoding, and broken ones. The reader need not tell them apart, as false
    // means no more than that the general parser decides. The limits are narrow: an unknown
    // element is refused among the quests but accepted inside a quest, and &nbsp; is refused
    // because XML itself defines just amp, lt, gt, quot and apos.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"another root", "<root><quest id=\"1\"/></root>"},
        {"another element among the quests", "<quests><quest id=\"1\"/><other/></quests>"},
        {"a child with children",
         "<quests><quest id=\"1\"><task id=\"1\"><a/></task></quest></quests>"},
        {"text", "<quests><quest id=\"1\">words</quest></quests>"},
        {"a CDATA section", "<quests><quest id=\"1\"><![CDATA[x]]></quest></quests>"},
        {"a document type", "<!DOCTYPE quests><quests/>"},
        {"a processing instruction", "<quests><?pi x?></quests>"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><quests/>"},
        {"an unknown entity", "<quests><quest id=\"1\" name=\"&nbsp;\"/></quests>"},
        {"a bare ampersand", "<quests><quest id=\"1\" name=\"a & b\"/></quests>"},
        {"a '<' in a value", "<quests><quest id=\"1\" name=\"a<b\"/></quests>"},
        {"an unquoted value", "<quests><quest id=1/></quests>"},
        {"a name with a character no name has", "<quests><quest id=\"1\" na@me=\"x\"/></quests>"},
        {"a name with a byte past ASCII",
         "<quests><quest id=\"1\" n\xC3\xA9"
         "e=\"x\"/></quests>"},
        {"a long name broken by a character no name has",
         "<quests><quest id=\"1\" abcdefghijklmnopqrstu%vwxyz=\"x\"/></quests>"},
        {"attributes without space", "<quests><quest id=\"1\"name=\"n\"/></quests>"},
        {"an unclosed quest", "<quests><quest id=\"1\"></quests>"},
        {"a mismatched end", "<quests><quest id=\"1\"></quests></quest>"},
        {"an unclosed root", "<quests><quest id=\"1\"/>"},
        {"something after the root", "<quests/><quests/>"},
        {"text after the root", "<quests/>\n words"},
        {"a text cut inside a tag", "<quests><quest id=\"1\" name"},
        {"a text cut inside a value", "<quests><quest id=\"1\" name=\"a>"},
        {"a text cut after a tag's name", "<quests><quest"},
        {"an unterminated comment", "<quests><!-- x </quests>"},
        {"two dashes in a comment", "<quests><!-- a -- b --></quests>"},
        {"no element at all", "not xml at all"},
        {"nothing", ""},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // A new reader for each text, so that nothing read from one case can affect the next.
        QuestXml plain;
        // The return value is all that is checked; what quests() holds after a refusal is not
        // promised here.
        EXPECT_FALSE(plain.read(text));
    }
}

// Shows the refusal from the caller's side: readQuestFile falls back by itself, and the caller
// gets the same kind of file from either way.
TEST(QuestXmlTest, TheFileOfAnotherShapeIsStillReadWhole) {
    // A quest holding text goes through the general parser, which keeps it.
    auto file = readQuestFile(
        "<quests><quest id=\"1\">note<task id=\"1\" action=\"clean\"/></quest>"
        "<quest id=\"2\"/></quests>",
        "mixed.xml");
    ASSERT_EQ(file->quests.size(), 2u);
    // The text "note" before the task must not cost the quest its task.
    EXPECT_EQ(file->quests[0].tasks().size(), 1u);
    EXPECT_TRUE(file->quests[0].element()) << "the general parser's quests keep their element";
    auto plain = readQuestFile("<quests><quest id=\"1\"/></quests>", "plain.xml");
    ASSERT_EQ(plain->quests.size(), 1u);
    // The one-pass reader builds no element tree, so code that asks a quest for its element must
    // be ready for an empty one. Here that also proves which of the two ways the text took.
    EXPECT_FALSE(plain->quests[0].element());
}

}  // namespace
}  // namespace dvk
