#pragma once
// The request queue: one request at a time, each attempt watched by a
// time-out (10 s, then 20 s), one retry, statistics, and every request ended
// by handing its responder the reply body or the event that made it fail.
//
// Time-outs are on from the first request, so that a stalled log-in cannot
// hang the start-up. A reply the server sent but that cannot be used (see
// AMFConnection) ends the request at once: the server has answered, and
// sending again would not change the answer.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "proxy/GameServerProxy.h"
#include "runtime/Scheduler.h"

namespace dvk {

class SpecialGameServerProxy final : public GameServerProxy {
public:
    static constexpr std::array<double, 2> SERVER_REQUEST_TIMEOUT_MILLIS = {10000, 20000};
    static constexpr const char* TRYING = "trying";
    static constexpr const char* SUCCESS = "success";
    static constexpr const char* ERROR = "error";
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr const char* PERFORM_RETRY = "perform_retry";
    static constexpr const char* CLOSING_TO_GIVE_UP = "closing_to_give_up";
    static constexpr const char* FAILURE = "failure";

    static inline bool isTimeoutEnabled = true;

    static inline std::int32_t numRequestAttempts = 0;
    static inline std::int32_t numRequestSucceeds = 0;
    static inline std::int32_t numRequestFailures = 0;
    static inline std::int32_t numRequestBadCloseErrors = 0;
    static inline double totalRequestTimeSeconds = 0;
    static inline double successRequestTimeSeconds = 0;
    static inline double failureRequestTimeSeconds = 0;
    static inline std::vector<std::int32_t> requestAttemptCounts = std::vector<std::int32_t>(7, 0);

    explicit SpecialGameServerProxy(std::string gateway, std::uint16_t objectEncoding = 3)
        : GameServerProxy(std::move(gateway), objectEncoding) {}
    ~SpecialGameServerProxy() override;

    void sendRequest(std::shared_ptr<IGameServerRequest> request) override;
    std::int32_t requestQueueSize() const override {
        return static_cast<std::int32_t>(queue_.size());
    }

    static std::int32_t avgRequestTimeSecs();
    static std::int32_t avgSuccessRequestTimeSecs();
    static std::int32_t avgFailureRequestTimeSecs();
    static std::string retryDetailsStr();
    // Back to the start-of-program statistics (tests).
    static void resetStatistics();

    const std::string& state() const { return state_; }
    bool hasActiveRequest() const { return active_ != nullptr; }

private:
    void processNextRequest();
    void incrementRequestAttemptCount();
    void startTimer();
    void onTimeout();
    void closeConnection() override;
    void destroyConnection();
    void onRequestComplete(bool success);
    void finish();

    void onHttpStatus(const Value& ev) override;
    void onComplete(const Value& ev) override;
    void onIoError(const Value& ev) override;
    void onSecurityError(const Value& ev) override;
    void onError(const Value& ev) override;
    void onBadReply(const Value& ev) override;

    std::deque<std::shared_ptr<IGameServerRequest>> queue_;
    std::shared_ptr<IGameServerRequest> active_;
    std::shared_ptr<AMFConnection> connection_;
    TimerHandle timer_;
    std::string state_;
    Value lastError_;
    double firstAttemptMs_ = 0;
    std::string previousRequestText_;
    int retryCount_ = 0;
    int sleepRetries_ = 0;
    int goodCloses_ = 0;
    int badCloses_ = 0;
};

}  // namespace dvk
