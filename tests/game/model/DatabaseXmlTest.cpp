// The one-pass reader of database text: the same rows and attribute texts as
// the general parser's document for the sample database and a larger file
// made from it, and a clean refusal, with the place, of text that is not
// well-formed.
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/model/DatabaseFill.h"
#include "game/model/DatabaseXml.h"
#include "game/model/GameDatabase.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// Runs the same texts through the one-pass DatabaseXml reader and through the general parser, and
// compares what comes out. At row level both feed a RowsSeen sink, whose SeenRow copies are
// compared; at table level two GameDatabase objects are loaded and reduced to strings by
// tableSummary. The texts are the sample file, read as raw bytes, and a larger one built from it.
// The later tests use short inline texts for decoding, repeat flags, fallback and refusals.
std::string sampleText() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sample's groups ten times over, each copy with its own ids, and values
// that need decoding: entities, character references, tabs and line breaks.
std::string tenTimesText() {
    std::string sample = sampleText();
    pugi::xml_document doc;
    doc.load_buffer(sample.data(), sample.size());
    pugi::xml_node root = doc.document_element();
    std::vector<pugi::xml_node> groups;
    // The groups are collected before any copying, because the copies go under the same root and a
    // live walk over its children would meet them too.
    for (auto g : root.children("Group")) groups.push_back(g);
    // Nine copies and the original make ten.
    for (int copy = 1; copy < 10; ++copy) {
        for (auto g : groups) {
            pugi::xml_node added = root.append_copy(g);
            for (auto row : added.children()) {
                pugi::xml_attribute id = row.attribute("id");
                // An id of 7 becomes 7_3 in the third copy, so later copies do not replace earlier
                // rows in tables keyed by id.
                if (id)
                    id.set_value((std::string(id.value()) + "_" + std::to_string(copy)).c_str());
                pugi::xml_attribute name = row.attribute("name");
                if (name) name.set_value("a & b < c > \"d\" 'e' \xC3\xA9\tf\ng");
            }
        }
    }
    std::ostringstream out;
    doc.save(out, " ");
    // Character references and a CR LF pair, which the writer never makes.
    std::string text = out.str();
    // The marker holds the escaped ampersand because it is searched for in the saved text, where
    // the writer has already escaped the value.
    std::string marker = "name=\"a &amp; b";
    // The first six characters of a match are the attribute name, the equals sign and the opening
    // quote, so at + 6 is the value's leading a. It is replaced by a reference to the same letter,
    // a reference beyond the 16-bit range and a CR LF pair. A changed place no longer matches the
    // marker, so the search moves on.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + 1))
        text.replace(at + 6, 1, "&#97;&#x1F600;\r\n");
    return text;
}

// A row with its flags and attributes, as a reader hands it on.
struct SeenRow {
    // Tag and attributes are strings of their own, since parsedRows returns its rows after the
    // document they came from is destroyed.
    std::string tag;
    bool sameTag = false;
    bool sameNames = false;
    std::uint32_t knownNames = 0;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool operator==(const SeenRow&) const = default;
};
using Rows = std::vector<SeenRow>;

// GoogleTest finds this function by argument-dependent lookup and uses it to print a row when a
// comparison fails.
void PrintTo(const SeenRow& row, std::ostream* out) {
    *out << row.tag << (row.sameTag ? " sameTag" : "") << (row.sameNames ? " sameNames" : "")
         << " known " << row.knownNames;
    for (const auto& [name, value] : row.attributes) *out << " " << name << "=" << value;
}

// Copies each row it is handed and checks on the way how rows are grouped into runs, so both
// readers are held to the same contract.
class RowsSeen : public DatabaseRowSink {
public:
    Rows seen;
    void rows(std::span<const DatabaseRow> run) override {
        EXPECT_FALSE(run.empty());
        for (const DatabaseRow& row : run) {
            // A run holds rows of one tag.
            EXPECT_EQ(row.tag, run.front().tag);
            // The first row of a run is told apart by its address. Its sameTag speaks of the row
            // before the run, so nothing can be demanded of it here.
            if (&row != &run.front()) {
                EXPECT_TRUE(row.sameTag);
            }
            SeenRow& s = seen.emplace_back();
            s.tag = row.tag;
            s.sameTag = row.sameTag;
            s.sameNames = row.sameNames;
            s.knownNames = row.knownNames;
            for (const XmlAttribute& a : row.attributes) s.attributes.emplace_back(a.name, a.value);
        }
    }
};

// Every row in document order, through the general parser.
Rows parsedRows(const std::string& text) {
    pugi::xml_document doc;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns rows.
    EXPECT_TRUE(doc.load_buffer(text.data(), text.size()));
    RowsSeen read;
    readDocumentRows(doc, read);
    return read.seen;
}

// Reads the text twice with one reader, first into a sink and then keeping the rows inside the
// reader, and checks that both ways give the same tags and attributes. The rows from the sink are
// returned for comparison with the parser's.
Rows scannedRows(const std::string& text) {
    DatabaseXml xml;
    RowsSeen read;
    EXPECT_EQ(xml.read(text, read), DatabaseXml::Outcome::Read) << xml.error();
    const Rows& seen = read.seen;
    // The rows kept by a plain read are the same.
    EXPECT_EQ(xml.read(text), DatabaseXml::Outcome::Read) << xml.error();
    EXPECT_EQ(xml.rows().size(), seen.size());
    // A difference in size has been reported but does not stop the function, so the loop ends with
    // the shorter list.
    for (std::size_t i = 0; i < xml.rows().size() && i < seen.size(); ++i) {
        EXPECT_EQ(xml.rows()[i].name, seen[i].tag);
        std::vector<std::pair<std::string, std::string>> kept;
        for (const XmlAttribute& a : xml.attributesOf(xml.rows()[i]))
            kept.emplace_back(a.name, a.value);
        EXPECT_EQ(kept, seen[i].attributes) << "row " << i;
    }
    return seen;
}

// Table sizes and a few rows of every shape, as both loads fill them.
std::vector<std::string> tableSummary(GameDatabase& db) {
    // Everything is flattened to strings so that two databases can be compared with one EXPECT_EQ,
    // which then shows the entries that differ.
    std::vector<std::string> out;
    auto add = [&](std::string_view what, std::size_t n) {
        out.push_back(std::string(what) + "=" + std::to_string(n));
    };
    add("rows", db.rowsRead());
    add("buildings", db.buildingMap().size());
    add("items", db.getItemMap().size());
    add("gifts", db.giftMap().size());
    add("pets", db.petMapArray().size());
    add("shop", db.shopItemMap().size());
    add("shopSingle", db.shopItemSingerMap().size());
    add("skills", db.skillsArray().size());
    add("seamap", db.seaMap().size());
    add("levels", db.getLevels().size());
    add("helps", db.userHelps().size());
    add("worldMaps", db.WorldMaps().size());
    for (const auto& [key, b] : db.buildingMap())
        out.push_back(key + ":" + b->name + "|" + b->base_cache_key + "|" + b->id);
    for (const auto& [key, item] : db.getItemMap()) out.push_back(key + ":" + item->name);
    for (const auto& [key, help] : db.userHelps())
        for (const auto& [stepId, step] : help->steps)
            out.push_back(key + "/" + std::to_string(stepId) + ":" + step.cursor + "|" +
                          step.panel + "|" + std::to_string(step.trigger_quest));
    for (const PlainRecord* sea : db.seaMap()) out.push_back(sea->fields.toString());
    // A database without a home adds no line, so a home found by only one of the loads shows up as
    // a difference in length.
    if (const HomeRecord* home = db.home())
        out.push_back(home->id + "|" + std::to_string(home->x) + "|" + home->name);
    return out;
}

TEST(DatabaseXml, ReadsTheSameRowsAsTheGeneralParser) {
    for (const std::string& text : {sampleText(), tenTimesText()}) {
        ASSERT_FALSE(text.empty());
        Rows expected = parsedRows(text);
        // Two readers that both found next to nothing would also agree, so the amount of data is
        // checked first.
        ASSERT_GT(expected.size(), 300u);
        EXPECT_EQ(scannedRows(text), expected);
        // Most rows repeat the names of the row before.
        std::size_t repeating = 0;
        // Each true flag adds 1. The check makes sure that the data really exercises rows that
        // repeat their names, and not only the odd case.
        for (const SeenRow& row : expected) repeating += row.sameNames;
        EXPECT_GT(repeating, expected.size() / 2);

        // Each database has its own help table; with a shared one, steps missing from one load
        // could be hidden by the other.
        UserHelpTable scannedHelps, parsedHelps;
        GameDatabase scanned, parsed;
        scanned.setUserHelps(&scannedHelps);
        parsed.setUserHelps(&parsedHelps);
        ASSERT_TRUE(scanned.loadFromText(text, "database.local.xml").ok);
        ASSERT_TRUE(parsed.loadWithParser(text, "database.local.xml").ok);
        EXPECT_EQ(tableSummary(scanned), tableSummary(parsed));
    }
}

TEST(DatabaseXml, DecodesEntitiesAndNormalisesWhitespaceInValues) {
    // Before the root stand a byte order mark, a declaration and a comment, and after it a second
    // element. The Item with id deep sits inside a row and the one with id outside has a parent
    // that is not a Group, so neither may appear as a row.
    std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- c --><db><Group><Item "
        "a=\"x &amp; &lt;&gt;&quot;&apos; &#65;&#x42;&#xe9;\" b='say "
        "\"hi\"'\tc\n=\n\"1\t2\r\n3\r4\n5\""
        " d=\"\"/><Other><Item id=\"deep\"/></Other>text &amp; more<![CDATA[<&>]]><?pi x?>"
        "</Group><Other><Item id=\"outside\"/></Other></db><second/>";
    DatabaseXml xml;
    ASSERT_EQ(xml.read(text), DatabaseXml::Outcome::Read) << xml.error();
    // Rows are the Group's element children only, known kinds or not.
    ASSERT_EQ(xml.rows().size(), 2u);
    EXPECT_EQ(xml.rows()[1].name, "Other");
    EXPECT_TRUE(xml.attributesOf(xml.rows()[1]).empty());
    auto attrs = xml.attributesOf(xml.rows()[0]);
    ASSERT_EQ(attrs.size(), 4u);
    // The decimal reference 65 gives A, the hexadecimal 42 gives B, and hexadecimal e9 becomes the
    // two UTF-8 bytes C3 A9.
    EXPECT_EQ(attrs[0].value, "x & <>\"' AB\xC3\xA9");
    EXPECT_EQ(attrs[1].value, "say \"hi\"");
    EXPECT_EQ(attrs[2].name, "c");
    // The raw value separates its digits with a tab, a CR LF pair, a lone CR and a lone LF. Each
    // becomes one space, and the pair counts as a single line break, so there is one space between
    // 2 and 3.
    EXPECT_EQ(attrs[2].value, "1 2 3 4 5");
    EXPECT_EQ(attrs[3].value, "");
    // The general parser agrees.
    EXPECT_EQ(scannedRows(text), parsedRows(text));
}

TEST(DatabaseXml, MarksRowsThatRepeatTheTagAndNamesOfTheRowBefore) {
    std::string text =
        "<db><Group><Tech id=\"1\" a=\"x\"/><Tech id=\"2\" a=\"y\"/><Tech a=\"z\" id=\"3\"/>"
        "<Tech a=\"z\"/><Tech a=\"z\" b=\"1\"/></Group><Group><Tech a=\"q\" b=\"2\"/>"
        "<Level id=\"1\"/><Level id=\"2\"/></Group></db>";
    // Same tag, same names, and how many leading names are the row before's.
    struct Flags {
        bool sameTag;
        bool sameNames;
        std::uint32_t knownNames;
    };
    // Row three swaps its names, so not even the first matches and knownNames is 0. Row four has
    // only a, which matches the first name of row three, but the lists differ in length, so
    // sameNames is false with 1 known. Row six opens the second Group and still counts as a repeat
    // of row five: a group border does not reset the comparison, while the new tag Level does.
    const std::vector<Flags> expected = {
        {false, false, 0}, {true, true, 2}, {true, false, 0},  {true, false, 1},
        {true, false, 1},  {true, true, 2}, {false, false, 0}, {true, true, 1},
    };
    for (const Rows& rows : {scannedRows(text), parsedRows(text)}) {
        // The loop indexes both lists, so a difference in size has to end the test here.
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].sameTag, expected[i].sameTag) << i;
            EXPECT_EQ(rows[i].sameNames, expected[i].sameNames) << i;
            EXPECT_EQ(rows[i].knownNames, expected[i].knownNames) << i;
        }
    }
}

TEST(DatabaseXml, ATextRefusedHalfWayLeavesNothingOfItsRows) {
    const std::string good =
        "<db><Group><Item id=\"1\" name=\"one\"/><TutorialStep id=\"1001\" cursor=\"c\"/>"
        "</Group></db>";
    // Two whole Items and a tutorial step come before the broken one, so rows that were filed
    // while reading would be left in the tables when the error is met.
    const std::string bad =
        "<db><Group><Item id=\"2\" name=\"two\"/><TutorialStep id=\"2001\" cursor=\"c\"/>"
        "<Item id=\"3\" name=\"three\"/><Item id=</Group></db>";
    log::Capture cap;
    // Into empty tables.
    UserHelpTable helps;
    GameDatabase fresh;
    fresh.setUserHelps(&helps);
    EXPECT_FALSE(fresh.loadFromText(bad, "bad.xml").ok);
    EXPECT_EQ(fresh.getItemById("2"), nullptr);
    EXPECT_TRUE(fresh.getItemMap().empty());
    EXPECT_EQ(helps.size(), 0u);
    EXPECT_EQ(fresh.rowsRead(), 0u);
    // The same tables then take a whole text, and keep it when a bad one follows.
    ASSERT_TRUE(fresh.loadFromText(good, "good.xml").ok);
    EXPECT_FALSE(fresh.loadFromText(bad, "bad.xml").ok);
    EXPECT_NE(fresh.getItemById("1"), nullptr);
    EXPECT_EQ(fresh.getItemById("2"), nullptr);
    EXPECT_EQ(fresh.getItemMap().size(), 2u);  // "1" by id and "one" by name
    // The kept step 1001 belongs to help 10; a leftover of step 2001 would have added help 20 and
    // made this 2.
    EXPECT_EQ(helps.size(), 1u);
    // A second whole text adds to the first.
    ASSERT_TRUE(
        fresh.loadFromText("<db><Group><Item id=\"4\" name=\"four\"/></Group></db>", "more.xml")
            .ok);
    EXPECT_NE(fresh.getItemById("1"), nullptr);
    EXPECT_NE(fresh.getItemByName("four"), nullptr);
}

TEST(DatabaseXml, LeavesDocumentTypesAndOtherEncodingsToTheGeneralParser) {
    DatabaseXml xml;
    // Unsupported is an outcome apart from Malformed: it lets the database load hand the text to
    // the general parser where a malformed text is refused.
    EXPECT_EQ(xml.read("<!DOCTYPE db><db/>"), DatabaseXml::Outcome::Unsupported);
    EXPECT_EQ(xml.read("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><db/>"),
              DatabaseXml::Outcome::Unsupported);
    // The length is given because the text contains null bytes, and a string built from the bare
    // literal would end at the first of them.
    EXPECT_EQ(xml.read(std::string("\xFF\xFE<\0d\0b\0/\0>\0", 12)),
              DatabaseXml::Outcome::Unsupported);
    // Through the database load, such a file is still read.
    std::string latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><db><Group>"
        "<Item id=\"1\" name=\"caf\xE9\"/></Group></db>";
    GameDatabase db;
    ASSERT_TRUE(db.loadFromText(latin1, "latin1.xml").ok);
    ASSERT_NE(db.getItemById("1"), nullptr);
    // The single Latin-1 byte E9 is stored as UTF-8, like the text of any other file.
    EXPECT_EQ(db.getItemById("1")->name, "caf\xC3\xA9");
    ASSERT_TRUE(
        db.loadFromText("<!DOCTYPE db><db><Group><Item id=\"2\"/></Group></db>", "d.xml").ok);
}

struct Malformed {
    const char* what;
    // A std::string and not a plain pointer, so that the cases with a null byte keep what follows
    // it.
    std::string text;
    int line;  // where the error is reported
};

TEST(DatabaseXml, RefusesTextThatIsNotWellFormedWithItsPlace) {
    const std::vector<Malformed> cases = {
        {"unclosed element", "<db>\n<Group>\n<Item id=\"1\"/>\n", 4},
        {"unclosed tag", "<db>\n<Group>\n<Item id=\"1\"\n</Group></db>", 4},
        {"unquoted value", "<db>\n<Group><Item id=1/></Group></db>", 2},
        {"unclosed value", "<db><Group>\n<Item id=\"1/></Group></db>", 2},
        {"mixed quotes", "<db><Group><Item\n id=\"1'/></Group></db>", 2},
        {"no '='", "<db><Group><Item id \"1\"/></Group></db>", 1},
        {"attributes run together", "<db><Group><Item a=\"1\"b=\"2\"/></Group></db>", 1},
        {"'<' in a value", "<db><Group><Item a=\"<\"/></Group></db>", 1},
        {"unknown entity", "<db><Group>\n\n<Item a=\"&nbsp;\"/></Group></db>", 3},
        {"entity without ';'", "<db><Group><Item a=\"&amp\"/></Group></db>", 1},
        {"bad character reference", "<db><Group><Item a=\"&#xD800;\"/></Group></db>", 1},
        {"empty character reference", "<db><Group><Item a=\"&#;\"/></Group></db>", 1},
        {"unknown entity in text", "<db>\n&bogus;</db>", 2},
        {"mismatched end tag", "<db><Group>\n</db></Group>", 2},
        {"end tag of nothing", "<db/>\n</db>", 2},
        {"unclosed comment", "<db><!-- x</db>", 1},
        {"unclosed CDATA", "<db><![CDATA[ x</db>", 1},
        {"bad tag", "<db><1a/></db>", 1},
        {"truncated tag", "<db><", 1},
        {"null byte", std::string("<db>\0</db>", 10), 1},
        {"null byte in a comment", std::string("<db>\n<!-- \0 --></db>", 20), 2},
        {"no root", "<!-- nothing -->\n", 2},
        {"empty", "", 1},
    };
    for (const Malformed& c : cases) {
        // Log capture and database are new for each case, so the message and the row count checked
        // below belong to this text alone.
        log::Capture cap;
        GameDatabase db;
        auto r = db.loadFromText(c.text, "/assets/bad.xml");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find("/assets/bad.xml"), std::string::npos) << c.what << ": " << r.error;
        EXPECT_NE(r.error.find("line " + std::to_string(c.line) + ","), std::string::npos)
            << c.what << ": " << r.error;
        EXPECT_TRUE(cap.contains("is not well-formed")) << c.what;
        EXPECT_EQ(db.rowsRead(), 0u) << c.what;
    }
}

TEST(DatabaseXml, EveryTruncationOfTheSampleIsRefused) {
    std::string text = sampleText();
    // Just past the last closing bracket. Anything after it is left out of the cuts, because a
    // text cut there would still hold the whole root.
    std::size_t rootEnd = text.rfind('>') + 1;
    DatabaseXml xml;
    // The cuts fall at 0, 37, 74 and so on, which lands them in tags, names and values alike
    // without reading the file once per byte.
    for (std::size_t cut = 0; cut < rootEnd; cut += 37) {
        EXPECT_EQ(xml.read(std::string_view(text).substr(0, cut)), DatabaseXml::Outcome::Malformed)
            << cut;
        // The offset may equal cut, the end of the shortened text, when the reader simply runs out
        // of input.
        EXPECT_LE(xml.errorOffset(), cut);
        EXPECT_TRUE(xml.rows().empty());
    }
    // The same reader object has refused many texts by now, so this also shows that a refusal does
    // not spoil the next read.
    EXPECT_EQ(xml.read(std::string_view(text).substr(0, rootEnd)), DatabaseXml::Outcome::Read);
}

}  // namespace
}  // namespace dvk
