/*
 * Checks a list of shared items that has an index by id beside it. addItem fills both, and get
 * reads only the index. The two can drift apart, because removeItem matches the list by object but
 * the index by id, and setItems replaces the list without clearing the index.
 */
#include <gtest/gtest.h>

#include "game/util/LookupArray.h"

namespace dvk {
namespace {

struct Download {
    int id;
    std::string url;
};

using Ptr = std::shared_ptr<Download>;
Ptr make(int id, const char* url) {
    return std::make_shared<Download>(Download{id, url});
}

TEST(LookupArrayTest, AddReplacesInPlaceByIdAndRemovesByIdentity) {
    LookupArray<Download> a;
    const Ptr one = make(1, "a"), two = make(2, "b"), three = make(3, "c");
    a.addItem(one);
    a.addItem(two);
    a.addItem(three);
    EXPECT_EQ(a.size(), 3u);
    EXPECT_EQ(a.get(2), two);

    const Ptr twoAgain = make(2, "b2");
    a.addItem(twoAgain);
    EXPECT_EQ(a.size(), 3u);
    EXPECT_EQ(a.getAll()[1], twoAgain);  // kept its position
    EXPECT_EQ(a.get(2), twoAgain);

    // Another object with the same id: the index entry goes, the list stays.
    a.removeItem(make(1, "x"));
    EXPECT_EQ(a.get(1), nullptr);
    EXPECT_EQ(a.size(), 3u);

    // This is the very object in the list, so both the entry and the index go: 3 items become 2.
    // The unknown id 7 below simply gives null.
    a.removeItem(three);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a.get(3), nullptr);
    EXPECT_EQ(a.get(7), nullptr);

    a.clearAll();
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.get(2), nullptr);
}

TEST(LookupArrayTest, SetItemsSharesTheListAndKeepsOldIndexEntries) {
    LookupArray<Download> a;
    a.addItem(make(9, "old"));
    auto list = std::make_shared<LookupArray<Download>::List>(
        LookupArray<Download>::List{make(1, "a"), make(2, "b")});
    a.setItems(list);
    // The same address proves that the list is shared, not copied, which is why the push_back
    // below changes size().
    EXPECT_EQ(&a.getAll(), list.get());
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a.get(1)->url, "a");
    ASSERT_NE(a.get(9), nullptr);  // not in the list, still indexed
    EXPECT_EQ(a.get(9)->url, "old");
    list->push_back(make(5, "e"));
    EXPECT_EQ(a.size(), 3u);
}

struct Named {
    std::string id;
};

TEST(LookupArrayTest, TextIds) {
    LookupArray<Named> a;
    a.addItem(std::make_shared<Named>(Named{"12"}));
    // A number and its text form find the same item.
    EXPECT_NE(a.get(12), nullptr);
    EXPECT_NE(a.get(std::string("12")), nullptr);
}

}  // namespace
}  // namespace dvk
