/*
 * Keeps what the send path learns about a request while it runs. GameServerProxy stores the id and
 * the sent time on each attempt and the response and close times around the result handler;
 * serverTimingDetailsStr reads the times back for log text. A derived class adds the commands and
 * their encoding.
 */
#pragma once
// The timing and HTTP status record of a request.

#include <cstdint>
#include <string>

#include "proxy/IGameServerRequest.h"

namespace dvk {

class AbstractRequest : public IGameServerRequest {
public:
    explicit AbstractRequest(GameSession* session) : session_(session) {}

    GameSession* sessionData() const override { return session_; }
    std::int32_t id() const override { return id_; }
    void setId(std::int32_t id) override { id_ = id; }
    double timeRequestSent() const override { return timeRequestSent_; }
    void setTimeRequestSent(double ms) override { timeRequestSent_ = ms; }
    double timeResponseReceived() const override { return timeResponseReceived_; }
    void setTimeResponseReceived(double ms) override { timeResponseReceived_ = ms; }
    double timeConnectionClosed() const override { return timeConnectionClosed_; }
    void setTimeConnectionClosed(double ms) override { timeConnectionClosed_ = ms; }
    double timeCanceled() const override { return timeCanceled_; }
    void setTimeCanceled(double ms) override { timeCanceled_ = ms; }
    std::string httpStatusHistory() const override { return httpStatusHistory_; }
    void setHttpStatusHistory(std::string h) override { httpStatusHistory_ = std::move(h); }

    // "req=HH:MM:SS, resp=..., close=..., cancel=..., now=..." in server time.
    std::string serverTimingDetailsStr() const;
    static std::string timeText(double deviceMs);

private:
    // Held as a plain pointer and not deleted here; it may be null, and then GameServerProxy uses
    // the active session for the address.
    GameSession* session_;
    // Stays -1 until the first send attempt; each re-send replaces it.
    std::int32_t id_ = -1;
    // This time and those below are device milliseconds; 0 means that it has not happened yet.
    double timeRequestSent_ = 0;
    double timeResponseReceived_ = 0;
    double timeConnectionClosed_ = 0;
    double timeCanceled_ = 0;
    std::string httpStatusHistory_;
};

}  // namespace dvk
