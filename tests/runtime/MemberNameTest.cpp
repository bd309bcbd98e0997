/*
 * Checks that MemberName keeps one shared copy of a short text and a separate copy of a long one,
 * while it still reads like a string. Sharing is tested through the addresses that str() returns,
 * not only through equal contents. The last cases ask for the same names from several threads and
 * follow names through an object's sets, appends and clones.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "runtime/MemberName.h"
#include "runtime/Value.h"

namespace dvk {
namespace {

TEST(MemberName, EqualTextsShareOneTextWhateverTheyWereBuiltFrom) {
    // Joined at run time, so its characters lie apart from the literal's and equal addresses below
    // can only come from sharing.
    const std::string built = std::string("iso") + "_x";
    const MemberName fromLiteral("iso_x");
    const MemberName fromString(built);
    // The view ends inside a longer literal with no zero byte after it, so the name has to go by
    // the view's length.
    const MemberName fromView(std::string_view("iso_x_y").substr(0, 5));
    EXPECT_TRUE(fromLiteral.shared());
    EXPECT_EQ(&fromLiteral.str(), &fromString.str());
    EXPECT_EQ(&fromLiteral.str(), &fromView.str());
    EXPECT_NE(&fromLiteral.str(), &MemberName("iso_y").str());

    // copies and moves keep the shared text; a moved-from name reads as empty
    MemberName copy = fromLiteral;
    EXPECT_EQ(&copy.str(), &fromLiteral.str());
    MemberName moved = std::move(copy);
    EXPECT_EQ(&moved.str(), &fromLiteral.str());
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(MemberName().str(), "");
    EXPECT_EQ(MemberName("").str(), "");
}

TEST(MemberName, LongNamesAreOwnedAndCopiedAsTexts) {
    // Too long to be shared, whereas the 100 characters used further down are still within the
    // limit.
    const std::string longText(300, 'k');
    MemberName a(longText);
    EXPECT_FALSE(a.shared());
    MemberName b = a;
    EXPECT_FALSE(b.shared());
    // Each owned name holds its own text, so equality has to compare characters and cannot rely on
    // addresses.
    EXPECT_NE(&a.str(), &b.str());
    EXPECT_EQ(a, b);
    EXPECT_EQ(b.str(), longText);
    MemberName c("short");
    c = a;  // an owned text replaces a shared one
    EXPECT_EQ(c.str(), longText);
    a = MemberName("short");  // and the other way round
    EXPECT_EQ(a.str(), "short");
    EXPECT_TRUE(a.shared());
    MemberName d = std::move(c);
    EXPECT_EQ(d.str(), longText);
    // an owned and a shared name of one text are equal
    const std::string medium(100, 'm');
    EXPECT_TRUE(MemberName(medium).shared());
    EXPECT_EQ(MemberName(medium), MemberName(std::string(medium)));
}

TEST(MemberName, ReadsAsTheTextItNames) {
    const MemberName n("product_id");
    // Both conversions are implicit, which lets a name be passed where a string or a view is
    // expected.
    const std::string& asString = n;
    const std::string_view asView = n;
    EXPECT_EQ(asString, "product_id");
    EXPECT_EQ(asView, "product_id");
    EXPECT_EQ(n.size(), 10u);
    EXPECT_STREQ(n.c_str(), "product_id");
    EXPECT_EQ(n.substr(0, 7), "product");
    EXPECT_EQ(n.find('_'), 7u);
    EXPECT_TRUE(n.starts_with("prod"));
    EXPECT_TRUE(n.ends_with("_id"));
    EXPECT_EQ(n + ".x", "product_id.x");
    EXPECT_EQ("the " + n, "the product_id");
    EXPECT_TRUE(n == "product_id");
    EXPECT_TRUE("product_id" == n);
    EXPECT_TRUE(n == std::string("product_id"));
    EXPECT_FALSE(n == "product");
    EXPECT_LT(MemberName("a"), MemberName("b"));
    EXPECT_LT(n, std::string_view("z"));
    std::ostringstream out;
    out << n;
    EXPECT_EQ(out.str(), "product_id");
    std::map<std::string, int> byText{{n, 1}};
    EXPECT_EQ(byText.count("product_id"), 1u);
    // The repeated "a" is dropped only if equal names also hash alike.
    std::unordered_set<MemberName> names{MemberName("a"), MemberName("b"), MemberName("a")};
    EXPECT_EQ(names.size(), 2u);
}

TEST(MemberName, ThreadsNamingTheSameTextsShareThem) {
    constexpr int kThreads = 4, kNames = 500;
    // Sized before the threads start. Each thread then appends to its own inner vector only, so no
    // lock is needed.
    std::vector<std::vector<const std::string*>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen] {
            // Thread t steps by 2t + 1: at i = 200, thread 0 asks for name 200 and thread 1 for
            // name 100, which is 600 % 500.
            for (int i = 0; i < kNames; ++i) {
                // each thread walks the names in another order
                const int k = (i * (2 * t + 1)) % kNames;
                // The name itself dies at the end of this statement and only the address is kept,
                // so a shared text has to outlive the names that used it.
                seen[t].push_back(&MemberName("thread-name-" + std::to_string(k)).str());
            }
        });
    // All threads must be done before their vectors are read.
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kNames; ++i) {
            // The same formula as in the threads, so that entry i is compared with the name it was
            // made from.
            const int k = (i * (2 * t + 1)) % kNames;
            ASSERT_EQ(seen[t][i], &MemberName("thread-name-" + std::to_string(k)).str());
            ASSERT_EQ(*seen[t][i], "thread-name-" + std::to_string(k));
        }
}

TEST(MemberName, ObjectsKeepSharedNamesThroughSetsCopiesAndClones) {
    Value a = Value::object({{"coin", 1}, {"wood", 2}});
    // Members enter in several ways: from the initial list, by set, by appendKey and by
    // appendName. All of them must end up with shared names.
    a.set("exp", 3);
    Object& members = a.asObject();
    members.appendKey("level", Value(4));
    members.appendName(MemberName("power"), Value(5));
    Value copy = a.clone();
    const Object& copied = copy.asObject();
    // Fatal, because the loop below indexes order, which has five entries.
    ASSERT_EQ(copied.size(), 5u);
    const char* const order[] = {"coin", "wood", "exp", "level", "power"};
    for (std::size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(copied.members()[i].first, order[i]);
        // The clone refers to the very same name texts as the original, without copying them.
        EXPECT_EQ(&copied.members()[i].first.str(), &members.members()[i].first.str());
        EXPECT_TRUE(copied.members()[i].first.shared());
    }
    EXPECT_EQ(copy["level"].toInt32(), 4);
    EXPECT_TRUE(copy.deepEquals(a));
}

}  // namespace
}  // namespace dvk
