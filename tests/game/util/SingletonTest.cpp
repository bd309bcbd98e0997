/*
 * Checks the singleton base: getInstance makes the object on first use, destroyInstance drops it,
 * and constructing another one beside it throws. Instances are static and outlast a test, so each
 * test that makes one destroys it at the end.
 */
#include <gtest/gtest.h>

#include "game/util/Singleton.h"

namespace dvk {
namespace {

// Uses the default failure kind, which throws TavroSingletonError with kClassName in the message.
class TavroManaged : public Singleton<TavroManaged> {
  public:
    static constexpr const char* kClassName = "dvk.test::TavroManaged";
    explicit TavroManaged(Guard g) : Singleton(g) {}
    int value = 0;
};

// The Plain kind throws SingletonError with a fixed text. The default for v lets getInstance
// construct it without a value.
class PlainManaged : public Singleton<PlainManaged, SingletonFailure::Plain> {
  public:
    explicit PlainManaged(Guard g, int v = 0) : Singleton(g), value(v) {}
    int value;
};

TEST(SingletonTest, OneInstanceMadeOnFirstUse) {
    // Clears any earlier instance so that the test does not depend on run order.
    TavroManaged::destroyInstance();
    EXPECT_FALSE(TavroManaged::hasInstance());
    TavroManaged& a = TavroManaged::getInstance();
    a.value = 5;
    EXPECT_EQ(&TavroManaged::instance(), &a);
    EXPECT_EQ(TavroManaged::getInstance().value, 5);
    TavroManaged::destroyInstance();
    // A fresh object, so the 5 is gone.
    EXPECT_EQ(TavroManaged::getInstance().value, 0);
    TavroManaged::destroyInstance();
}

TEST(SingletonTest, SecondConstructionFails) {
    TavroManaged::getInstance();
    try {
        TavroManaged second{TavroManaged::Guard{}};
        FAIL() << "constructed twice";
    } catch (const TavroSingletonError& e) {
        EXPECT_STREQ(e.what(), "dvk.test::TavroManaged is a singleton!");
    }
    TavroManaged::destroyInstance();

    PlainManaged::getInstance();
    try {
        PlainManaged second{PlainManaged::Guard{}};
        FAIL() << "constructed twice";
    } catch (const SingletonError& e) {
        EXPECT_STREQ(e.what(), "Singleton!");
    }
    // A failed construction leaves the first instance standing.
    EXPECT_TRUE(PlainManaged::hasInstance());
    PlainManaged::destroyInstance();
}

TEST(SingletonTest, CreateInstanceReplacesTheOne) {
    PlainManaged::getInstance();
    // The 7 is passed on to the constructor, and getInstance then returns this object instead of
    // the one holding 0.
    EXPECT_EQ(PlainManaged::createInstance(7).value, 7);
    EXPECT_EQ(PlainManaged::getInstance().value, 7);
    PlainManaged::destroyInstance();
}

TEST(SingletonTest, ErrorMessageReplacesEveryToken) {
    EXPECT_EQ(TavroSingletonError::messageFor("a::B"), "a::B is a singleton!");
    EXPECT_STREQ(TavroSingletonError::MSG, "%OBJ% is a singleton!");
}

}  // namespace
}  // namespace dvk
