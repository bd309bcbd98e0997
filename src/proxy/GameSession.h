#pragma once
// The running session with the game server: who the player is, on which
// platform, which gateway to call, and the start parameters other parts read
// through it. Exactly one session is active.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Value.h"

namespace dvk {

class GameSession {
public:
    static constexpr const char* DEV = "dev";
    static constexpr const char* QQ_PENGYOU = "qq_pengyou";

    // Reads the start parameters (an object of texts).
    explicit GameSession(const Value& startParams);

    // The active session; null until one is installed.
    static GameSession* activeSession() { return active_.get(); }
    static std::shared_ptr<GameSession> activeSessionShared() { return active_; }
    static void setActiveSession(std::shared_ptr<GameSession> session) {
        active_ = std::move(session);
    }

    // The social container's current user, when one is known. The container
    // bridge installs this; without it the start parameter `uid` is used.
    using ContainerUserSource = std::function<std::optional<std::string>()>;
    static void setContainerUserSource(ContainerUserSource source) {
        containerUser_ = std::move(source);
    }
    // A uniform fraction in [0, 1) for request ids; tests install their own.
    using RandomSource = std::function<double()>;
    static void setRandomSource(RandomSource source);

    std::string userId() const;
    void setUserId(std::string id) { userId_ = std::move(id); }
    const std::string& version() const { return version_; }
    void setVersion(std::string v) { version_ = std::move(v); }
    const std::string& cache_buster() const { return cacheBuster_; }
    void setCache_buster(std::string v) { cacheBuster_ = std::move(v); }
    const std::string& environment() const { return environment_; }
    void setEnvironment(std::string v) { environment_ = std::move(v); }
    const std::string& sessionId() const { return sessionId_; }
    void setSessionId(std::string v) { sessionId_ = std::move(v); }
    const std::string& appId() const { return appId_; }
    void setAppId(std::string v) { appId_ = std::move(v); }
    const std::string& requestId() const { return requestId_; }
    void setRequestId(std::string v) { requestId_ = std::move(v); }
    // The request id as made at the first attempt, without the retry history:
    // the key the gateway deduplicates re-sent requests on.
    const std::string& requestKey() const { return requestKey_; }
    std::string apiVersion() const { return ""; }
    bool openvip() const { return openvip_ == "open"; }
    std::string toString() const;

    // Gives the active session a new request id.
    static void generateUniqueRequestId();
    // Appends one retry-history element to the active session's request id.
    static void appendHistoryToRequestId(int retryCount, int sleepRetryCount, int goodCloseCount,
                                         int badCloseCount, double ageMs);

    std::int32_t authcode = 0;
    std::string sns_id = "mobile";
    std::string gameuid;
    std::string questUrl;
    std::string help_url;
    std::string openkey;
    std::string language = "cn";
    std::int32_t isNewUser = 0;
    std::string gateway;
    std::string updateUrl;
    Value vip_obj = Value::object({{"is_valid", 0}, {"is_annual", 0}, {"level", 0}});

private:
    void makeRequestId();

    std::string userId_;
    std::string sessionId_;
    std::string cacheBuster_;
    std::string environment_;
    std::string appId_;
    std::string version_;
    std::string requestId_;
    std::string requestKey_;
    std::string openvip_;

    static inline std::shared_ptr<GameSession> active_;
    static inline ContainerUserSource containerUser_;
};

// A snapshot of the session taken for each send attempt (for logs only).
struct AmfGameSession {
    explicit AmfGameSession(const GameSession* session);
    std::string api_version;
    std::string uid;
    std::string session_id;
    std::string req_id;
    std::string toString() const;
};

}  // namespace dvk
