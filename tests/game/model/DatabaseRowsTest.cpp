// Grouping the rows of a database document by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/DatabaseRows.h"

namespace dvk {
namespace {

// Checks that DatabaseRows files the element children of Group elements under their tag, in
// document order across groups. The idsOf helper turns a span of nodes into ids, so one comparison
// covers both content and order.
std::vector<std::string> idsOf(std::span<const pugi::xml_node> rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.emplace_back(row.attribute("id").value());
    return ids;
}

TEST(DatabaseRows, RowsAreGroupedByKindInDocumentOrder) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<db>)"
        R"(<Group><Tech id="1"/><Level id="a"/><Tech id="2"/>text<!-- c --><Unknown id="u"/></Group>)"
        R"(<Other><Tech id="outside"/></Other>)"
        R"(<Group><Level id="b"/><Tech id="3"/></Group>)"
        R"(</db>)"));
    DatabaseRows rows(doc);
    // Id 3 comes from the second Group; the Tech under Other is left out because its parent is not
    // a Group.
    EXPECT_EQ(idsOf(rows.of("Tech")), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(idsOf(rows.of("Level")), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(rows.of("Item").empty());
    // Every row element of a group counts, read or not.
    EXPECT_EQ(rows.total(), 6u);
}

TEST(DatabaseRows, ADocumentWithoutGroupsHasNoRows) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<db><Tech id=\"1\"/></db>"));
    DatabaseRows rows(doc);
    // This Tech hangs directly from the root, so it is not a row.
    EXPECT_EQ(rows.total(), 0u);
    EXPECT_TRUE(rows.of("Tech").empty());
    pugi::xml_document empty;
    EXPECT_EQ(DatabaseRows(empty).total(), 0u);
}

}  // namespace
}  // namespace dvk
