#pragma once
// The SDKs of this build: every call is written to the log, nothing leaves
// the machine. Keys are never logged, only whether one is set.

#include "game/analytics/IAnalyticsSdk.h"

namespace dvk {

class LoggingSdk : public IAnalyticsSdk {
public:
    void start(const std::string& appKey, int reportPolicy, const std::string& channel) override;
    void setLogEnabled(bool on) override;
    void setCrashReportEnabled(bool on) override;
    void event(const std::string& id) override;
    void eventWithLabel(const std::string& id, const std::string& label) override;
    void startOfferWall(const std::string& offerWallAppId) override;
    void startAdvertising(const std::string& adAppId) override;
    void reportAppDownloadGoal() override;
};

}  // namespace dvk
