/*
 * Checks the analytics, offer wall and social bridge managers, largely against fakes that record
 * calls as text, so that one list comparison covers both order and arguments. The managers live in
 * static state: a test installs or configures its fake, the first instance() call puts it to use,
 * and the fixture resets all three afterwards so that nothing carries over to the next test. The
 * bridge is driven first without a container and then with one that echoes its arguments.
 */
#include <gtest/gtest.h>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/KqmProxyManager.h"
#include "game/analytics/LoggingSdk.h"
#include "game/analytics/OfferWallManager.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

struct RecordingSdk : IAnalyticsSdk {
    void start(const std::string& key, int policy, const std::string& channel) override {
        calls.push_back("start " + key + " " + std::to_string(policy) + " " + channel);
    }
    void setLogEnabled(bool on) override {
        calls.push_back(std::string("log ") + (on ? "on" : "off"));
    }
    void setCrashReportEnabled(bool on) override {
        calls.push_back(std::string("crash ") + (on ? "on" : "off"));
    }
    void event(const std::string& id) override { calls.push_back("event " + id); }
    void eventWithLabel(const std::string& id, const std::string& label) override {
        calls.push_back("label " + id + " " + label);
    }
    void startOfferWall(const std::string& id) override { calls.push_back("offerwall " + id); }
    void startAdvertising(const std::string& id) override { calls.push_back("ads " + id); }
    void reportAppDownloadGoal() override { calls.push_back("goal"); }
    std::vector<std::string> calls;
};

class AnalyticsTest : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the managers are reset while the
    // virtual runtime is still in place.
    ~AnalyticsTest() override {
        AnalyticsManager::reset();
        OfferWallManager::reset();
        KqmProxyManager::reset();
    }
    // The clock starts at 1767225600500 ms, which is 1767225600.5 s. The half second makes the
    // rounding visible: cutting it off would give 1767225600 instead of the expected 1767225601.
    ScopedVirtualRuntime rt{1767225600500.0};
};

TEST_F(AnalyticsTest, FirstUseStartsTheSdkThenEventsGoThrough) {
    auto sdk = std::make_shared<RecordingSdk>();
    AnalyticsManager::install(sdk, "k", [] { return std::string("u7"); });
    // Installing must not start the sdk; that waits for the first instance() call.
    EXPECT_TRUE(sdk->calls.empty());
    AnalyticsManager& a = AnalyticsManager::instance();
    a.reportEvent("game_action", "loading_start");
    a.reportEvent("ui_click");
    // A null id is dropped whole: the expected list below has no entry for it, not even for its
    // label.
    a.reportEvent(static_cast<const char*>(nullptr), "ignored");
    a.reportLogin();
    // The set-up calls come before the first event. A login is a plain event whose id carries the
    // user id from the installed function, so "u7" gives "user login:u7".
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"start k 0 gpad", "log on", "crash on",
                                                    "label game_action loading_start",
                                                    "event ui_click", "event user login:u7"}));
    EXPECT_EQ(a.createdAtSeconds(), 1767225601.0);  // rounded up
    EXPECT_EQ(&AnalyticsManager::instance(), &a);
}

TEST_F(AnalyticsTest, TheLoggingSdkNeverWritesKeys) {
    log::setStderrLevel(log::Level::Error);
    log::Capture cap;
    LoggingSdk sdk;
    sdk.start("secret-analytics-key", 0, "gpad");
    sdk.startOfferWall("secret-offer-id");
    sdk.eventWithLabel("game_action", "harvest");
    // Both keys begin with "secret", so one search covers them. The two checks after it show that
    // the capture did receive lines; without them this one would also pass on an empty log.
    EXPECT_FALSE(cap.contains("secret"));
    EXPECT_TRUE(cap.contains("key set"));
    EXPECT_TRUE(cap.contains("game_action label harvest"));
}

TEST_F(AnalyticsTest, OfferWallStartsOnceWithItsPublicIdOnly) {
    RecordingSdk sdk;
    OfferWallManager::configure(&sdk, "id-1");
    OfferWallManager::instance();
    OfferWallManager::instance();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"offerwall id-1"}));
}

TEST_F(AnalyticsTest, WithoutAContainerTheBridgeAnswersEmpty) {
    KqmProxyManager& k = KqmProxyManager::instance();
    EXPECT_EQ(k.mode(), "");
    EXPECT_EQ(k.appId(), "");
    EXPECT_EQ(k.authKey(), "");
    EXPECT_EQ(k.getUserByGameUId("123"), nullptr);
    EXPECT_EQ(k.getUserBySNSUId("s1"), nullptr);
    EXPECT_FALSE(k.snsUser());
    // One flag serves all four callbacks, so a single call from any of them fails the test. Code
    // that waits for such a callback gets no answer while there is no container.
    bool called = false;
    k.isVip([&](const Value&) { called = true; });
    k.getUserProfile([&](const Value&) { called = true; });
    k.showInviteFriends([&](const Value&) { called = true; });
    k.postFeed(
        1, [&](const Value&) { called = true; }, FeedObject({"t"}, {"b"}), "f");
    k.showFreeGift();
    EXPECT_FALSE(called);
}

TEST_F(AnalyticsTest, AContainerGetsTheRequestsForwarded) {
    struct Container : ISocialContainer {
        Value property(const std::string& name) const override {
            // Two different answers, so that an appId() which asked for the wrong property would
            // be noticed.
            return name == "appId" ? "app" : "auth";
        }
        void call(const std::string& name, Value args,
                  std::function<void(const Value&)> cb) override {
            names.push_back(name);
            // Echoing the arguments lets the test see, through the callback, what the manager
            // passed in.
            if (cb) cb(args);
        }
        std::vector<std::string> names;
    };
    auto c = std::make_shared<Container>();
    KqmProxyManager& k = KqmProxyManager::instance();
    k.init(KqmProxyManager::CONTAINERMODE, c);
    k.snsAppFriends.push_back({"g1", "p.png"});
    Value chosen;
    k.showInviteFriends([&](const Value& v) { chosen = v; });
    k.trackEvent("c", "a");
    EXPECT_EQ(k.appId(), "app");
    EXPECT_EQ(k.authKey(), "auth");
    ASSERT_NE(k.getUserByGameUId("g1"), nullptr);
    EXPECT_EQ(c->names, (std::vector<std::string>{"showInviteFriends", "trackEvent"}));
    EXPECT_TRUE(chosen.isArray());
}

}  // namespace
}  // namespace dvk
