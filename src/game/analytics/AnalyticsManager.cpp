/*
 * Keeps one manager, built on first use from a setup stored apart from it. install and reset drop
 * the manager and change the setup, so the next instance call builds a new one.
 */
#include "game/analytics/AnalyticsManager.h"

#include <cmath>

#include "game/analytics/LoggingSdk.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {
struct Setup {
    std::shared_ptr<IAnalyticsSdk> sdk;
    std::string appKey;
    std::function<std::string()> userId;
};
// A static inside a function is created on the first call, so code that runs during static
// initialization finds it ready.
Setup& setup() {
    static Setup s;
    return s;
}
std::unique_ptr<AnalyticsManager>& slot() {
    static std::unique_ptr<AnalyticsManager> m;
    return m;
}
}  // namespace

AnalyticsManager& AnalyticsManager::instance() {
    auto& m = slot();
    if (!m) {
        Setup& s = setup();
        if (!s.sdk) s.sdk = std::make_shared<LoggingSdk>();
        // Plain new, because std::make_unique cannot reach the private constructor.
        m.reset(new AnalyticsManager(s.sdk, s.appKey, s.userId));
    }
    return *m;
}

void AnalyticsManager::install(std::shared_ptr<IAnalyticsSdk> sdk, std::string appKey,
                               std::function<std::string()> userId) {
    // References obtained from instance end with the old manager and must not be kept across this
    // call.
    slot().reset();
    setup() = Setup{std::move(sdk), std::move(appKey), std::move(userId)};
}

void AnalyticsManager::reset() {
    slot().reset();
    setup() = Setup{};
}

AnalyticsManager::AnalyticsManager(std::shared_ptr<IAnalyticsSdk> sdk, const std::string& appKey,
                                   std::function<std::string()> userId)
    : sdk_(std::move(sdk)), userId_(std::move(userId)) {
    // Rounds up to whole seconds: 1500 ms gives 2.
    createdAt_ = std::ceil(Runtime::nowMs() / 1000.0);
    sdk_->start(appKey, 0, CHANNEL);
    sdk_->setLogEnabled(true);
    sdk_->setCrashReportEnabled(true);
}

void AnalyticsManager::reportEvent(const char* id, const std::string& label, int) {
    if (!id) return;
    if (!label.empty()) {
        sdk_->eventWithLabel(id, label);
    } else {
        sdk_->event(id);
    }
}

void AnalyticsManager::reportLogin() {
    // The id is asked for at each call, so one that becomes known after the manager was built is
    // still reported.
    sdk_->event("user login:" + (userId_ ? userId_() : std::string()));
}

}  // namespace dvk
