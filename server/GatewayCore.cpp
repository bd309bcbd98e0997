#include "server/GatewayCore.h"

#include <chrono>
#include <cmath>

#include "proxy/RequestEnvelope.h"
#include "runtime/Log.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

namespace dvk::gateway {

namespace {

double systemNowMs() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

Bytes resultPacket(const Value& body) {
    amf::AMFPacket p;
    p.messages.push_back({"/0/onResult", "null", body});
    return p.encode();
}

}  // namespace

GatewayCore::GatewayCore(DeploymentSettings settings, std::function<double()> nowMs)
    : settings_(std::move(settings)), nowMs_(nowMs ? std::move(nowMs) : systemNowMs) {
    key_ = settings_.get(DeploymentSettings::SIGNING_KEY);
    if (key_.empty()) throw std::runtime_error("the deployment settings hold no signing_key");
    if (auto t = settings_.find("time_tolerance_seconds")) {
        double v = stringToNumber(*t);
        if (std::isfinite(v) && v >= 0) toleranceSeconds_ = v;
    }
}

void GatewayCore::registerHandler(const std::string& wireName, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[wireName] = std::move(handler);
}

bool GatewayCore::hasHandler(const std::string& wireName) const {
    return handlers_.count(wireName) > 0;
}

void GatewayCore::setSessionCheck(std::function<std::optional<std::string>(const Value&)> check) {
    std::lock_guard lock(mutex_);
    sessionCheck_ = std::move(check);
}

HttpReply GatewayCore::statusReply(const std::string& code, const std::string& description) {
    log::info("gateway: refused: " + description);
    amf::AMFPacket p;
    p.messages.push_back(
        {"/0/onStatus", "null", Value::object({{"code", code}, {"description", description}})});
    return HttpReply{200, "application/x-amf", p.encode()};
}

HttpReply GatewayCore::handle(const Bytes& body, const std::string& requestKey) {
    std::lock_guard lock(mutex_);
    try {
        return handleLocked(body, requestKey);
    } catch (const std::exception& e) {
        log::error(std::string("gateway: internal error: ") + e.what());
        std::string text = "internal error";
        return HttpReply{500, "text/plain", Bytes(text.begin(), text.end())};
    }
}

HttpReply GatewayCore::handleLocked(const Bytes& body, const std::string& requestKey) {
    amf::AMFPacket packet;
    try {
        packet = amf::AMFPacket::decode(body);
    } catch (const amf::AmfError& e) {
        std::string text = std::string("bad AMF packet: ") + e.what();
        log::info("gateway: " + text);
        return HttpReply{400, "text/plain", Bytes(text.begin(), text.end())};
    }
    if (packet.messages.size() != 1 || packet.messages[0].targetURI != OPERATION)
        return statusReply("Server.ResourceNotFound",
                           "expected one call of " + std::string(OPERATION));
    const Value& envelope = packet.messages[0].body["request"];
    if (!envelope.isObject() || !envelope["data"].isArray())
        return statusReply("Server.BadRequest", "the call carries no request envelope");
    if (!envelope["authkey"].isString() ||
        envelope["authkey"].asString() != RequestEnvelope::authkey(key_, envelope))
        return statusReply("Server.Authentication", "bad authkey");
    double sentSeconds =
        envelope["time"].isString() ? stringToNumber(envelope["time"].asString()) : NAN;
    double nowSeconds = std::floor(nowMs_() / 1000.0);
    if (!std::isfinite(sentSeconds) || std::fabs(sentSeconds - nowSeconds) > toleranceSeconds_)
        return statusReply("Server.Authentication", "request time out of range");
    if (sessionCheck_) {
        if (auto refused = sessionCheck_(envelope))
            return statusReply("Server.Authentication", *refused);
    }
    // A re-sent request is answered from its record, but only once it has
    // passed the same checks: the key alone travels in the clear.
    if (!requestKey.empty()) {
        auto seen = replies_.find(requestKey);
        if (seen != replies_.end()) {
            ++replayed_;
            log::info("gateway: re-sent request " + requestKey + " answered from its record");
            return HttpReply{200, "application/x-amf", seen->second};
        }
    }
    Bytes reply = resultPacket(dispatch(envelope));
    if (!requestKey.empty()) {
        replies_[requestKey] = reply;
        replyOrder_.push_back(requestKey);
        if (replyOrder_.size() > kRememberedReplies) {
            replies_.erase(replyOrder_.front());
            replyOrder_.pop_front();
        }
    }
    return HttpReply{200, "application/x-amf", std::move(reply)};
}

Value GatewayCore::dispatch(const Value& envelope) {
    CommandContext ctx(envelope);
    ctx.uid = envelope["uid"].toString();
    ctx.gameuid = envelope["gameuid"].isNullish() ? "" : envelope["gameuid"].toString();
    ctx.authcode = envelope["authcode"].toInt32();
    ctx.serverTimeSeconds = std::floor(nowMs_() / 1000.0);
    Value response = Value::array();
    const Value& data = envelope["data"];
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::string name = data[i]["commandName"].toString();
        Value params = data[i]["params"].isArray() ? data[i]["params"] : Value::array();
        Value entry = Value::object({{"commandName", name}});
        auto it = handlers_.find(name);
        if (it == handlers_.end()) {
            entry.set("status", 0);
            entry.set("errorCode", 404);
            entry.set("errorMsg", "unknown command " + name);
            response.push(entry);
            continue;
        }
        HandlerResult r;
        try {
            ++commandsRun_;
            r = it->second(params, ctx);
        } catch (const std::exception& e) {
            log::error("gateway: " + name + " raised: " + e.what());
            r = HandlerResult::failure(500, "the command failed on the server");
        }
        if (r.ok) {
            entry.set("status", 1);
            entry.set("data", r.data);
        } else {
            entry.set("status", 0);
            entry.set("errorCode", r.errorCode);
            entry.set("errorMsg", r.errorMsg);
            entry.set("data", Value::object());
        }
        response.push(entry);
    }
    Value metadata = Value::object({{"server_time", ctx.serverTimeSeconds}});
    for (const auto& [k, v] : ctx.metadata.asObject()) metadata.set(k, v);
    return Value::object({{"metadata", metadata}, {"response", response}});
}

}  // namespace dvk::gateway
