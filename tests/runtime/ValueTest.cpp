/*
 * Exercises the dynamic Value type and its Object member table. Table-driven cases fix the
 * conversions between numbers, text, 32-bit integers and truth values. Later tests turn to
 * ownership: copies of a list or object share it, clone() separates them, and an assignment must
 * survive a source that lives inside its own target. Object tests grow tables past the size where
 * lookups become indexed and check that order and lookups still agree. The last group builds trees
 * too deep to free by recursion, or whose text would be too large, and expects std::length_error
 * from the text form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <stdexcept>
#include <thread>
#include <variant>
#include <vector>

#include "runtime/Value.h"

using namespace dvk;

// Plain digits are expected from 1e-6 up to just below 1e21 and exponent form outside that range:
// 1e20 prints 21 digits, 1e21 prints "1e+21", and 1e-7 prints "1e-7" while 1e-6 prints "0.000001".
// Negative zero loses its sign in text.
TEST(ValueNumberToString, MatchesTheRuntimesPrinting) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5, "1.5"},
        {123456789, "123456789"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {123e-7, "0.0000123"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {1.25e-7, "1.25e-7"},
        {-2.5e-8, "-2.5e-8"},
        {4294967296.0, "4294967296"},
        {1767225600000.0, "1767225600000"},
        {nan, "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    // The expected text doubles as the failure message, so a failing row can be told from its
    // neighbours.
    for (const auto& c : cases) EXPECT_EQ(numberToString(c.in), c.out) << c.out;
}

// Surrounding blanks are ignored and blank text counts as 0, but whatever remains must be a number
// to its last character: "12abc" and "1e" give NaN rather than the 12 or 1 that a prefix parser
// would return.
TEST(ValueStringToNumber, BlanksEmptyAndJunk) {
    struct Case {
        const char* in;
        double out;  // NaN written as NAN
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {" 12 ", 12},
        {"\t-3.5\n", -3.5},
        {"1e3", 1000},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"0x1F", 31},
        {"Infinity", INFINITY},
        {"-Infinity", -INFINITY},
        {"12abc", NAN},
        {"abc", NAN},
        {"1,5", NAN},
        {"1e", NAN},
        {"--1", NAN},
        {"0x", NAN},
        {".", NAN},
    };
    for (const auto& c : cases) {
        double got = stringToNumber(c.in);
        // NaN compares unequal even to itself, so a row expecting NaN needs isnan() on the result;
        // EXPECT_EQ could not pass for it.
        if (std::isnan(c.out))
            EXPECT_TRUE(std::isnan(got)) << '"' << c.in << '"';
        else
            EXPECT_EQ(got, c.out) << '"' << c.in << '"';
    }
}

// Short decimal fractions take a path of their own; it must round as the
// general conversion does, up to the longest it takes and past it.
TEST(ValueStringToNumber, DecimalFractionsRoundAsStrtod) {
    // The fixed seed makes every run test the same 20000 texts, so a failure can be repeated.
    std::uint64_t seed = 12345;
    auto next = [&seed] {
        // The multiplication is meant to overflow: unsigned arithmetic wraps modulo 2^64, which is
        // the modulus of this linear congruential generator.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short periods, so only the top 31 bits are
        // handed out.
        return seed >> 33;
    };
    for (int n = 0; n < 20000; ++n) {
        std::size_t digits = 1 + next() % 17;  // 16 and 17 go the general way
        // There are digits + 1 places for the point. With 3 digits, 0 gives ".123", 1 gives "1.23"
        // and 3 gives "123.".
        std::size_t point = next() % (digits + 1);
        std::string text;
        for (std::size_t i = 0; i < digits; ++i) {
            if (i == point) text.push_back('.');
            text.push_back(static_cast<char>('0' + next() % 10));
        }
        // The loop stops at digits - 1 and so cannot place a point behind the last digit; that
        // case is finished here.
        if (point == digits) text.push_back('.');
        if (next() % 4 == 0) text.insert(0, "-");
        // The comparison is exact, with no tolerance, so a result one rounding step away from
        // strtod fails.
        EXPECT_EQ(stringToNumber(text), std::strtod(text.c_str(), nullptr)) << text;
    }
    // The loop's comparison cannot see a lost sign on zero, because -0.0 == 0.0; the sign bit has
    // to be asked for directly.
    EXPECT_TRUE(std::signbit(stringToNumber("-0.0")));
}

// The fraction is cut toward zero, then the whole number is taken modulo 2^32. So -3.9 becomes -3,
// which is 4294967296 - 3 = 4294967293 unsigned, and 4294967297 becomes 1. NaN and the infinities
// give 0.
TEST(ValueIntWrapping, Int32AndUint32) {
    struct Case {
        double in;
        std::int32_t i;
        std::uint32_t u;
    } cases[] = {
        {0, 0, 0},
        {3.9, 3, 3},
        {-3.9, -3, 4294967293u},
        {2147483647, 2147483647, 2147483647u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {4294967296.0, 0, 0},
        {4294967297.0, 1, 1},
        {-1, -1, 4294967295u},
        {NAN, 0, 0},
        {INFINITY, 0, 0},
        {-INFINITY, 0, 0},
        {1e21, -559939584, 3735027712u},
    };
    for (const auto& c : cases) {
        // Both results stand for the same 32 bits: for 1e21, -559939584 + 4294967296 = 3735027712.
        EXPECT_EQ(toInt32(c.in), c.i) << c.in;
        EXPECT_EQ(toUint32(c.in), c.u) << c.in;
    }
}

// Truthiness does not follow from the number: the text "0" is truthy although it converts to 0,
// and an empty list is truthy as well. A list becomes a number by way of its text, so {5} goes
// through "5" to 5, {1, 2, 3} through "1,2,3" to NaN, and an empty list through "" to 0.
TEST(ValueConversions, TruthinessAndToNumberByType) {
    struct Case {
        Value v;
        bool truthy;
        double number;  // NAN for NaN
        const char* text;
    } cases[] = {
        {Value(), false, NAN, "undefined"},
        {Value(nullptr), false, 0, "null"},
        {Value(true), true, 1, "true"},
        {Value(false), false, 0, "false"},
        {Value(0), false, 0, "0"},
        {Value(7), true, 7, "7"},
        {Value(0.0), false, 0, "0"},
        {Value(NAN), false, NAN, "NaN"},
        {Value(2.5), true, 2.5, "2.5"},
        {Value(""), false, 0, ""},
        {Value("0"), true, 0, "0"},
        {Value("false"), true, NAN, "false"},
        {Value(" 42 "), true, 42, " 42 "},
        {Value::array({1, 2, 3}), true, NAN, "1,2,3"},
        {Value::array({5}), true, 5, "5"},
        {Value::array(), true, 0, ""},
        {Value::object(), true, NAN, "[object Object]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.truthy(), c.truthy) << c.text;
        if (std::isnan(c.number))
            EXPECT_TRUE(std::isnan(c.v.toNumber())) << c.text;
        else
            EXPECT_EQ(c.v.toNumber(), c.number) << c.text;
        EXPECT_EQ(c.v.toString(), c.text);
    }
}

TEST(ValueObject, KeepsInsertionOrderAndSharesByReference) {
    Value o = Value::object({{"b", 1}, {"a", 2}});
    o.set("c", 3);
    // Replacing a value leaves the member's place alone, so "b" still comes first in the key list
    // below.
    o.set("b", 4);  // replaced in place
    std::vector<std::string> keys;
    for (const auto& [k, v] : o.asObject()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(o["b"].toInt32(), 4);
    // Reading a missing key must not create it; the has() check after this read would notice an
    // added member.
    EXPECT_TRUE(o["missing"].isUndefined());
    EXPECT_FALSE(o.has("missing"));

    Value alias = o;  // shares
    alias.set("d", 5);
    EXPECT_TRUE(o.has("d"));
    // Unlike the alias, a clone has a member table of its own: it is deeply equal to its source
    // but not strictly equal, and later changes stay on one side.
    Value copy = o.clone();
    copy.set("e", 6);
    EXPECT_FALSE(o.has("e"));
    EXPECT_TRUE(copy.deepEquals(o) == false);
    EXPECT_TRUE(o.clone().deepEquals(o));
    EXPECT_TRUE(alias.strictEquals(o));
    EXPECT_FALSE(o.clone().strictEquals(o));
}

// Each kind through copies, moves and assignments, including a value
// assigned from a part of itself, which the assignment frees.
TEST(ValueHolding, EveryKindSurvivesCopiesMovesAndAssignmentFromInsideItself) {
    struct Row {
        const char* name;
        // Builds a fresh value on each call, so that a value moved from or overwritten cannot
        // disturb the expected one.
        std::function<Value()> make;
    };
    const std::vector<Row> rows = {
        {"undefined", [] { return Value(); }},
        {"null", [] { return Value(nullptr); }},
        {"true", [] { return Value(true); }},
        {"negative int", [] { return Value(-7); }},
        {"double", [] { return Value(2.5); }},
        {"short text", [] { return Value("abc"); }},
        {"long text", [] { return Value(std::string(100, 'x')); }},
        {"date", [] { return Value(Date{1234.5}); }},
        {"list",
         [] {
             return Value::array({1, "two", Value::object({{"three", 3}})});
         }},
        {"object",
         [] {
             return Value::object({{"a", Value::array({1})}, {"b", "t"}});
         }},
        {"bytes",
         [] {
             return Value::bytes({1, 2, 3});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Value expected = row.make();
        Value copy = row.make();
        Value copied(copy);
        EXPECT_TRUE(copied.deepEquals(expected));
        Value moved(std::move(copied));
        EXPECT_TRUE(moved.deepEquals(expected));
        // Target and source hold the same kind here, which the assignment may handle differently
        // from a change of kind; the loop over the other rows covers the changes.
        copy = moved;  // over a value of the same kind
        EXPECT_TRUE(copy.deepEquals(expected));
        Value& self = copy;
        // Both sides are the same object, so the assignment must not let go of the old content
        // before it has taken the new.
        copy = self;
        EXPECT_TRUE(copy.deepEquals(expected));
        // A move onto itself has to keep the value. Standard library types promise only a valid
        // but unspecified state in this case, so Value cannot simply pass the move on to such a
        // member.
        copy = std::move(self);
        EXPECT_TRUE(copy.deepEquals(expected));
        // With 11 kinds this covers 121 ordered pairs, each once by copy assignment and once by
        // move assignment.
        for (const Row& other : rows) {
            SCOPED_TRACE(other.name);
            Value over = other.make();
            over = expected;
            EXPECT_TRUE(over.deepEquals(expected));
            over = other.make();
            over = row.make();
            EXPECT_TRUE(over.deepEquals(expected));
        }
        // taken from a member and from an item of the value it replaces
        Value holder = Value::object({{"part", row.make()}, {"other", "o"}});
        // The object that owns the source loses its holder during this assignment, so the new
        // value must be secured before the old one is released.
        holder = holder["part"];
        EXPECT_TRUE(holder.deepEquals(expected));
        holder = Value::array({row.make(), 1});
        // The same hazard by move: the list being replaced owns the item that is moved out of it.
        holder = std::move(holder.asArray()[0]);
        EXPECT_TRUE(holder.deepEquals(expected));
        if (expected.isString()) {
            // a text read from inside the object the text replaces
            holder = Value::object({{"part", row.make()}});
            // The argument refers to text owned by the object that the call discards, so the
            // characters must be taken over before that object is freed.
            holder.assignString(holder["part"].asString());
            EXPECT_EQ(holder.asString(), expected.asString());
        }
    }
}

// The as...() calls do not convert, unlike the to...() calls: even an int read with asDouble()
// throws. Callers must know the kind, or test it, before using them.
TEST(ValueHolding, AccessAsAnotherKindThrows) {
    const Value text("t"), number(1), list = Value::array();
    EXPECT_THROW(text.asInt(), std::bad_variant_access);
    EXPECT_THROW(number.asString(), std::bad_variant_access);
    EXPECT_THROW(number.asDouble(), std::bad_variant_access);
    EXPECT_THROW(list.asObject(), std::bad_variant_access);
    EXPECT_THROW(text.asArray(), std::bad_variant_access);
    EXPECT_THROW(Value().asBytes(), std::bad_variant_access);
    EXPECT_THROW(Value(2.0).asBool(), std::bad_variant_access);
    EXPECT_THROW(Value(true).asDate(), std::bad_variant_access);
    EXPECT_EQ(number.asInt(), 1);
}

// Holders of one list on several threads at once: the count stays right, so
// that the list lives while any holds it and is freed once (the sanitized
// build sees a miscount as a leak or a use after free).
TEST(ValueHolding, HoldersOnSeveralThreadsAtOnce) {
    Value shared = Value::array({Value::object({{"k", "v"}}), 2});
    std::vector<std::thread> threads;
    // Sized before any thread starts, so the elements never move and each thread writes only its
    // own slot without a lock.
    std::vector<Value> lastHolders(4);
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop variable changes while the threads run.
        threads.emplace_back([&shared, &lastHolders, t] {
            // While the threads run, `shared` is only read; the const reference keeps this body
            // from changing it by accident.
            const Value& source = shared;
            for (int i = 0; i < 20000; ++i) {
                // Each pass takes two holders and drops both again, so four threads make 80000
                // passes that raise and lower one count concurrently.
                Value copy = source;
                Value again(copy);
                copy = Value();
                if (i == 19999) lastHolders[t] = again;
            }
        });
    }
    // The threads must be finished before `shared` is assigned, as copying it during that write
    // would be a data race.
    for (std::thread& t : threads) t.join();
    // From here the four saved slots are the list's only holders, so reading it below proves that
    // it was not freed early.
    shared = Value();
    for (const Value& held : lastHolders) {
        ASSERT_TRUE(held.isArray());
        EXPECT_EQ(held[0]["k"].asString(), "v");
        EXPECT_TRUE(held.strictEquals(lastHolders[0]));
    }
    // The last holders go away on a thread other than the one that built the list. The join keeps
    // `lastHolders` alive for the lambda's reference.
    std::thread([&] { lastHolders.clear(); }).join();
}

// Indexing does not throw: a position past the end gives undefined, and so does indexing a value
// that is not a list. Strict equality compares an int and a double by their numeric value.
TEST(ValueList, IndexingOutOfRangeIsUndefined) {
    Value l = Value::array({1, "x"});
    l.push(Value::array());
    EXPECT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].asString(), "x");
    EXPECT_TRUE(l[7].isUndefined());
    EXPECT_TRUE(Value(3)[0].isUndefined());
    EXPECT_TRUE(Value(1).strictEquals(Value(1.0)));
}

TEST(ValueObject, LargeObjectsKeepOrderAndLookupsThroughCopiesAndErase) {
    Object o;
    for (int i = 0; i < 100; ++i) o.set("k" + std::to_string(i), i);
    // Setting an existing key must neither add a member nor move it: the size stays 100 and "k5"
    // stays at position 5.
    o.set("k5", 500);
    ASSERT_EQ(o.size(), 100u);
    EXPECT_EQ(o.find("k5")->toInt32(), 500);
    EXPECT_EQ(o.members()[5].first, "k5");
    // Erasing closes the gap, so every later member moves down by one: "k4" lands at position 3
    // and "k99" at 98. Lookups have to follow that shift.
    EXPECT_TRUE(o.erase("k3"));
    EXPECT_EQ(o.find("k3"), nullptr);
    EXPECT_EQ(o.find("k99")->toInt32(), 99);
    EXPECT_EQ(o.members()[3].first, "k4");

    // The copy and the moved-to object must each look up in their own members; "extra", added to
    // the copy, may not appear in the other.
    Object copy = o;
    Object moved = std::move(o);
    copy.set("extra", 1);
    EXPECT_EQ(copy.find("k50")->toInt32(), 50);
    EXPECT_EQ(moved.find("k50")->toInt32(), 50);
    EXPECT_EQ(moved.find("extra"), nullptr);
    Object assigned;
    assigned = copy;
    while (assigned.size() > 2) assigned.erase(assigned.members().front().first);
    // The copy had 100 members, 99 remaining keys and "extra". Erasing from the front 98 times
    // shifts all the positions each time and leaves just these two.
    EXPECT_EQ(assigned.find("k99")->toInt32(), 99);
    EXPECT_EQ(assigned.find("extra")->toInt32(), 1);
}

TEST(ValueObject, EveryMemberIsFoundAtEverySizeAcrossTheIndexsGrowth) {
    // sizes around the first index, its first growths and a large object
    for (std::size_t size : {15u, 16u, 17u, 32u, 33u, 64u, 65u, 1000u}) {
        SCOPED_TRACE(size);
        Object o;
        for (std::size_t i = 0; i < size; ++i) {
            o.appendKey("m" + std::to_string(i), Value(static_cast<int>(i)));
            // the newest and the first are found at every step
            ASSERT_EQ(o.find("m" + std::to_string(i))->toInt32(), static_cast<int>(i));
            ASSERT_EQ(o.find("m0")->toInt32(), 0);
        }
        for (std::size_t i = 0; i < size; ++i)
            EXPECT_EQ(o.find("m" + std::to_string(i))->toInt32(), static_cast<int>(i));
        // One past the last name used, so a lookup has to end in a miss at each size, including
        // right after an index has grown.
        EXPECT_EQ(o.find("m" + std::to_string(size)), nullptr);
        EXPECT_EQ(o.find(""), nullptr);
        // a key appended twice: lookups find the first, as a scan does
        o.append("m1", Value(-1));
        EXPECT_EQ(o.find("m1")->toInt32(), 1);
        // Copying has to preserve the rule for doubled keys, whether the copy takes over the
        // lookup index or builds its own.
        Object copy = o;
        EXPECT_EQ(copy.find("m1")->toInt32(), 1);
        EXPECT_EQ(copy.find("m" + std::to_string(size - 1))->toInt32(), static_cast<int>(size - 1));
    }
}

TEST(ValueObject, AppendedKeysOfEveryLengthKeepTheirTextOrderAndLookups) {
    // Keys cut from one text, every length around the short-key room; with
    // and without room reserved, across the size where lookups are indexed.
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
    for (bool reserved : {false, true}) {
        SCOPED_TRACE(reserved ? "reserved" : "growing");
        Object o;
        if (reserved) o.reserve(40);
        for (std::size_t n = 1; n <= 40; ++n) {
            // The view points into the middle of a longer text and has no terminator, so the key
            // must be copied by length. The start varies with n % 3: n = 1 gives "b", 2 gives
            // "cd", 3 gives "abc", so no key is a prefix of the next one.
            const std::string_view key(text.data() + n % 3, n);
            // The returned reference must name the member just added; it is read before the next
            // append.
            Value& slot = o.appendKey(key, Value(static_cast<int>(n)));
            EXPECT_EQ(slot.toInt32(), static_cast<int>(n));
        }
        ASSERT_EQ(o.size(), 40u);
        for (std::size_t n = 1; n <= 40; ++n) {
            const std::string key = text.substr(n % 3, n);
            EXPECT_EQ(o.members()[n - 1].first, key);
            EXPECT_EQ(o.members()[n - 1].first.size(), n);
            const Value* v = o.find(key);
            ASSERT_NE(v, nullptr) << key;
            EXPECT_EQ(v->toInt32(), static_cast<int>(n));
        }
        // This text is 41 characters long, one more than the longest key, so it cannot be present.
        EXPECT_EQ(o.find(text.substr(0, 41)), nullptr);
    }
    Object empty;
    // An empty key is a real member name and must be found like any other, not taken for a missing
    // one.
    empty.appendKey("", Value("e"));
    EXPECT_EQ(empty.find("")->asString(), "e");
}

namespace dvk {
namespace {

// Lists and objects built in the program, deeper or larger than any decoded
// value may be: freeing does not recurse, the text form refuses them.
TEST(ValueBounds, DeepTreesFreeWithoutRecursingAndRefuseTheirText) {
    struct Row {
        const char* name;
        std::function<Value(Value)> wrap;
        bool nestedLists;  // the text form walks lists, not objects
    };
    std::vector<Row> rows = {
        {"lists", [](Value v) { return Value::array({std::move(v)}); }, true},
        {"objects",
         [](Value v) {
             return Value::object({{"x", std::move(v)}});
         },
         false},
        {"mixed",
         [](Value v) {
             return Value::array({1, Value::object({{"a", std::move(v)}, {"b", "t"}}), "u"});
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Value top = Value::array({7});
        // Moving the value in leaves each level with a single holder, so dropping the top has to
        // free all 200000 levels.
        for (int i = 0; i < 200000; ++i) top = row.wrap(std::move(top));
        if (row.nestedLists) {
            EXPECT_THROW(top.toString(), std::length_error);
        } else {
            // An object's text is the fixed "[object Object]", so the walk stops at the first
            // object and the depth below it does not matter.
            EXPECT_NO_THROW(top.toString());
        }
        // a shared part lives on when the tree around it goes
        Value shared = Value::array({1, 2});
        Value holder = Value::array({shared});
        for (int i = 0; i < 1000; ++i) holder = row.wrap(std::move(holder));
        // Freeing has to stop at the inner list, because `shared` still holds it.
        holder = Value();
        // One call per level would need 200000 stack frames here; a recursive release would be
        // likely to exhaust the stack.
        top = Value();
        EXPECT_EQ(shared.toString(), "1,2");
    }
}

TEST(ValueBounds, SharedListsThatDoubleRefuseTheirTextQuickly) {
    Value v = Value::array({1});
    // Each round adds one small list that holds the previous one twice. Memory grows by 60 lists
    // while the text doubles each time, so the refusal has to come long before the walk could
    // finish.
    for (int i = 0; i < 60; ++i) v = Value::array({v, v});  // 2^60 items as text
    EXPECT_THROW(v.toString(), std::length_error);
    // A list is converted to a number through its text, so the same limit applies.
    EXPECT_THROW(v.toNumber(), std::length_error);
    Value small = Value::array({1});
    // Three doublings give 2^3 = 8 items, which shows that sharing by itself is not refused.
    for (int i = 0; i < 3; ++i) small = Value::array({small, small});
    EXPECT_EQ(small.toString(), "1,1,1,1,1,1,1,1");
    // Nested lists are flattened in the text and null prints as nothing, which leaves two commas
    // side by side.
    Value nested = Value::array({Value::array({1, Value::array({2, nullptr})}), 3});
    EXPECT_EQ(nested.toString(), "1,2,,3");
}

}  // namespace
}  // namespace dvk
