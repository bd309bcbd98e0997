#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

TEST(RecordKey, ANumberKeyKeepsItsTextWhenCopied) {
    std::optional<RecordKey> original(std::int32_t{-2147483647 - 1});
    RecordKey copy = *original;
    original.reset();
    EXPECT_EQ(copy.text(), "-2147483648");
    RecordKey assigned("x");
    assigned = copy;
    EXPECT_EQ(assigned.text(), "-2147483648");
}

TEST(RecordKey, RowsKeepTheirAddressesAndKeysAsTheTableGrows) {
    // Past the reserved room, past several rehashes, with replaced keys.
    RecordTable<std::string> table;
    table.reserve(3);
    std::vector<const std::string*> rows;
    for (int i = 0; i < 1000; ++i) rows.push_back(&table.add("row" + std::to_string(i)));
    for (int i = 0; i < 1000; ++i) table.put(i % 700, rows[static_cast<std::size_t>(i)]);
    table.put("name", rows[5]);
    EXPECT_EQ(table.size(), 701u);
    EXPECT_EQ(table.storedRows(), 1000u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(*rows[static_cast<std::size_t>(i)], "row" + std::to_string(i));
    EXPECT_EQ(*table.find(3), "row703");  // replaced by the later row
    EXPECT_EQ(*table.find(699), "row699");
    EXPECT_EQ(table.find(700), nullptr);
    EXPECT_EQ(table.find("nam"), nullptr);
    EXPECT_TRUE(table.contains("name"));
    // A copy answers alike; the scan order is numbers first.
    RecordIndex<std::string> copy = table;
    EXPECT_EQ(copy.find("699"), rows[699]);
    EXPECT_EQ(*copy.first(), "row700");
    EXPECT_EQ(*copy.last(), "row5");
    // A row filed after the first scan is met by the next one.
    table.put(-1, rows[1]);
    EXPECT_EQ(table.first(), rows[1]);
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(3), nullptr);
}

// Keys of every length up to a few words, each in a buffer of exactly its
// size (the sanitizer build catches a read past one), and keys that differ
// in one byte at any place are told apart.
TEST(RecordKey, KeysOfAnyLengthAreHashedWhole) {
    RecordIndex<int> index;
    std::vector<std::unique_ptr<char[]>> buffers;
    std::vector<std::string_view> keys;
    int rows[41 * 41] = {};
    for (std::size_t length = 0; length <= 40; ++length) {
        // The plain text, then the text with a '#' at each place in turn.
        for (std::size_t changed = 0; changed <= length; ++changed) {
            auto& buffer = buffers.emplace_back(std::make_unique<char[]>(length));
            for (std::size_t i = 0; i < length; ++i) buffer[i] = static_cast<char>('a' + i % 26);
            if (changed > 0) buffer[changed - 1] = '#';
            keys.emplace_back(buffer.get(), length);
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) index.put(keys[i], &rows[i]);
    EXPECT_EQ(index.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(index.find(keys[i]), &rows[i]) << i;
}

// A moved-from index holds nothing (its lookups must not probe arrays it no
// longer has) and can be filled again.
TEST(RecordKey, AMovedFromIndexIsEmptyAndFillsAgain) {
    int rows[2] = {};
    RecordIndex<int> index;
    index.put(std::string_view("7"), &rows[0]);
    index.put(std::string_view("a name of more than sixteen bytes"), &rows[1]);
    RecordIndex<int> moved(std::move(index));
    EXPECT_EQ(moved.find(std::string_view("7")), &rows[0]);
    EXPECT_TRUE(index.empty());  // NOLINT(bugprone-use-after-move): the state after a move
    EXPECT_EQ(index.find(std::string_view("7")), nullptr);
    RecordIndex<int> assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.find(std::string_view("a name of more than sixteen bytes")), &rows[1]);
    EXPECT_EQ(moved.find(std::string_view("7")), nullptr);  // NOLINT(bugprone-use-after-move)
    index.put(std::string_view("7"), &rows[1]);
    EXPECT_EQ(index.find(std::string_view("7")), &rows[1]);
}

TEST(RecordKey, EmptyTablesHaveNoFirstOrLast) {
    RecordIndex<int> index;
    EXPECT_EQ(index.first(), nullptr);
    EXPECT_EQ(index.last(), nullptr);
    EXPECT_TRUE(index.empty());
}

}  // namespace
}  // namespace dvk
