/*
 * Keeps each request as a shared exchange record and lets the caller play the network against it,
 * one notice at a time or from timed scripts. The stream handed back and the exchange list share
 * that record, so closing or destroying the stream clears its running flag, and later deliveries
 * to it do nothing. Callbacks run synchronously inside the delivering call and may close streams
 * or start requests, which is why the flag is read again between notices.
 */
#include "runtime/net/FakeHttpTransport.h"

#include <stdexcept>

namespace dvk::net {

namespace {

class FakeStream final : public HttpStream {
public:
    explicit FakeStream(std::shared_ptr<FakeHttpTransport::Exchange> e) : e_(std::move(e)) {}
    // The record stays in the transport's list, so indexes hold and the request can still be
    // inspected.
    ~FakeStream() override { e_->running = false; }
    bool connected() const override { return e_->running; }
    void close() override {
        if (!e_->running) throw std::logic_error("the stream is not open");
        e_->running = false;
    }

private:
    std::shared_ptr<FakeHttpTransport::Exchange> e_;
};

}  // namespace

Bytes toBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

std::unique_ptr<HttpStream> FakeHttpTransport::post(HttpPost request, HttpCallbacks callbacks) {
    auto e = std::make_shared<Exchange>();
    e->method = "POST";
    // The address is copied before the request is moved into the record on the next line.
    e->url = request.url;
    e->request = std::move(request);
    e->callbacks = std::move(callbacks);
    return add(std::move(e));
}

std::unique_ptr<HttpStream> FakeHttpTransport::get(HttpGet request, HttpCallbacks callbacks) {
    auto e = std::make_shared<Exchange>();
    e->method = "GET";
    e->url = withQuery(request.url, request.query);
    e->get = std::move(request);
    e->callbacks = std::move(callbacks);
    return add(std::move(e));
}

std::unique_ptr<HttpStream> FakeHttpTransport::add(std::shared_ptr<Exchange> e) {
    e->startedAt = now_;
    exchanges_.push_back(e);
    return std::make_unique<FakeStream>(e);
}

std::size_t FakeHttpTransport::runningCount() const {
    std::size_t n = 0;
    for (const auto& e : exchanges_) n += e->running ? 1 : 0;
    return n;
}

long FakeHttpTransport::find(const std::string& url) const {
    // Searches from the newest back, so a repeated address gives its latest request; the test
    // before the decrement keeps the unsigned index from wrapping at 0.
    for (std::size_t i = exchanges_.size(); i-- > 0;)
        if (exchanges_[i]->url == url) return static_cast<long>(i);
    return -1;
}

void FakeHttpTransport::open(std::size_t i) {
    auto e = exchanges_.at(i);
    if (!e->running || e->opened) return;
    // Set before the notice, so a nested open from inside it returns early.
    e->opened = true;
    auto cb = e->callbacks.onOpen;
    if (cb) cb();
}

void FakeHttpTransport::progress(std::size_t i, std::int64_t loaded, std::int64_t total) {
    auto e = exchanges_.at(i);
    if (e->running && e->callbacks.onProgress) e->callbacks.onProgress(loaded, total);
}

void FakeHttpTransport::reply(std::size_t i, Bytes body, int status) {
    auto e = exchanges_.at(i);
    HttpCallbacks cb = e->callbacks;  // a notice may destroy the stream
    if (!e->running) return;
    // Does nothing when the test already opened the exchange, so onOpen is not told twice.
    open(i);
    if (!e->running) return;
    if (cb.onStatus) cb.onStatus(status);
    if (!e->running) return;
    // The exchange is still marked running here because the fail methods return early otherwise. A
    // GET answered 404 tells onStatus(404), then onError; a POST with the same status goes on to
    // onComplete.
    if (e->method == "GET" && status >= 400) {
        std::string text = "HTTP " + std::to_string(status) + " from " + e->url;
        if (status == 401 || status == 403)
            failSecurity(i, text);
        else
            fail(i, text);
        return;
    }
    e->running = false;
    if (cb.onComplete) cb.onComplete(std::move(body));
}

void FakeHttpTransport::fail(std::size_t i, std::string error) {
    auto e = exchanges_.at(i);
    HttpCallbacks cb = e->callbacks;
    if (!e->running) return;
    // Cleared before the notice, so the stream already reads as disconnected inside the callback.
    e->running = false;
    if (cb.onError) cb.onError(std::move(error));
}

void FakeHttpTransport::failSecurity(std::size_t i, std::string error) {
    auto e = exchanges_.at(i);
    HttpCallbacks cb = e->callbacks;
    if (!e->running) return;
    e->running = false;
    if (cb.onSecurityError)
        cb.onSecurityError(std::move(error));
    else if (cb.onError)
        cb.onError(std::move(error));
}

void FakeHttpTransport::drop(std::size_t i) {
    exchanges_.at(i)->running = false;
}

void FakeHttpTransport::play(std::size_t i, const Step& s) {
    switch (s.kind) {
        case Step::Kind::Open:
            open(i);
            break;
        case Step::Kind::Progress:
            progress(i, s.loaded, s.total);
            break;
        case Step::Kind::Reply:
            reply(i, s.body, s.status);
            break;
        case Step::Kind::Fail:
            fail(i, s.error);
            break;
        case Step::Kind::Security:
            failSecurity(i, s.error);
            break;
    }
}

// Rescans all exchanges after each step, since a notice may end some or add others, whose delays
// count from the current fake time.
void FakeHttpTransport::advance(std::int64_t ms) {
    std::int64_t end = now_ + ms;
    for (;;) {
        // the earliest due step over every scripted running request
        std::size_t best = exchanges_.size();
        // One past the end, so a step due exactly at the end still plays: from 0, advance(10)
        // plays a step at 10 and leaves one at 11.
        std::int64_t bestAt = end + 1;
        for (std::size_t i = 0; i < exchanges_.size(); ++i) {
            auto& e = exchanges_[i];
            auto it = scripts_.find(e->url);
            if (!e->running || it == scripts_.end() || e->nextStep >= it->second.size()) continue;
            std::int64_t at = e->startedAt + it->second[e->nextStep].afterMs;
            // The strict comparison lets the earlier request go first on a tie.
            if (at < bestAt) {
                bestAt = at;
                best = i;
            }
        }
        if (best == exchanges_.size()) break;
        // A step already overdue, as when its script was set late, plays now without turning the
        // clock back.
        now_ = std::max(now_, bestAt);
        auto e = exchanges_[best];
        // Copied and counted before playing, as a notice may replace the script or advance time
        // again.
        Step s = scripts_[e->url][e->nextStep++];
        play(best, s);
    }
    now_ = end;
}

}  // namespace dvk::net
