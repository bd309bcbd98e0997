/*
 * Takes an encoded AMF call, checks it, runs its commands and encodes the reply. handleAsync has
 * handleChecked decode and authenticate the call on the caller's thread, then lines it up by
 * player: one thread at a time runs a player's calls in order, while other players go on in
 * parallel. run turns exceptions into replies, dispatch takes the commands through the ledger, and
 * runCommand calls the registered handler. The turns and the request clock have locks; handlers,
 * ledger and session check are read without one, so set them before calls come in.
 */
#include "server/GatewayCore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

#include "proxy/RequestEnvelope.h"
#include "runtime/Log.h"
#include "runtime/ValueList.h"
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

// An empty nowMs selects the system clock. An empty signing key throws here, so a gateway that
// could not check an authkey is never built.
GatewayCore::GatewayCore(DeploymentSettings settings, std::function<double()> nowMs)
    : settings_(std::move(settings)),
      nowMs_(nowMs ? std::move(nowMs) : systemNowMs),
      ledger_(std::make_shared<MemoryLedger>()) {
    key_ = settings_.get(DeploymentSettings::SIGNING_KEY);
    if (key_.empty()) throw std::runtime_error("the deployment settings hold no signing_key");
    if (auto t = settings_.find("time_tolerance_seconds")) {
        double v = stringToNumber(*t);
        if (std::isfinite(v) && v >= 0) toleranceSeconds_ = v;
    }
}

// Defined here because Turn is complete only from this file's definition on, and turns_ owns its
// turns through unique_ptr.
GatewayCore::~GatewayCore() = default;

void GatewayCore::registerHandler(const std::string& wireName, Handler handler) {
    handlers_[wireName] = std::move(handler);
}

bool GatewayCore::hasHandler(const std::string& wireName) const {
    return handlers_.count(wireName) > 0;
}

void GatewayCore::setSessionCheck(std::function<std::optional<std::string>(const Value&)> check) {
    sessionCheck_ = std::move(check);
}

// A null ledger becomes a fresh MemoryLedger, so dispatch can use ledger_ without a check.
void GatewayCore::setLedger(std::shared_ptr<RequestLedger> ledger) {
    ledger_ = ledger ? std::move(ledger) : std::make_shared<MemoryLedger>();
}

// A refusal is still HTTP 200: the code and description travel inside the AMF packet as an
// onStatus message.
HttpReply GatewayCore::statusReply(const std::string& code, const std::string& description) {
    log::info("gateway: refused: " + description);
    amf::AMFPacket p;
    p.messages.push_back(
        {"/0/onStatus", "null", Value::object({{"code", code}, {"description", description}})});
    return HttpReply{200, "application/x-amf", p.encode()};
}

namespace {

struct Stopping : std::runtime_error {
    Stopping() : std::runtime_error("the gateway is stopping") {}
};

// A request key sent again with other commands than those it answered.
struct KeyConflict : std::runtime_error {
    KeyConflict() : std::runtime_error("the request key was used for other commands") {}
};

HttpReply textReply(int status, const std::string& text) {
    return HttpReply{status, "text/plain", Bytes(text.begin(), text.end())};
}

// The first text longer than `limit` in a value, walked without recursion
// and within a budget of items (a value built of shared parts is refused
// rather than walked for ever).
std::optional<std::string> overlongText(const Value& root, std::size_t limit) {
    std::vector<const Value*> todo{&root};
    std::size_t budget = 100000;
    while (!todo.empty()) {
        // Counts visits, not distinct values, so a part shared by many parents uses up the budget
        // each time it is reached. 100000 visits pass, the next one is refused.
        if (budget-- == 0) return std::string("the parameters hold too many values");
        const Value* v = todo.back();
        todo.pop_back();
        if (v->isString()) {
            if (v->asString().size() > limit)
                return "a text of " + std::to_string(v->asString().size()) + " bytes (at most " +
                       std::to_string(limit) + ")";
        } else if (v->isArray()) {
            for (const Value& item : v->asArray()) todo.push_back(&item);
        } else if (v->isObject()) {
            for (const auto& [k, item] : v->asObject()) {
                if (k.size() > limit) return std::string("a member name too long");
                todo.push_back(&item);
            }
        }
    }
    return std::nullopt;
}

// The lists of the envelope as lists: a writer without dense lists sends
// objects keyed "0".."n-1" (AMF0 ECMA arrays), read here as the lists they
// stand for before anything is signed. Returns why the call is refused.
std::optional<std::string> readListsAsLists(const Value& envelope) {
    Value env = envelope;  // shares the envelope: set() changes it in place
    auto data = asProtocolList(env["data"]);
    if (!data) return std::string("the call's data is not a list");
    env.set("data", *data);
    for (std::size_t i = 0; i < data->size(); ++i) {
        Value command = (*data)[i];
        const Value& params = command["params"];
        if (!command.isObject() || params.isArray() || params.isNullish()) continue;
        // anything else is refused with the command (its params)
        if (auto list = asProtocolList(params)) command.set("params", *list);
    }
    Value metadata = env["metadata"];
    if (metadata.isObject() && metadata.has("UpdateQuest") && !metadata["UpdateQuest"].isArray()) {
        auto quests = asProtocolList(metadata["UpdateQuest"]);
        if (!quests) return std::string("the call's metadata.UpdateQuest is not a list");
        metadata.set("UpdateQuest", *quests);
    }
    return std::nullopt;
}

}  // namespace

// One call on its way to its turn. It owns the decoded packet, because envelope() refers into it;
// messages[0] exists since handleChecked refuses a packet without exactly one message.
struct GatewayCore::Call {
    amf::AMFPacket packet;
    std::string who;  // the player
    std::string recordKey;
    double nowSeconds = 0;
    const Value& envelope() const { return packet.messages[0].body["request"]; }
};

// An entry in turns_ means some thread is running that player's calls. The queue holds the calls
// behind the running one, not that one itself.
struct GatewayCore::Turn {
    struct Waiting {
        std::unique_ptr<Call> call;
        ReplyCallback done;
    };
    std::deque<Waiting> waiting;
};

HttpReply GatewayCore::handle(const Bytes& body, const std::string& requestKey) {
    std::promise<HttpReply> answer;
    std::future<HttpReply> future = answer.get_future();
    handleAsync(body, requestKey, [&answer](HttpReply r) { answer.set_value(std::move(r)); });
    return future.get();
}

void GatewayCore::handleAsync(const Bytes& body, const std::string& requestKey,
                              ReplyCallback done) {
    if (stopping_) return done(textReply(503, "the gateway is stopping"));
    auto call = std::make_unique<Call>();
    try {
        // Refused calls are answered before any turn is taken, so they neither queue nor hold up
        // the player's other calls.
        if (auto refused = handleChecked(body, requestKey, *call)) return done(std::move(*refused));
    } catch (const std::exception& e) {
        log::error(std::string("gateway: internal error: ") + e.what());
        return done(textReply(500, "internal error"));
    }
    const std::string who = call->who;
    {
        std::lock_guard lock(turnsLock_);
        auto& turn = turns_[who];
        if (turn) {
            if (turn->waiting.size() >= kMaxWaitingCallsPerPlayer) {
                log::info("gateway: a call of " + who + " refused: " +
                          std::to_string(turn->waiting.size()) + " of his calls are waiting");
                return done(textReply(503, "too many calls of this player at once"));
            }
            turn->waiting.push_back({std::move(call), std::move(done)});
            return;
        }
        turn = std::make_unique<Turn>();
    }
    // This thread has the player's turn: it runs his calls until none waits.
    for (;;) {
        // The commands and the callback run without turnsLock_, so other players are not held up
        // by them.
        done(run(*call));
        std::lock_guard lock(turnsLock_);
        auto it = turns_.find(who);
        // Looking at the queue and erasing the turn happen under one lock, the same that guards
        // adding a call. A new call therefore either is queued before this look or finds no turn
        // and starts its own. Were the lock released in between, a call could be left waiting with
        // no thread to run it.
        if (it->second->waiting.empty()) {
            turns_.erase(it);
            return;
        }
        call = std::move(it->second->waiting.front().call);
        done = std::move(it->second->waiting.front().done);
        it->second->waiting.pop_front();
    }
}

// Stopping and KeyConflict derive from runtime_error, so they must be caught before
// std::exception, or they would be answered as internal errors.
HttpReply GatewayCore::run(const Call& call) {
    try {
        if (stopping_) throw Stopping();
        return HttpReply{200, "application/x-amf",
                         resultPacket(dispatch(call.envelope(), call.recordKey, call.nowSeconds))};
    } catch (const Stopping&) {
        return textReply(503, "the gateway is stopping");
    } catch (const KeyConflict& e) {
        return statusReply("Server.BadRequest", e.what());
    } catch (const std::exception& e) {
        log::error(std::string("gateway: internal error: ") + e.what());
        return textReply(500, "internal error");
    }
}

// Returns the refusal, or nothing once the call is filled in. The order matters: lists are put
// right before the fields are read and the authkey is computed, and the authkey is checked before
// the time, so a call with a bad authkey cannot move the request clock.
std::optional<HttpReply> GatewayCore::handleChecked(const Bytes& body,
                                                    const std::string& requestKey, Call& call) {
    // Decoded into the call itself, so the envelope lives on while the call waits for its turn.
    amf::AMFPacket& packet = call.packet;
    try {
        amf::Limits limits;
        limits.maxTextBytes = kMaxRequestTextBytes;
        limits.maxNodes = kMaxRequestValues;
        packet = amf::AMFPacket::decode(body, limits);
    } catch (const amf::AmfError& e) {
        std::string text = std::string("bad AMF packet: ") + e.what();
        log::info("gateway: " + text);
        return textReply(400, text);
    }
    if (packet.messages.size() != 1 || packet.messages[0].targetURI != OPERATION)
        return statusReply("Server.ResourceNotFound",
                           "expected one call of " + std::string(OPERATION));
    const Value& envelope = packet.messages[0].body["request"];
    if (!envelope.isObject())
        return statusReply("Server.BadRequest", "the call carries no request envelope");
    if (auto why = readListsAsLists(envelope)) return statusReply("Server.BadRequest", *why);
    // the signed texts are built from these: plain values only
    for (const char* id : {"uid", "gameuid", "sns_id", "time", "authcode"}) {
        const Value& v = envelope[id];
        if (!v.isString() && !v.isNumber() && !v.isNullish())
            return statusReply("Server.BadRequest", std::string("the ") + id + " is not a text");
        if (v.isString() && v.asString().size() > kMaxIdBytes)
            return statusReply("Server.BadRequest", std::string("the ") + id + " is too long");
    }
    if (envelope["data"].size() > kMaxCommandsPerCall)
        return statusReply(
            "Server.BadRequest",
            "too many commands in one call: " + std::to_string(envelope["data"].size()) +
                " (at most " + std::to_string(kMaxCommandsPerCall) + ")");
    for (const Value& command : envelope["data"].asArray()) {
        const Value& name = command["commandName"];
        if (!name.isString() && !name.isNumber() && !name.isNullish())
            return statusReply("Server.BadRequest", "a commandName is not a text");
    }
    if (!envelope["authkey"].isString() ||
        envelope["authkey"].asString() != RequestEnvelope::authkey(key_, envelope))
        return statusReply("Server.Authentication", "bad authkey");
    // A time that is not a text becomes NAN and is refused by the next check, even if it is a
    // number.
    double sentSeconds =
        envelope["time"].isString() ? stringToNumber(envelope["time"].asString()) : NAN;
    if (!std::isfinite(sentSeconds))
        return statusReply("Server.Authentication", "request time out of range");
    double nowSeconds = std::floor(nowMs_() / 1000.0);
    // With the request clock on, the sent time moves the gateway's clock instead of being compared
    // with it. Otherwise it must lie within the tolerance on either side: with a tolerance of 300
    // and now at 1000, 700 to 1300 pass.
    if (requestClock_)
        nowSeconds = advanceRequestClock(sentSeconds);
    else if (std::fabs(sentSeconds - nowSeconds) > toleranceSeconds_)
        return statusReply("Server.Authentication", "request time out of range");
    if (sessionCheck_) {
        if (auto refused = sessionCheck_(envelope))
            return statusReply("Server.Authentication", *refused);
    }
    // A logged-in player is known by its game user id, others by their user
    // id. A request key is the player's own, so it never reaches another
    // player's record, and a re-sent request is answered from its record only
    // once it has passed the checks above: the key alone travels in the clear.
    const Value& gameuid = envelope["gameuid"];
    // The prefixes keep the two kinds of id apart: gameuid "42" gives "g:42", while uid "42"
    // without a gameuid gives "u:42". A gameuid that is not a text, or is empty, falls back to the
    // uid.
    std::string who = gameuid.isString() && !gameuid.asString().empty()
                          ? "g:" + gameuid.asString()
                          : "u:" + envelope["uid"].toString();
    call.who = who;
    // Without a request key the record key stays empty, and dispatch then makes no fingerprint.
    // Otherwise player "g:42" with key "abc" gets "g:42", a line break and "abc".
    call.recordKey = requestKey.empty() ? "" : who + "\n" + requestKey;
    call.nowSeconds = nowSeconds;
    return std::nullopt;
}

double GatewayCore::advanceRequestClock(double sentSeconds) {
    std::lock_guard lock(clockLock_);
    // Moves forward only: at 100, a sent 105.7 gives 105, and a later 90 still gives 105. The lock
    // is needed because calls are checked on their callers' threads, before any turn.
    requestClockSeconds_ = std::max(requestClockSeconds_, std::floor(sentSeconds));
    return requestClockSeconds_;
}

Value GatewayCore::dispatch(const Value& envelope, const std::string& recordKey,
                            double nowSeconds) {
    CommandContext ctx(envelope);
    ctx.uid = envelope["uid"].toString();
    ctx.gameuid = envelope["gameuid"].isNullish() ? "" : envelope["gameuid"].toString();
    ctx.authcode = envelope["authcode"].toInt32();
    // The system clock is read once the player's turn has come.
    ctx.serverTimeSeconds = requestClock_ ? nowSeconds : std::floor(nowMs_() / 1000.0);
    Value response = Value::array();
    Value metadata = Value::object({{"server_time", ctx.serverTimeSeconds}});
    const Value& data = envelope["data"];
    std::size_t fromRecord = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // This check acts between commands, not inside one. The call is then answered 503 as a
        // whole, even if some of its commands have run.
        if (stopping_) throw Stopping();
        std::string fingerprint = recordKey.empty() ? "" : commandFingerprint(data[i]);
        // The ledger gets each command's index along with the key, so a re-sent call may take some
        // commands from the record and run the rest.
        LedgerEntry done =
            ledger_->runOnce(recordKey, i, fingerprint, [&] { return runCommand(data[i], ctx); });
        if (done.conflict) throw KeyConflict();
        if (done.replayed) ++fromRecord;
        response.push(done.value["entry"]);
        const Value& added = done.value["metadata"];
        // Later commands overwrite equal keys of earlier ones, server_time included.
        if (added.isObject())
            for (const auto& [k, v] : added.asObject()) metadata.set(k, v);
    }
    if (fromRecord > 0) {
        ++replayed_;
        log::info("gateway: re-sent request " + recordKey.substr(recordKey.find('\n') + 1) +
                  " answered from its record (" + std::to_string(fromRecord) + " of " +
                  std::to_string(data.size()) + " commands)");
    }
    return Value::object({{"metadata", metadata}, {"response", response}});
}

// One command's reply entry and the metadata it adds, as one value.
Value GatewayCore::runCommand(const Value& command, CommandContext& ctx) {
    std::string name = command["commandName"].toString();
    if (!command["params"].isArray() && !command["params"].isNullish()) {
        Value entry = Value::object({{"commandName", name.substr(0, kMaxIdBytes)},
                                     {"status", 0},
                                     {"errorCode", kMalformedCommand},
                                     {"errorMsg", "malformed parameters: params is not a list"},
                                     {"data", Value::object()}});
        return Value::object({{"entry", entry}, {"metadata", Value::object()}});
    }
    Value params = command["params"].isArray() ? command["params"] : Value::array();
    Value entry = Value::object({{"commandName", name}});
    // Cleared for each command, as the call's commands share ctx: otherwise one command's metadata
    // would be stored with the next one's entry.
    ctx.metadata = Value::object();
    // A refused command answers with empty metadata, so whatever its handler added before failing
    // is dropped.
    auto refuse = [&](const Value& code, const std::string& message) {
        entry.set("status", 0);
        entry.set("errorCode", code);
        entry.set("errorMsg", message);
        entry.set("data", Value::object());
        return Value::object({{"entry", entry}, {"metadata", Value::object()}});
    };
    if (name.size() > kMaxIdBytes) {
        // Replaces the full name put in above, and the message leaves the name out, so a huge one
        // is not sent back.
        entry.set("commandName", name.substr(0, kMaxIdBytes));
        return refuse(kUnknownCommand, "unknown command");
    }
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return refuse(kUnknownCommand, "unknown command " + name);
    if (auto why = overlongText(params, kMaxTextBytes))
        return refuse(kMalformedCommand, "malformed parameters: " + *why);
    HandlerResult r;
    try {
        // Counted before the handler runs, so failing and throwing handlers are included, while
        // commands refused above are not.
        ++commandsRun_;
        r = it->second(params, ctx);
    } catch (const std::exception& e) {
        log::error("gateway: " + name + " raised: " + e.what());
        // The exception's text goes to the log only; the client gets a general message.
        r = HandlerResult::failure(kCommandFailed, "the command failed on the server");
    }
    if (!r.ok) return refuse(r.errorCode, r.errorMsg);
    entry.set("status", 1);
    entry.set("data", r.data);
    return Value::object({{"entry", entry}, {"metadata", ctx.metadata}});
}

}  // namespace dvk::gateway
