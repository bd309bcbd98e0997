#include <gtest/gtest.h>

#include <algorithm>

#include "game/model/RecordKey.h"
#include "game/model/RecordTable.h"

namespace dvk {
namespace {

TEST(RecordKey, ScanOrderPutsNumbersFirstInNumericOrderThenText) {
    std::vector<std::string> keys = {"b", "10", "9", "a", "100", "-2", "", "1x", "007", "7", "0"};
    std::sort(keys.begin(), keys.end(), NumericFirstLess{});
    EXPECT_EQ(keys, (std::vector<std::string>{"-2", "0", "007", "7", "9", "10", "100", "", "1x",
                                              "a", "b"}));
}

TEST(RecordKey, IntegerAndDecimalTextAreOneKey) {
    EXPECT_EQ(RecordKey(3).text(), "3");
    EXPECT_EQ(RecordKey(std::int64_t{1010101}).text(), "1010101");
    RecordTable<int> table;
    const int& row = table.add(42);
    table.put(3, &row);
    EXPECT_EQ(table.find("3"), &row);
    EXPECT_EQ(table.find(3), &row);
    EXPECT_EQ(table.find("03"), nullptr);
    EXPECT_EQ(table.find(4), nullptr);
}

TEST(RecordKey, LaterRowsReplaceAndTwoKeyRowsAreMetTwice) {
    RecordTable<std::string> table;
    const auto& a = table.add("first");
    const auto& b = table.add("second");
    table.put("5", &a);
    table.put("5", &b);
    table.put("energy", &b);
    EXPECT_EQ(*table.find(5), "second");
    EXPECT_EQ(table.size(), 2u);
    std::vector<std::string> met;
    for (const auto& [key, row] : table) met.push_back(key + "=" + *row);
    EXPECT_EQ(met, (std::vector<std::string>{"5=second", "energy=second"}));
    EXPECT_EQ(table.storedRows(), 2u);  // the replaced row stays alive
    EXPECT_EQ(*table.first(), "second");
    EXPECT_EQ(*table.last(), "second");
}

TEST(RecordKey, EmptyTablesHaveNoFirstOrLast) {
    RecordIndex<int> index;
    EXPECT_EQ(index.first(), nullptr);
    EXPECT_EQ(index.last(), nullptr);
    EXPECT_TRUE(index.empty());
}

}  // namespace
}  // namespace dvk
