// The run's context: ports start at their defaults, installed services stand
// in for them, and the single instances live and end with the context.

#include <gtest/gtest.h>

#include "game/services/GameServices.h"
#include "game/util/Singleton.h"
#include "game/util/TavroSingletonError.h"

namespace dvk {
namespace {

// Counts live instances: alive rises only once the Singleton base has been constructed, so a
// constructor that throws there leaves the count unchanged and runs no destructor.
struct Counted : Singleton<Counted> {
    static constexpr const char* kClassName = "dvk::Counted";
    explicit Counted(Guard g) : Singleton(g) { ++alive; }
    ~Counted() { --alive; }
    int value = 0;
    static inline int alive = 0;
};

struct LoudHud : IHudService {
    std::string state() const override { return "BATTLE"; }
};

TEST(GameServices, EachContextHoldsItsOwnInstancesAndEndsThem) {
    {
        GameServices outer;
        Counted::getInstance().value = 1;
        {
            GameServices inner;
            // The outer run stored 1, so reading 0 shows that getInstance follows the current
            // context; this call also creates the second instance, taking alive from 1 to 2.
            EXPECT_EQ(Counted::getInstance().value, 0) << "a fresh instance in the inner run";
            Counted::getInstance().value = 2;
        }
        EXPECT_EQ(Counted::alive, 1) << "the inner run's instance ended with it";
        EXPECT_EQ(Counted::getInstance().value, 1) << "the outer run's instance is back";
        // The outer instance is still live here, so the base constructor throws before the body
        // can add to alive.
        EXPECT_THROW(Counted second{Counted::Guard{}}, TavroSingletonError)
            << "one instance at a time within a run";
    }
    // Zero needs both the outer instance destroyed and the rejected second one never counted.
    EXPECT_EQ(Counted::alive, 0);
}

TEST(GameServices, PortsStartAtTheirDefaultsAndInstalledServicesReplaceThem) {
    GameServices context;
    EXPECT_EQ(&services(), &context);
    EXPECT_EQ(context.hud().state(), "DEFAULT");
    EXPECT_FALSE(context.root().isStartupComplete());
    EXPECT_EQ(context.map().controllerState(), "HOME");
    EXPECT_EQ(context.area().targetPlayer(), nullptr);
    EXPECT_EQ(context.battle().battleType(), -1);
    EXPECT_FALSE(context.battle().battleFormationId());
    EXPECT_TRUE(context.quests().updateQuestsTasks("a", "b", false, 1, false).isArray());
    EXPECT_FALSE(context.analytics().snsUser());
    // Declared after the context, so it is destroyed first; the port must be back at its default
    // by then.
    LoudHud hud;
    context.setHud(&hud);
    EXPECT_EQ(services().hud().state(), "BATTLE");
    context.restoreDefaults();
    EXPECT_EQ(services().hud().state(), "DEFAULT");
    // Installed again so that the null case starts from BATTLE; otherwise the DEFAULT left by
    // restoreDefaults would satisfy the last check by itself.
    context.setHud(&hud);
    context.setHud(nullptr);
    EXPECT_EQ(services().hud().state(), "DEFAULT");
}

}  // namespace
}  // namespace dvk
