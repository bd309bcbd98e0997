#pragma once
// The outside analytics, offer-wall and advertising SDKs, as the game calls
// them. They live outside this program; LoggingSdk records the calls.

#include <string>

namespace dvk {

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void start(const std::string& appKey, int reportPolicy, const std::string& channel) = 0;
    virtual void setLogEnabled(bool on) = 0;
    virtual void setCrashReportEnabled(bool on) = 0;
    virtual void event(const std::string& id) = 0;
    virtual void eventWithLabel(const std::string& id, const std::string& label) = 0;
    // Offer wall and advertising, started once by the store shell.
    virtual void startOfferWall(const std::string& offerWallAppId) = 0;
    virtual void startAdvertising(const std::string& adAppId) = 0;
    virtual void reportAppDownloadGoal() = 0;
};

}  // namespace dvk
