#pragma once
// The local game gateway's core, without HTTP: it decodes a request packet,
// checks the envelope's signature and time, runs each command through the
// handler registered for its wire name and encodes the reply packet
// ({metadata: {server_time, ...}, response: [...]}).
//
// A request whose packet does not decode, or decodes beyond the bounds of a
// call (kMaxRequestTextBytes, kMaxRequestValues), gets HTTP 400; one whose signature
// or time is wrong, or that carries more commands than one call may, gets a
// status ("/0/onStatus") reply, which the client treats as a fault of every
// command. A request re-sent with a request key already answered gets the
// recorded answers (RequestLedger), so its commands do not run twice.
//
// Requests of different players run side by side; one player's requests
// run one at a time, in arrival order. A call that finds its player busy
// waits in the player's queue (a few calls at most; more get 503) without
// holding the thread that brought it: the thread running the player's
// calls runs it next.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "proxy/DeploymentSettings.h"
#include "runtime/Value.h"
#include "server/RequestLedger.h"

namespace dvk::gateway {

using Bytes = std::vector<std::uint8_t>;

// What a handler knows of the request it serves.
struct CommandContext {
    explicit CommandContext(const Value& env) : envelope(env) {}
    const Value& envelope;
    std::string uid;
    std::string gameuid;
    std::int32_t authcode = 0;
    double serverTimeSeconds = 0;
    // Members set here go into the reply's metadata (e.g. "Account").
    Value metadata = Value::object();
};

struct HandlerResult {
    Value data = Value::object();
    bool ok = true;
    Value errorCode;
    std::string errorMsg;

    static HandlerResult success(Value data = Value::object()) {
        HandlerResult r;
        r.data = std::move(data);
        return r;
    }
    static HandlerResult failure(Value code, std::string message) {
        HandlerResult r;
        r.ok = false;
        r.errorCode = std::move(code);
        r.errorMsg = std::move(message);
        return r;
    }
};

// `params` is the command's parameter list (empty, or one object).
using Handler = std::function<HandlerResult(const Value& params, CommandContext& context)>;

struct HttpReply {
    int status = 200;
    std::string contentType = "application/x-amf";
    Bytes body;
};

class GatewayCore {
public:
    static constexpr const char* OPERATION = "HeroBaseService.dispatch";
    // The one path the gateway answers on.
    static constexpr const char* PATH = "/dvk/ipad_server/www/amf/gateway.php";

    // Error codes of a refused command.
    static constexpr int kUnknownCommand = 101;
    static constexpr int kMalformedCommand = 103;
    static constexpr int kCommandFailed = 500;

    // Bounds on what one call may carry.
    static constexpr std::size_t kMaxCommandsPerCall = 64;
    static constexpr std::size_t kMaxIdBytes = 64;      // uid, gameuid, sns_id, command names
    static constexpr std::size_t kMaxTextBytes = 1024;  // any text of a command's parameters
    // Calls of one player waiting while one of his runs.
    static constexpr std::size_t kMaxWaitingCallsPerPlayer = 16;
    // What one request body may expand to when decoded, every reference
    // counted as a copy of what it stands for: far above a real call (a few
    // KB), far below what the texts built for the signature could exhaust.
    static constexpr std::size_t kMaxRequestTextBytes = std::size_t{4} << 20;
    static constexpr std::size_t kMaxRequestValues = std::size_t{1} << 18;

    // `nowMs`: the gateway's clock (ms since 1970).
    explicit GatewayCore(DeploymentSettings settings, std::function<double()> nowMs = {});
    ~GatewayCore();

    void registerHandler(const std::string& wireName, Handler handler);
    bool hasHandler(const std::string& wireName) const;
    // An extra check of the envelope after its signature (e.g. that uid,
    // gameuid and authcode belong together); returns the reason to refuse.
    void setSessionCheck(std::function<std::optional<std::string>(const Value& envelope)> check);

    // Where answered requests are recorded (in memory unless set). Set it,
    // the handlers and the session check before serving.
    void setLedger(std::shared_ptr<RequestLedger> ledger);

    // The test clock: the time of each signed request becomes now, but now
    // never goes back (a request sent at an earlier time is served at the
    // latest time seen). The time-range check is off meanwhile, so a test on
    // a virtual clock can move hours on between two requests.
    void useRequestClock() { requestClock_ = true; }
    bool requestClock() const { return requestClock_; }

    // One HTTP request body; `requestKey` is the client's request key (the
    // `rid` query parameter, may be empty). Safe to call from several threads.
    HttpReply handle(const Bytes& body, const std::string& requestKey = "");
    // The same, answered through `done`: at once, or once the player's
    // earlier calls have run (by the thread that runs them). `done` may run
    // on another thread, and before handleAsync returns.
    using ReplyCallback = std::function<void(HttpReply)>;
    void handleAsync(const Bytes& body, const std::string& requestKey, ReplyCallback done);

    // Makes requests in progress end after their current command (answered
    // with HTTP 503; the commands done so far stay recorded) and refuses new ones.
    void stop() { stopping_ = true; }

    std::size_t commandsRun() const { return commandsRun_; }
    std::size_t repliesReplayed() const { return replayed_; }

    struct Call;

private:
    // Decodes and checks a request into `call`; the reply when it is refused.
    std::optional<HttpReply> handleChecked(const Bytes& body, const std::string& requestKey,
                                           Call& call);
    HttpReply run(const Call& call);
    Value dispatch(const Value& envelope, const std::string& recordKey, double nowSeconds);
    // Now for a request sent at `sentSeconds` under the test clock.
    double advanceRequestClock(double sentSeconds);
    Value runCommand(const Value& command, CommandContext& ctx);
    static HttpReply statusReply(const std::string& code, const std::string& description);

    DeploymentSettings settings_;
    std::string key_;
    double toleranceSeconds_ = 600;
    std::function<double()> nowMs_;
    bool requestClock_ = false;
    std::mutex clockLock_;
    double requestClockSeconds_ = 0;
    std::map<std::string, Handler> handlers_;
    std::function<std::optional<std::string>(const Value&)> sessionCheck_;
    std::shared_ptr<RequestLedger> ledger_;
    // The players with a call running, and the calls waiting behind it.
    struct Turn;
    std::mutex turnsLock_;
    std::unordered_map<std::string, std::unique_ptr<Turn>> turns_;
    std::atomic<std::size_t> commandsRun_{0};
    std::atomic<std::size_t> replayed_{0};
    std::atomic<bool> stopping_{false};
};

}  // namespace dvk::gateway
