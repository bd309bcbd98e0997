/*
 * Fills a session from the program's start parameters and names its requests. makeRequestId sets
 * an id and a key to the same text; appendHistoryToRequestId then extends only the id, so the key
 * still identifies the request when it is sent again. AmfGameSession takes the values of a session
 * that go with a call.
 */
#include "proxy/GameSession.h"

#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>

#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {

GameSession::RandomSource& randomSource() {
    // The engine is seeded once and lives as long as the program. Returning a reference lets
    // setRandomSource replace the function for later ids.
    static GameSession::RandomSource source = [] {
        static std::mt19937_64 engine{std::random_device{}()};
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    };
    return source;
}

// A start parameter as text; a missing one reads as "".
std::string param(const Value& params, const char* key) {
    if (!params.isObject()) throw std::runtime_error("start parameters are not an object");
    const Value& v = params[key];
    if (v.isNullish()) return "";
    return v.toString();
}

std::string twoDigits(int n) {
    char out[8];
    std::snprintf(out, sizeof out, "%02d", n);
    return out;
}

}  // namespace

void GameSession::setRandomSource(RandomSource source) {
    // An empty function is ignored, so makeRequestId can call the source without checking it.
    if (source) randomSource() = std::move(source);
}

GameSession::GameSession(const Value& p) {
    // One error ends the reading: fields already read keep their values, later ones their
    // defaults, and the session is still constructed.
    try {
        userId_ = param(p, "uid");
        appId_ = param(p, "appId");
        version_ = param(p, "appVersion");
        questUrl = param(p, "game_quest_url");
        cacheBuster_ = param(p, "cache_buster");
        gateway = param(p, "gateway");
        environment_ = param(p, "environment");
        openvip_ = param(p, "openvip");
        help_url = param(p, "help_url");
        updateUrl = param(p, "updateUrl");
        std::string lang = param(p, "language");
        // A missing or empty language leaves the default in place.
        if (!lang.empty()) language = lang;
    } catch (const std::exception& e) {
        log::error(std::string("GameSession: start parameters: ") + e.what());
    }
    requestId_ = "";
}

std::string GameSession::userId() const {
    // The container's user wins when it supplies one; otherwise the uid from the start parameters
    // is used. toString prints that start uid in either case.
    if (containerUser_) {
        if (auto id = containerUser_()) return *id;
    }
    log::debug("KqmProxyManager.instance.snsUser error");
    return userId_;
}

std::string GameSession::toString() const {
    return "GameSession [session = " + sessionId_ + ", sns_uid = " + userId_ +
           ", env = " + environment_ + ", cache = " + cacheBuster_ + "]";
}

// On 7 March at 14:05:09.042 local time, with user "u1" and a random 0.123456789012, the id is
// "zelbin-3-7_14-05-09-042_u1_1234567890". Month and day are not padded.
void GameSession::makeRequestId() {
    double now = Runtime::nowMs();
    auto secs = static_cast<std::time_t>(now / 1000.0);
    // What remains after the whole seconds: 1700000000042 gives 1700000000 seconds and 42 ms.
    int ms = static_cast<int>(now - static_cast<double>(secs) * 1000.0);
    std::tm local{};
    if (!localtime_r(&secs, &local)) throw std::runtime_error("no local time");
    char msText[4];
    std::snprintf(msText, sizeof msText, "%03d", ms < 0 ? 0 : ms % 1000);
    std::string id = "zelbin-";
    id.append(std::to_string(local.tm_mon + 1)).append("-").append(std::to_string(local.tm_mday));
    id.append("_").append(twoDigits(local.tm_hour)).append("-").append(twoDigits(local.tm_min));
    id.append("-").append(twoDigits(local.tm_sec)).append("-").append(msText);
    id.append("_").append(userId());
    std::string fraction = numberToString(randomSource()());
    // Takes at most ten digits after "0."; a number whose text starts otherwise leaves this last
    // part empty.
    id.append("_").append(fraction.rfind("0.", 0) == 0 ? fraction.substr(2, 10) : "");
    // Id and key are assigned last, so an exception above leaves the previous pair untouched.
    requestId_ = id;
    requestKey_ = id;
}

void GameSession::generateUniqueRequestId() {
    if (!active_) return;
    try {
        active_->makeRequestId();
    } catch (const std::exception&) {
        // the previous id stays
    }
}

// Retry counts 2 and 1, close counts 3 and 0 and an age of 1500.7 ms append ".2:1-3-0:1500". Each
// call adds another such group to what is already there, until makeRequestId starts a new id.
void GameSession::appendHistoryToRequestId(int retryCount, int sleepRetryCount, int goodCloseCount,
                                           int badCloseCount, double ageMs) {
    if (!active_) return;
    std::string& id = active_->requestId_;
    // A negative age counts as 0, and the fraction of a millisecond is cut off.
    double age = ageMs < 0 ? 0 : static_cast<double>(static_cast<long long>(ageMs));
    id.append(".")
        .append(std::to_string(retryCount))
        .append(":")
        .append(std::to_string(sleepRetryCount));
    id.append("-")
        .append(std::to_string(goodCloseCount))
        .append("-")
        .append(std::to_string(badCloseCount));
    id.append(":").append(numberToString(age));
}

AmfGameSession::AmfGameSession(const GameSession* session) {
    // A call without a session still has text in these four fields.
    if (!session) {
        api_version = uid = session_id = req_id = "none";
        return;
    }
    session_id = session->sessionId();
    // Goes through userId(), so the container's user is preferred here too.
    uid = session->userId();
    api_version = session->apiVersion();
    req_id = session->requestId();
}

std::string AmfGameSession::toString() const {
    return "[session = " + session_id + ", uid = " + uid + ", api = " + api_version +
           ", request = " + req_id + "]";
}

}  // namespace dvk
