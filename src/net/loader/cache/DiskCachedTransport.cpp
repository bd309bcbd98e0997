#include "net/loader/cache/DiskCachedTransport.h"

#include "runtime/Runtime.h"

namespace dvk {

namespace {

// A reply from disk, delivered by a timer so that it never arrives inside
// the call that asked for it.
class DiskStream final : public net::HttpStream {
public:
    DiskStream(net::Bytes body, net::HttpCallbacks cb) : state_(std::make_shared<State>()) {
        state_->body = std::move(body);
        state_->cb = std::move(cb);
        std::weak_ptr<State> weak = state_;
        timer_ = Runtime::scheduler().callLater([weak] {
            auto s = weak.lock();
            if (!s || !s->running) return;
            auto cb = s->cb;
            auto size = static_cast<std::int64_t>(s->body.size());
            if (cb.onOpen) cb.onOpen();
            if (!s->running) return;
            if (cb.onStatus) cb.onStatus(200);
            if (!s->running) return;
            if (cb.onProgress) cb.onProgress(size, size);
            if (!s->running) return;
            s->running = false;
            if (cb.onComplete) cb.onComplete(std::move(s->body));
        });
    }
    ~DiskStream() override {
        state_->running = false;
        Runtime::scheduler().cancel(timer_);
    }
    bool connected() const override { return state_->running; }
    void close() override {
        if (!state_->running) throw std::logic_error("the stream is not open");
        state_->running = false;
    }

private:
    struct State {
        net::Bytes body;
        net::HttpCallbacks cb;
        bool running = true;
    };
    std::shared_ptr<State> state_;
    TimerId timer_ = 0;
};

bool cacheable(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

DiskCachedTransport::DiskCachedTransport(std::shared_ptr<DiskCache> cache,
                                         std::function<net::HttpTransport&()> inner,
                                         std::function<std::string()> buster)
    : cache_(std::move(cache)), inner_(std::move(inner)), buster_(std::move(buster)) {}

std::unique_ptr<net::HttpStream> DiskCachedTransport::post(net::HttpPost request,
                                                           net::HttpCallbacks callbacks) {
    return inner_().post(std::move(request), std::move(callbacks));
}

std::unique_ptr<net::HttpStream> DiskCachedTransport::get(net::HttpGet request,
                                                          net::HttpCallbacks callbacks) {
    std::string address = withQuery(request.url, request.query);
    if (!cache_ || !cache_->usable() || !cacheable(address))
        return inner_().get(std::move(request), std::move(callbacks));
    auto slot = std::make_shared<const DiskCache::Slot>(
        cache_->slotOf(address, buster_ ? buster_() : std::string()));
    if (auto body = cache_->read(*slot)) {
        ++hits_;
        return std::make_unique<DiskStream>(std::move(*body), std::move(callbacks));
    }
    ++fetches_;
    auto onComplete = std::move(callbacks.onComplete);
    auto cache = cache_;
    callbacks.onComplete = [cache, slot, onComplete](net::Bytes body) {
        // written on the cache's thread; a failed write costs only the entry
        cache->store(*slot, body);
        if (onComplete) onComplete(std::move(body));
    };
    return inner_().get(std::move(request), std::move(callbacks));
}

}  // namespace dvk
