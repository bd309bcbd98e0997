// The rows of a parsed database document: the element children of the root's
// Group children, in document order, filed by kind.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/model/DatabaseFill.h"

namespace dvk {
namespace {

struct TagsSeen : DatabaseRowSink {
    std::vector<std::string> tags;
    void rows(std::span<const DatabaseRow> run) override {
        for (const DatabaseRow& row : run) {
            std::string tag(row.tag);
            for (const XmlAttribute& a : row.attributes) tag += " " + std::string(a.value);
            tags.push_back(tag);
        }
    }
};

TEST(DatabaseDocumentRows, AreTheGroupsElementChildrenInDocumentOrder) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<db>)"
        R"(<Group><Tech id="1"/><Level id="7"/><Tech id="2"/>text<!-- c --><Unknown id="u"/></Group>)"
        R"(<Other><Tech id="outside"/></Other>)"
        R"(<Group><Level id="8"/><Tech id="3"/></Group>)"
        R"(</db>)"));
    TagsSeen seen;
    readDocumentRows(doc, seen);
    EXPECT_EQ(seen.tags, (std::vector<std::string>{"Tech 1", "Level 7", "Tech 2", "Unknown u",
                                                   "Level 8", "Tech 3"}));

    // Filed by kind, in document order within a kind; every row counts, read or not.
    GameDatabaseTables tables;
    DatabaseFill fill(tables);
    readDocumentRows(doc, fill);
    fill.finish();
    EXPECT_EQ(fill.rows(), 6u);
    std::vector<std::string> techs;
    for (const auto& [key, tech] : tables.techs_) techs.push_back(std::to_string(tech->id));
    EXPECT_EQ(techs, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(tables.levels_.size(), 2u);
}

TEST(DatabaseDocumentRows, ADocumentWithoutGroupsHasNoRows) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<db><Tech id=\"1\"/></db>"));
    TagsSeen seen;
    readDocumentRows(doc, seen);
    EXPECT_TRUE(seen.tags.empty());
    pugi::xml_document empty;
    readDocumentRows(empty, seen);
    EXPECT_TRUE(seen.tags.empty());
}

}  // namespace
}  // namespace dvk
