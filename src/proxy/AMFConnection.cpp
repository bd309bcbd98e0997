#include "proxy/AMFConnection.h"

#include <stdexcept>

#include "proxy/ProtocolEvent.h"
#include "proxy/TavroAmfMessage.h"
#include "runtime/Log.h"
#include "runtime/amf/AmfError.h"

namespace dvk {

std::shared_ptr<AMFConnection> AMFConnection::create(const std::string& address) {
    std::shared_ptr<AMFConnection> c(new AMFConnection());
    c->connect(address);
    return c;
}

AMFConnection::~AMFConnection() = default;

void AMFConnection::connect(const std::string& address) {
    if (stream_) {
        try {
            close();
        } catch (const std::logic_error&) {
            // a finished stream needs no closing
        }
    }
    url_ = address;
    lastStatus_ = 0;
    log::debug("Connect called: " + address);
}

void AMFConnection::pass(const std::string& type, Value data) {
    Event e(type, std::move(data));
    dispatchEvent(e);
}

void AMFConnection::call(const std::string& operation, std::shared_ptr<IAMFResponder> responder,
                         const AmfGameSession&, const Value& payloads) {
    std::string responseURI = "/";
    responseURI += std::to_string(responseCounter_++);
    responders_[responseURI] = std::move(responder);
    unanswered_.insert(responseURI);
    GameSession* session = GameSession::activeSession();
    if (!session) throw std::runtime_error("no active game session");

    amf::AMFPacket packet;
    packet.version = objectEncoding();
    packet.headers = headers_;
    packet.messages.push_back(TavroAmfMessage::make(operation, responseURI, *session, payloads[0]));

    std::weak_ptr<AMFConnection> weak = weak_from_this();
    net::HttpCallbacks cb;
    cb.onOpen = [weak] {
        if (auto self = weak.lock()) {
            log::debug("Request connection open: " + self->url_);
            self->pass(ProtocolEvent::OPEN, ProtocolEvent::make(ProtocolEvent::OPEN, self->url_));
        }
    };
    cb.onStatus = [weak](int status) {
        if (auto self = weak.lock()) {
            self->lastStatus_ = status;
            log::debug("Request http status " + std::to_string(status) + ": " + self->url_);
            Value ev = ProtocolEvent::make(ProtocolEvent::HTTP_STATUS, std::to_string(status));
            ev.set("status", status);
            self->pass(ProtocolEvent::HTTP_STATUS, ev);
        }
    };
    cb.onError = [weak](std::string text) {
        if (auto self = weak.lock()) {
            log::debug("Request io error " + text + ": " + self->url_);
            self->pass(ProtocolEvent::IO_ERROR, ProtocolEvent::make(ProtocolEvent::IO_ERROR, text));
        }
    };
    cb.onComplete = [weak](net::Bytes body) {
        if (auto self = weak.lock()) self->onComplete(std::move(body));
    };
    stream_ = net::HttpTransport::current().post(
        net::HttpPost{url_, AMF_CONTENT_TYPE, packet.encode()}, std::move(cb));
}

void AMFConnection::onComplete(net::Bytes body) {
    auto keepAlive = shared_from_this();
    if (lastStatus_ != 200) {
        std::string text = "HTTP status " + std::to_string(lastStatus_);
        log::error("Request failed, " + text + ": " + url_);
        responders_.clear();
        pass(ProtocolEvent::BAD_REPLY, ProtocolEvent::make(ProtocolEvent::BAD_REPLY, text));
        return;
    }
    try {
        handleReply(amf::AMFPacket::decode(body));
    } catch (const amf::AmfError& e) {
        log::error("Request reply cannot be decoded (" + std::string(e.what()) + "): " + url_);
        responders_.clear();
        pass(ProtocolEvent::BAD_REPLY,
             ProtocolEvent::make(ProtocolEvent::BAD_REPLY,
                                 std::string("undecodable reply: ") + e.what()));
        return;
    }
    if (!unanswered_.empty()) {
        log::error("Request reply carried no answer for " + *unanswered_.begin() + ": " + url_);
        unanswered_.clear();
        pass(ProtocolEvent::BAD_REPLY,
             ProtocolEvent::make(ProtocolEvent::BAD_REPLY, "no answer in the reply"));
        return;
    }
    log::debug("Request complete: " + url_);
    pass(ProtocolEvent::COMPLETE, ProtocolEvent::make(ProtocolEvent::COMPLETE, url_));
}

void AMFConnection::handleReply(const amf::AMFPacket& packet) {
    for (const amf::AMFHeader& h : packet.headers) {
        auto fn = client.find(h.name);
        if (fn == client.end() || !fn->second) continue;
        try {
            fn->second(h.data);
        } catch (const std::exception&) {
            // a header handler's error does not stop the reply
        }
    }
    for (const amf::AMFMessage& m : packet.messages) {
        const std::string& target = m.targetURI;
        auto slash = target.size() > 1 ? target.find('/', 1) : std::string::npos;
        if (slash == std::string::npos) continue;
        std::string responseURI = target.substr(0, slash);
        std::string kind = target.substr(slash + 1);
        auto it = responders_.find(responseURI);
        if (it == responders_.end()) continue;
        std::shared_ptr<IAMFResponder> responder = it->second;
        responders_.erase(it);
        if (kind != "onResult" && kind != "onStatus") continue;
        unanswered_.erase(responseURI);
        // a responder's error must not leave the request open
        try {
            if (kind == "onResult")
                responder->amfResult(m.body);
            else
                responder->amfStatus(m.body);
        } catch (const std::exception& e) {
            log::error(std::string("Reply handling raised: ") + e.what());
        }
    }
}

void AMFConnection::close() {
    responders_.clear();
    unanswered_.clear();
    if (!stream_) throw std::logic_error("the connection has no stream");
    std::unique_ptr<net::HttpStream> stream = std::move(stream_);
    stream->close();
}

void AMFConnection::addHeader(const std::string& name, bool mustUnderstand, Value data) {
    headers_.push_back(amf::AMFHeader{name, mustUnderstand, std::move(data)});
}

bool AMFConnection::removeHeader(const std::string& name) {
    auto before = headers_.size();
    std::erase_if(headers_, [&](const amf::AMFHeader& h) { return h.name == name; });
    return headers_.size() != before;
}

}  // namespace dvk
