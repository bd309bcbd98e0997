// Every reader of XML refuses a document nested past the bound, right after
// parsing and with a logged reason, and reads one at the bound.
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>
#include <string>

#include "game/control/help/HelpFileReader.h"
#include "game/model/GameDatabase.h"
#include "game/model/MapLayout.h"
#include "game/util/GameTextParser.h"
#include "iso/MapLayout.h"
#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {
namespace {

// `levels` elements each inside the one before, the outermost named `root`.
std::string nested(const std::string& root, int levels) {
    std::string s = "<" + root + ">";
    for (int i = 1; i < levels; ++i) s += "<a>";
    for (int i = 1; i < levels; ++i) s += "</a>";
    return s + "</" + root + ">";
}

TEST(XmlDepth, DepthIsCountedWithoutRecursionToTheBound) {
    struct Row {
        const char* name;
        std::string xml;
        bool within;
    };
    const std::vector<Row> rows = {
        {"one element", "<r/>", true},
        {"wide and shallow", "<r>" + std::string(5000, ' ') + "<a/><b><c/></b><d/></r>", true},
        {"at the bound", nested("r", kMaxXmlDepth), true},
        {"one past it", nested("r", kMaxXmlDepth + 1), false},
        {"200,000 deep", nested("r", 200000), false},
        {"deep after a shallow sibling", "<r><a/>" + nested("b", kMaxXmlDepth) + "</r>", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(row.xml.data(), row.xml.size()));
        EXPECT_EQ(xmlDepthWithin(doc), row.within);
    }
}

TEST(XmlDepth, EveryReaderRefusesADocumentNestedTooDeeply) {
    struct Row {
        const char* name;
        const char* root;
        // true when the reader refused the text
        std::function<bool(const std::string&)> refuses;
        bool logs = true;  // else its caller logs the reason it gives
    };
    const std::vector<Row> rows = {
        {"help file", "helps",
         [](const std::string& t) { return readHelpFile(t, "deep-help.xml").empty(); }},
        {"game text", "text", [](const std::string& t) { return !GameTextParser::parse(t).ok; }},
        {"game database", "Database",
         [](const std::string& t) {
             GameDatabase db;
             return !db.loadWithParser(t, "deep-database.xml").ok;
         }},
        {"map layout", "Map",
         [](const std::string& t) {
             auto read = iso::readMapLayout(t);
             return !read.layout && read.error.find("nested deeper than") != std::string::npos;
         },
         false},
        {"layout of the model", "Map",
         [](const std::string& t) { return MapLayout::fromText(t) == nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log::Capture cap;
        EXPECT_TRUE(row.refuses(nested(row.root, 200000)));
        if (row.logs) {
            EXPECT_TRUE(cap.contains("nested deeper than"));
        }
    }
}

}  // namespace
}  // namespace dvk
