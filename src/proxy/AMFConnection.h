#pragma once
// One AMF remoting connection: encodes a packet for each call, posts it,
// decodes the reply packet and hands each reply message to the responder
// registered for its response URI. The stream's notices are passed on as
// events (ProtocolEvent types); the reply is handled before "complete" is
// passed on.
//
// A reply that the server sent but that cannot be used (an HTTP status other
// than 200, bytes that do not decode, no answer for a call) is passed on as
// "badReply" instead of "complete", so that nothing waits for an answer that
// will not come.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "proxy/AMFResponder.h"
#include "proxy/GameSession.h"
#include "runtime/EventDispatcher.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/net/HttpTransport.h"

namespace dvk {

class AMFConnection : public EventDispatcher, public std::enable_shared_from_this<AMFConnection> {
public:
    static constexpr const char* AMF_CONTENT_TYPE = "application/x-amf";
    static constexpr std::int32_t UNKNOWN_CONTENT_LENGTH = -1;
    static constexpr std::uint8_t AVMPLUS_TYPE_MARKER = 0x11;
    static inline std::uint16_t defaultObjectEncoding = 3;

    static std::shared_ptr<AMFConnection> create(const std::string& address = "");
    ~AMFConnection() override;

    void connect(const std::string& address);
    // Sends `operation` with the per-command records `payloads[0]` of the
    // active session. Errors while building, encoding or posting pass to the
    // caller.
    void call(const std::string& operation, std::shared_ptr<IAMFResponder> responder,
              const AmfGameSession& snapshot, const Value& payloads);
    // Forgets the pending responders and closes the stream; throws
    // std::logic_error when the stream is not open.
    void close();
    bool connected() const { return stream_ && stream_->connected(); }

    void addHeader(const std::string& name, bool mustUnderstand = false, Value data = {});
    bool removeHeader(const std::string& name);

    const std::string& url() const { return url_; }
    const std::string& uri() const { return url_; }
    std::uint16_t objectEncoding() const { return objectEncoding_.value_or(defaultObjectEncoding); }
    void setObjectEncoding(std::uint16_t e) { objectEncoding_ = e; }
    std::uint32_t responseCounter() const { return responseCounter_; }

    // Functions called with the values of reply headers of their name.
    std::map<std::string, std::function<void(const Value&)>> client;

private:
    AMFConnection() = default;
    void onComplete(net::Bytes body);
    void handleReply(const amf::AMFPacket& packet);
    void pass(const std::string& type, Value data);

    std::string url_;
    std::optional<std::uint16_t> objectEncoding_;
    std::unique_ptr<net::HttpStream> stream_;
    std::uint32_t responseCounter_ = 0;
    std::map<std::string, std::shared_ptr<IAMFResponder>> responders_;
    std::set<std::string> unanswered_;
    std::vector<amf::AMFHeader> headers_;
    int lastStatus_ = 0;
};

}  // namespace dvk
