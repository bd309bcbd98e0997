#include "runtime/net/CurlHttpTransport.h"

#include <curl/curl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "runtime/SleepReadiness.h"

namespace dvk::net {

struct CurlHttpTransport::Transfer {
    CurlHttpTransport* owner = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCallbacks callbacks;
    std::string url;
    bool isGet = false;
    std::size_t maxBytes = kMaxReplyBytes;
    Bytes body;
    Bytes reply;
    bool running = true;
    bool cancelled = false;  // closed or destroyed by its owner: no more notices
    bool opened = false;
    bool tooLarge = false;
    std::int64_t reported = -1;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
    // The length the reply announced, 0 when it gave none.
    std::int64_t announced() const {
        curl_off_t length = -1;
        if (!easy ||
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
            return 0;
        return length > 0 ? static_cast<std::int64_t>(length) : 0;
    }
};

namespace {

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttpTransport::Transfer*>(user);
    std::size_t n = size * count;
    if (t->reply.size() + n > t->maxBytes) {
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

bool isSecurityFailure(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_USE_SSL_FAILED:
        case CURLE_LOGIN_DENIED:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_AUTH_ERROR:
            return true;
        default:
            return false;
    }
}

// A file the process may not read is a permission failure, not a missing one.
bool fileDenied(const std::string& url) {
    const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    int len = 0;
    char* path = curl_easy_unescape(nullptr, url.c_str() + scheme.size(),
                                    static_cast<int>(url.size() - scheme.size()), &len);
    if (!path) return false;
    std::string p(path, static_cast<std::size_t>(len));
    curl_free(path);
    auto q = p.find('?');
    if (q != std::string::npos) p.resize(q);
    return ::access(p.c_str(), R_OK) != 0 && errno == EACCES;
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
        remove_(t_->easy);  // aborts the transfer: its connection is dropped
    }
    std::shared_ptr<CurlHttpTransport::Transfer> t_;
    std::function<void(void*)> remove_;
};

// How long the loop sleeps while running transfers have no socket to watch.
constexpr double kNoSocketWaitMs = 5;
// Connections kept open for later requests: the load queue's ten transfers
// and the game's calls beside them. (By default curl keeps four per running
// transfer, so as a burst of transfers ends it closed the connections the
// next burst opens again.)
constexpr long kKeptConnections = 16;
// Finished transfers' handles kept for the next ones: making and freeing a
// handle per transfer cost more than reusing one. A handle serves the next
// request of its own kind with its options as they are, since each request
// sets every option its kind uses; one of the other kind is reset first.
constexpr std::size_t kSpareHandles = 16;

struct GlobalInit {
    GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

double steadyMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CurlHttpTransport::CurlHttpTransport(MainLoop& loop) : loop_(&loop) {
    static GlobalInit init;
    openMulti();
    pump_ = loop.pump([this] { poll(); });
    waiter_ = loop.waiter([this](WaitSet& set) { addWaits(set); });
}

CurlHttpTransport::~CurlHttpTransport() {
    pump_.dispose();
    waiter_.dispose();
    dropTransfers();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    for (auto [e, isGet] : spare_) curl_easy_cleanup(static_cast<CURL*>(e));
}

void* CurlHttpTransport::takeHandle(bool isGet) {
    if (spare_.empty()) return curl_easy_init();
    for (auto it = spare_.rbegin(); it != spare_.rend(); ++it) {
        if (it->second != isGet) continue;
        void* e = it->first;
        spare_.erase(std::next(it).base());
        return e;
    }
    void* e = spare_.back().first;
    spare_.pop_back();
    curl_easy_reset(static_cast<CURL*>(e));
    return e;
}

void CurlHttpTransport::recycle(Transfer& t) {
    if (!t.easy) return;
    if (spare_.size() < kSpareHandles) {
        // nothing of the finished transfer stays reachable from its handle
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(t.easy, CURLOPT_HEADERDATA, nullptr);
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, nullptr);
        if (!t.isGet) {
            curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, nullptr);
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, nullptr);
        }
        spare_.emplace_back(t.easy, t.isGet);
    } else {
        curl_easy_cleanup(t.easy);
    }
    t.easy = nullptr;
}

void CurlHttpTransport::dropTransfers() {
    for (auto& [easy, t] : transfers_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        t->running = false;
    }
    transfers_.clear();
    done_.clear();
}

struct CurlNotices {
    static int socket(CURL*, curl_socket_t fd, int what, void* self, void*) {
        auto* t = static_cast<CurlHttpTransport*>(self);
        if (what == CURL_POLL_REMOVE)
            t->sockets_.erase(fd);
        else
            t->sockets_[fd] = what;
        // a socket the last sleep did not watch, or not for this
        t->socketsMoved_ |= what != CURL_POLL_REMOVE;
        return 0;
    }
    static int timer(CURLM*, long ms, void* self) {
        static_cast<CurlHttpTransport*>(self)->timerDueMs_ =
            ms < 0 ? -1 : steadyMs() + static_cast<double>(ms);
        return 0;
    }
};

void CurlHttpTransport::openMulti() {
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("curl_multi_init failed");
    auto* multi = static_cast<CURLM*>(multi_);
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &CurlNotices::socket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &CurlNotices::timer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kKeptConnections);
}

void CurlHttpTransport::closeConnections() {
    dropTransfers();
    // The multi handle holds the connection cache.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    sockets_.clear();
    timerDueMs_ = -1;
    openMulti();
}

void CurlHttpTransport::runDue() {
    int running = 0;
    timerDueMs_ = -1;  // curl sets it again as it needs
    curl_multi_socket_action(static_cast<CURLM*>(multi_), CURL_SOCKET_TIMEOUT, 0, &running);
}

namespace {
// The poll events for what curl waits for on a socket.
short pollEvents(int what) {
    short events = 0;
    if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) events |= POLLIN;
    if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) events |= POLLOUT;
    return events;
}
}  // namespace

bool CurlHttpTransport::readyFromSleep() {
    const SleepReadiness& slept = lastSleepReadiness();
    if (!slept.polled || slept.loop != loop_ || slept.sleep != watchedSleep_ ||
        usedSleep_ == watchedSleep_ || socketsMoved_)
        return false;
    usedSleep_ = watchedSleep_;  // a later turn without a sleep looks again
    ready_.clear();
    // the first entry is the loop's own wake descriptor; a socket curl let go
    // of since is skipped
    for (std::size_t i = 1; i < slept.fds.size(); ++i) {
        const pollfd& p = slept.fds[i];
        if (p.revents && sockets_.count(p.fd)) ready_.emplace_back(p.fd, p.revents);
    }
    return true;
}

void CurlHttpTransport::drive() {
    auto* multi = static_cast<CURLM*>(multi_);
    // One look at every socket curl waits on, or what the loop's sleep saw
    // of them; curl then runs only the transfers of the ready ones, told
    // what they are ready for.
    if (!sockets_.empty()) {
        if (!readyFromSleep()) {
            thread_local std::vector<pollfd> fds;  // kept for its storage
            fds.clear();
            for (auto [fd, what] : sockets_) fds.push_back(pollfd{fd, pollEvents(what), 0});
            ready_.clear();
            if (::poll(fds.data(), fds.size(), 0) > 0)
                for (const pollfd& p : fds)
                    if (p.revents) ready_.emplace_back(p.fd, p.revents);
        }
        for (auto [fd, revents] : ready_) {
            int mask = 0;
            if (revents & (POLLIN | POLLHUP)) mask |= CURL_CSELECT_IN;
            if (revents & POLLOUT) mask |= CURL_CSELECT_OUT;
            if (revents & (POLLERR | POLLNVAL)) mask |= CURL_CSELECT_ERR;
            int running = 0;
            curl_multi_socket_action(multi, fd, mask, &running);
        }
    }
    if (timerDueMs_ >= 0 && steadyMs() >= timerDueMs_) runDue();
}

std::unique_ptr<HttpStream> CurlHttpTransport::post(HttpPost request, HttpCallbacks callbacks) {
    auto t = std::make_shared<Transfer>();
    t->owner = this;
    t->callbacks = std::move(callbacks);
    t->url = request.url;
    t->body = std::move(request.body);
    t->easy = static_cast<CURL*>(takeHandle(false));
    if (!t->easy) throw std::runtime_error("curl_easy_init failed");
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(t->body.data()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.contentType).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    return start(std::move(t));
}

std::unique_ptr<HttpStream> CurlHttpTransport::get(HttpGet request, HttpCallbacks callbacks) {
    auto t = std::make_shared<Transfer>();
    t->owner = this;
    t->callbacks = std::move(callbacks);
    t->url = HttpTransport::withQuery(request.url, request.query);
    t->isGet = true;
    t->maxBytes = request.maxBytes;
    t->easy = static_cast<CURL*>(takeHandle(true));
    if (!t->easy) throw std::runtime_error("curl_easy_init failed");
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    return start(std::move(t));
}

std::unique_ptr<HttpStream> CurlHttpTransport::start(std::shared_ptr<Transfer> t) {
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    // a reply that announces more is refused before it is read
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK)
        throw std::runtime_error("curl_multi_add_handle failed");
    transfers_.emplace_back(e, t);
    ++started_;
    return std::make_unique<CurlStream>(t, [this](void* easy) { remove(easy); });
}

CurlHttpTransport::Running::iterator CurlHttpTransport::findTransfer(void* easy) {
    return std::find_if(transfers_.begin(), transfers_.end(),
                        [easy](const auto& entry) { return entry.first == easy; });
}

void CurlHttpTransport::remove(void* easy) {
    auto it = findTransfer(easy);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    recycle(*it->second);
    transfers_.erase(it);
}

void CurlHttpTransport::collectDone() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = findTransfer(msg->easy_handle);
        if (it == transfers_.end()) continue;
        done_.emplace_back(it->second, static_cast<int>(msg->data.result));
    }
}

void CurlHttpTransport::poll() {
    if (transfers_.empty() && done_.empty()) return;
    if (!transfers_.empty()) drive();
    // the notices of opened transfers first, so that open precedes the rest
    // (the lists keep their storage between turns; a notice that turns the
    // loop again takes fresh ones)
    std::vector<std::shared_ptr<Transfer>> opened = std::move(opened_);
    opened.clear();
    for (auto& [easy, t] : transfers_) {
        if (t->opened && (t->callbacks.onOpen || t->callbacks.onProgress)) opened.push_back(t);
    }
    for (auto& t : opened) {
        if (t->callbacks.onOpen) {
            auto onOpen = std::move(t->callbacks.onOpen);
            t->callbacks.onOpen = nullptr;
            if (t->running && !t->cancelled) onOpen();
        }
        auto loaded = static_cast<std::int64_t>(t->reply.size());
        if (t->running && !t->cancelled && t->callbacks.onProgress && loaded != t->reported &&
            loaded > 0) {
            t->reported = loaded;
            auto onProgress = t->callbacks.onProgress;
            onProgress(loaded, t->announced());
        }
    }
    opened.clear();
    opened_ = std::move(opened);
    collectDone();
    std::vector<std::pair<std::shared_ptr<Transfer>, int>> telling = std::move(telling_);
    telling.clear();
    telling.swap(done_);
    const std::uint64_t startedBefore = started_;
    for (auto& [t, code] : telling) {
        if (!t->running) continue;  // closed by an earlier notice of this turn
        finish(t, code);
    }
    telling.clear();
    telling_ = std::move(telling);
    // requests made by the notices go out before the loop sleeps: one run
    // of curl's due transfers for all of them, not one per notice
    if (started_ != startedBefore && !transfers_.empty()) runDue();
}

void CurlHttpTransport::addWaits(WaitSet& set) {
    if (transfers_.empty()) return;
    collectDone();
    if (!done_.empty()) return set.within(0);
    bool all = true;
    for (auto [fd, what] : sockets_) {
        const short events = pollEvents(what);
        if (events)
            set.watch(fd, events);
        else
            all = false;
    }
    // every socket curl waits on is in this sleep: drive may take its findings
    watchedSleep_ = all && !sockets_.empty() ? sleepBeingPrepared() : 0;
    socketsMoved_ = false;
    if (timerDueMs_ >= 0) set.within(timerDueMs_ - steadyMs());
    // nothing to watch and no time given: look again soon
    if (sockets_.empty() && timerDueMs_ < 0) set.within(kNoSocketWaitMs);
}

void CurlHttpTransport::finish(const std::shared_ptr<Transfer>& t, int result) {
    auto code = static_cast<CURLcode>(result);
    t->running = false;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    const std::int64_t total = t->announced();
    remove(t->easy);  // its handle serves the next transfer: what it told is read above
    HttpCallbacks cb = std::move(t->callbacks);
    auto security = [&](const std::string& text) {
        if (cb.onSecurityError)
            cb.onSecurityError(text);
        else if (cb.onError)
            cb.onError(text);
    };
    if (code != CURLE_OK) {
        std::string text;
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            text = "the reply from " + t->url + " is larger than " + std::to_string(t->maxBytes) +
                   " bytes";
        else
            text = (t->error[0] ? std::string(t->error) : curl_easy_strerror(code)) + " (" +
                   t->url + ")";
        if (isSecurityFailure(code) || (t->isGet && fileDenied(t->url)))
            security(text);
        else if (cb.onError)
            cb.onError(text);
        return;
    }
    if (cb.onOpen && !t->cancelled) cb.onOpen();
    if (cb.onStatus && !t->cancelled) cb.onStatus(static_cast<int>(status));
    if (t->cancelled) return;
    if (t->isGet && status >= 400) {
        std::string text = "HTTP " + std::to_string(status) + " from " + t->url;
        if (status == 401 || status == 403)
            security(text);
        else if (cb.onError)
            cb.onError(text);
        return;
    }
    auto loaded = static_cast<std::int64_t>(t->reply.size());
    if (cb.onProgress && loaded != t->reported) {
        cb.onProgress(loaded, total > 0 ? total : loaded);
        if (t->cancelled) return;
    }
    if (cb.onComplete) cb.onComplete(std::move(t->reply));
}

}  // namespace dvk::net
