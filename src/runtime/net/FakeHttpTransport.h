#pragma once
// An HttpTransport for tests: it records each request and lets the test
// decide what the network does (open, progress, status, reply, error,
// security error, silent drop), by hand or by a script of timed steps played
// by advance().

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/net/HttpTransport.h"

namespace dvk::net {

class FakeHttpTransport final : public HttpTransport {
public:
    struct Exchange {
        std::string method;  // "POST" or "GET"
        std::string url;     // for a GET, with its query
        HttpPost request;    // for a POST
        HttpGet get;         // for a GET
        HttpCallbacks callbacks;
        bool running = true;
        bool opened = false;         // open is told once, as the real transport does
        std::int64_t startedAt = 0;  // fake time of the request
        std::size_t nextStep = 0;
    };

    // One scripted step, played `afterMs` after the request was made.
    struct Step {
        enum class Kind { Open, Progress, Reply, Fail, Security };
        Kind kind = Kind::Reply;
        std::int64_t afterMs = 0;
        std::int64_t loaded = 0, total = 0;  // Progress
        Bytes body;                          // Reply
        int status = 200;                    // Reply
        std::string error;                   // Fail, Security
    };
    using Script = std::vector<Step>;

    std::unique_ptr<HttpStream> post(HttpPost request, HttpCallbacks callbacks) override;
    std::unique_ptr<HttpStream> get(HttpGet request, HttpCallbacks callbacks) override;

    std::size_t count() const { return exchanges_.size(); }
    const HttpPost& request(std::size_t i) const { return exchanges_.at(i)->request; }
    const std::string& url(std::size_t i) const { return exchanges_.at(i)->url; }
    const std::string& method(std::size_t i) const { return exchanges_.at(i)->method; }
    bool running(std::size_t i) const { return exchanges_.at(i)->running; }
    std::size_t runningCount() const;
    // The index of the last request of that full address, or -1.
    long find(const std::string& url) const;

    // Each delivers to exchange `i` only while it still runs.
    void open(std::size_t i);
    void progress(std::size_t i, std::int64_t loaded, std::int64_t total);
    // Open, the status, then the body (completion). For a GET a status of
    // 400 or more is an error as the real transport makes it.
    void reply(std::size_t i, Bytes body, int status = 200);
    void fail(std::size_t i, std::string error);
    void failSecurity(std::size_t i, std::string error);
    // The connection goes away without any notice.
    void drop(std::size_t i);

    // Requests of this full address (later ones too) play the script.
    void script(const std::string& url, Script steps) { scripts_[url] = std::move(steps); }
    // Moves fake time on and plays every due scripted step, in time order.
    void advance(std::int64_t ms);
    std::int64_t now() const { return now_; }

private:
    std::unique_ptr<HttpStream> add(std::shared_ptr<Exchange> e);
    void play(std::size_t i, const Step& s);
    std::vector<std::shared_ptr<Exchange>> exchanges_;
    std::map<std::string, Script> scripts_;
    std::int64_t now_ = 0;
};

Bytes toBytes(const std::string& s);

}  // namespace dvk::net
