#include "runtime/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include <stdexcept>
#include <vector>

namespace dvk::net {

struct CurlHttpTransport::Transfer {
    CurlHttpTransport* owner = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCallbacks callbacks;
    Bytes body;
    Bytes reply;
    bool running = true;
    bool cancelled = false;  // closed or destroyed by its owner: no more notices
    bool opened = false;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttpTransport::Transfer*>(user);
    std::size_t n = size * count;
    if (t->reply.size() + n > CurlHttpTransport::kMaxReplyBytes) {
        t->tooLarge = true;
        return 0;  // makes curl fail the transfer
    }
    t->reply.insert(t->reply.end(), data, data + n);
    return n;
}

std::size_t onHeader(char*, std::size_t size, std::size_t count, void* user) {
    static_cast<CurlHttpTransport::Transfer*>(user)->opened = true;
    return size * count;
}

class CurlStream final : public HttpStream {
public:
    CurlStream(std::shared_ptr<CurlHttpTransport::Transfer> t, std::function<void(void*)> remove)
        : t_(std::move(t)), remove_(std::move(remove)) {}
    ~CurlStream() override {
        t_->cancelled = true;
        if (t_->running) cancel();
    }
    bool connected() const override { return t_->running; }
    void close() override {
        if (!t_->running) throw std::logic_error("the stream is not open");
        cancel();
    }

private:
    void cancel() {
        t_->cancelled = true;
        t_->running = false;
        remove_(t_->easy);
    }
    std::shared_ptr<CurlHttpTransport::Transfer> t_;
    std::function<void(void*)> remove_;
};

struct GlobalInit {
    GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

CurlHttpTransport::CurlHttpTransport(MainLoop& loop) {
    static GlobalInit init;
    multi_ = curl_multi_init();
    pump_ = loop.pump([this] { poll(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    pump_.dispose();
    dropTransfers();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpTransport::dropTransfers() {
    for (auto& [easy, t] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        t->running = false;
    }
    transfers_.clear();
}

void CurlHttpTransport::closeConnections() {
    dropTransfers();
    // The multi handle holds the connection cache.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = curl_multi_init();
}

std::unique_ptr<HttpStream> CurlHttpTransport::post(HttpPost request, HttpCallbacks callbacks) {
    auto t = std::make_shared<Transfer>();
    t->owner = this;
    t->callbacks = std::move(callbacks);
    t->body = std::move(request.body);
    t->easy = curl_easy_init();
    if (!t->easy) throw std::runtime_error("curl_easy_init failed");
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(t->body.data()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.contentType).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK)
        throw std::runtime_error("curl_multi_add_handle failed");
    transfers_[e] = t;
    return std::make_unique<CurlStream>(t, [this](void* easy) { remove(easy); });
}

void CurlHttpTransport::remove(void* easy) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    transfers_.erase(it);
}

void CurlHttpTransport::poll() {
    if (transfers_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &stillRunning);
    // the notices of opened transfers first, so that open precedes the rest
    std::vector<std::shared_ptr<Transfer>> opened;
    for (auto& [easy, t] : transfers_) {
        if (t->opened && t->callbacks.onOpen) opened.push_back(t);
    }
    for (auto& t : opened) {
        auto onOpen = std::move(t->callbacks.onOpen);
        t->callbacks.onOpen = nullptr;
        if (t->running && !t->cancelled && onOpen) onOpen();
    }
    std::vector<std::pair<std::shared_ptr<Transfer>, CURLcode>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = transfers_.find(msg->easy_handle);
        if (it == transfers_.end()) continue;
        done.emplace_back(it->second, msg->data.result);
    }
    for (auto& [t, code] : done) {
        if (!t->running) continue;  // closed by an earlier notice of this turn
        t->running = false;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        remove(t->easy);
        HttpCallbacks cb = std::move(t->callbacks);
        if (code != CURLE_OK) {
            std::string text = t->tooLarge   ? "reply too large"
                               : t->error[0] ? t->error
                                             : curl_easy_strerror(code);
            if (cb.onError) cb.onError(text);
            continue;
        }
        if (cb.onOpen && !t->cancelled) cb.onOpen();
        if (cb.onStatus && !t->cancelled) cb.onStatus(static_cast<int>(status));
        if (cb.onComplete && !t->cancelled) cb.onComplete(std::move(t->reply));
    }
}

}  // namespace dvk::net
