#pragma once
// A simpler request queue over the same send attempt: one request at a time,
// 3000 ms per attempt, and a request whose connection has not opened by then
// is sent again, at most twice. Once the connection has opened the request
// waits for its reply; an error ends it at once.

#include <deque>
#include <memory>

#include "proxy/GameServerProxy.h"
#include "runtime/Scheduler.h"

namespace dvk {

class GatedGameServerProxy final : public GameServerProxy {
public:
    static constexpr double TIMEOUT_MILLIS = 3000;
    static constexpr int MAX_NUM_RETRIES = 2;
    static inline bool isTimeoutEnabled = true;

    explicit GatedGameServerProxy(std::string gateway, std::uint16_t objectEncoding = 3)
        : GameServerProxy(std::move(gateway), objectEncoding) {}
    ~GatedGameServerProxy() override;

    void sendRequest(std::shared_ptr<IGameServerRequest> request) override;
    std::int32_t requestQueueSize() const override {
        return static_cast<std::int32_t>(queue_.size());
    }
    bool hasActiveRequest() const { return active_ != nullptr; }

private:
    void processNextRequest();
    void onTimeout();
    void failActive(const Value& event);
    void closeConnection() override;

    void onConnectionOpen(const Value& ev) override;
    void onIoError(const Value& ev) override;
    void onSecurityError(const Value& ev) override;
    void onError(const Value& ev) override;
    void onBadReply(const Value& ev) override;

    std::deque<std::shared_ptr<IGameServerRequest>> queue_;
    std::shared_ptr<IGameServerRequest> active_;
    std::shared_ptr<AMFConnection> connection_;
    TimerHandle timer_;
    bool opened_ = false;
    int retryCount_ = 0;
};

}  // namespace dvk
