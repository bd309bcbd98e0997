#pragma once
// The one entry point for analytics. The first use of instance() starts the
// SDK; install() picks the SDK and the application key beforehand (the key
// is a deployment setting, never part of the source).

#include <functional>
#include <memory>
#include <string>

#include "game/analytics/IAnalyticsSdk.h"

namespace dvk {

class AnalyticsManager {
public:
    static AnalyticsManager& instance();
    // Replaces the manager; the next instance() use starts the given SDK.
    static void install(std::shared_ptr<IAnalyticsSdk> sdk, std::string appKey,
                        std::function<std::string()> userId = {});
    static void reset();

    // A null id sends nothing; an empty label selects the plain event call.
    void reportEvent(const char* id, const std::string& label = "", int times = -1);
    void reportEvent(const std::string& id, const std::string& label = "", int times = -1) {
        reportEvent(id.c_str(), label, times);
    }
    void reportLogin();

    double createdAtSeconds() const { return createdAt_; }
    IAnalyticsSdk& sdk() { return *sdk_; }

    static constexpr const char* CHANNEL = "gpad";

private:
    AnalyticsManager(std::shared_ptr<IAnalyticsSdk> sdk, const std::string& appKey,
                     std::function<std::string()> userId);
    std::shared_ptr<IAnalyticsSdk> sdk_;
    std::function<std::string()> userId_;
    double createdAt_ = 0;
};

}  // namespace dvk
