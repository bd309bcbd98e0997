#include "runtime/net/FakeHttpTransport.h"

#include <stdexcept>

namespace dvk::net {

namespace {

class FakeStream final : public HttpStream {
public:
    explicit FakeStream(std::shared_ptr<FakeHttpTransport::Exchange> e) : e_(std::move(e)) {}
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

std::unique_ptr<HttpStream> FakeHttpTransport::post(HttpPost request, HttpCallbacks callbacks) {
    auto e = std::make_shared<Exchange>();
    e->request = std::move(request);
    e->callbacks = std::move(callbacks);
    exchanges_.push_back(e);
    return std::make_unique<FakeStream>(e);
}

void FakeHttpTransport::open(std::size_t i) {
    auto e = exchanges_.at(i);
    if (e->running && e->callbacks.onOpen) e->callbacks.onOpen();
}

void FakeHttpTransport::reply(std::size_t i, Bytes body, int status) {
    auto e = exchanges_.at(i);
    HttpCallbacks cb = e->callbacks;  // a notice may destroy the stream
    if (!e->running) return;
    if (cb.onOpen) cb.onOpen();
    if (!e->running) return;
    if (cb.onStatus) cb.onStatus(status);
    if (!e->running) return;
    e->running = false;
    if (cb.onComplete) cb.onComplete(std::move(body));
}

void FakeHttpTransport::fail(std::size_t i, std::string error) {
    auto e = exchanges_.at(i);
    HttpCallbacks cb = e->callbacks;
    if (!e->running) return;
    e->running = false;
    if (cb.onError) cb.onError(std::move(error));
}

void FakeHttpTransport::drop(std::size_t i) {
    exchanges_.at(i)->running = false;
}

}  // namespace dvk::net
