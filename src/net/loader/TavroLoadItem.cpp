/*
 * Runs the life of a single load, from the request to one final event. A kind's load() calls
 * startGet() or startPost(), the transport reports back through callbacks(), and the bytes reach
 * complete(), which ends in setData() or a failure. The ending methods first settle the state and
 * drop the stream, then stay silent if the item was cancelled. The asset host, transport, cache
 * buster source and failure tally are shared by all items in the process.
 */
#include "net/loader/TavroLoadItem.h"

#include <stdexcept>

#include "game/util/GameLog.h"
#include "net/loader/TavroLoadService.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {
unsigned nextItemId = 0;
TavroLoadItem::CacheBusterSource& busterSource() {
    // A static inside a function is built on first use, so it is ready even when called while
    // other globals are still being set up.
    static TavroLoadItem::CacheBusterSource s;
    return s;
}
}  // namespace

void TavroLoadItem::setCacheBusterSource(CacheBusterSource source) {
    busterSource() = std::move(source);
}

namespace {
std::string& assetHost() {
    static std::string h;
    return h;
}
struct FailedLoads {
    int count = 0;
    std::string first;
};
FailedLoads& failedLoadsSeen() {
    static FailedLoads f;
    return f;
}
void noteFailure(const std::string& url) {
    FailedLoads& f = failedLoadsSeen();
    // The address is kept for the first failure only; later ones just raise the count.
    if (f.count++ == 0) f.first = url;
}
net::HttpTransport*& loaderTransport() {
    static net::HttpTransport* t = nullptr;
    return t;
}
}  // namespace

void TavroLoadItem::setAssetHost(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    // Trailing slashes are gone by now, so fetchAddress() can join host and path with exactly one.
    assetHost() = std::move(host);
}

void TavroLoadItem::setTransport(net::HttpTransport* transport) {
    // Only the pointer is kept, so the transport must outlive its use here; null goes back to the
    // current one.
    loaderTransport() = transport;
}

net::HttpTransport& TavroLoadItem::transport() {
    return loaderTransport() ? *loaderTransport() : net::HttpTransport::current();
}

std::string TavroLoadItem::fetchAddress(const std::string& url) {
    auto scheme = url.find("://");
    auto slash = url.find('/');
    if (scheme != std::string::npos && (slash == std::string::npos || scheme < slash)) return url;
    if (url.rfind("file:", 0) == 0 || assetHost().empty()) return url;
    return assetHost() + (url.rfind('/', 0) == 0 ? url : "/" + url);
}

std::string TavroLoadItem::originOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return {};
    const auto path = url.find('/', scheme + 3);
    if (path == scheme + 3) return {};
    return url.substr(0, path);
}

int TavroLoadItem::failedLoads() {
    return failedLoadsSeen().count;
}

std::string TavroLoadItem::firstFailedUrl() {
    return failedLoadsSeen().first;
}

double TavroLoadItem::now() {
    return Runtime::clock().monotonicMs();
}

TavroLoadItem::TavroLoadItem(std::string url, int priority, int retries)
    : maxNumRetries_(retries),
      id_(nextItemId++),
      url_(std::move(url)),
      priority_(priority),
      startTime_(now()),
      endTime_(startTime_) {}

TavroLoadItem::~TavroLoadItem() {
    *alive_ = false;
}

void TavroLoadItem::load() {
    throw std::logic_error(
        "Subclasses should set _isLoading = true and implement the loading call!");
}

void TavroLoadItem::cancel() {
    loading_ = false;
    stream_.reset();  // aborts the transfer: no notice follows
    if (canceledAlready_) return;
    // Set before the event, so a listener that cancels again causes no second LOAD_CANCEL. Nothing
    // in this class clears it: an item once cancelled sends no completion or failure afterwards,
    // even if loaded again.
    canceledAlready_ = true;
    dispatchEvent(TavroLoadItemEvent(TavroLoadItemEvent::LOAD_CANCEL));
}

void TavroLoadItem::dispose() {
    // Comes first so that listeners hear LOAD_CANCEL while the data is still there. This also
    // happens for an item that had already finished, unless it was cancelled before.
    cancel();
    stream_.reset();
    data_ = {};
    // (an item outliving the service has nothing to evict)
    if (TavroLoadService::hasInstance())
        TavroLoadService::getInstance().cacheManager()->remove(url_);
}

void TavroLoadItem::setPriority(int value) {
    // An unchanged value sends no CHANGE event.
    if (value == priority_) return;
    priority_ = value;
    dispatchEvent(TavroLoadPriorityEvent(TavroLoadPriorityEvent::CHANGE));
}

void TavroLoadItem::setData(LoadData data) {
    // Data, progress and end time are all in place before LOAD_COMPLETE, since listeners read them
    // from the item. A cancelled item still stores the data.
    data_ = std::move(data);
    loading_ = false;
    progress_ = 1;
    stream_.reset();
    endTime_ = now();
    if (canceledAlready_) return;  // nothing is sent after the cancel
    dispatchEvent(TavroLoadEvent(TavroLoadEvent::LOAD_COMPLETE, url_, 1));
}

void TavroLoadItem::failWith(const TavroLoadErrorEvent& event) {
    loading_ = false;
    stream_.reset();
    endTime_ = now();
    if (canceledAlready_) return;
    noteFailure(fetchAddress(url_));
    // The copy takes this item's own url and progress, whatever the incoming event carried. Unlike
    // onIoError(), this path makes no retry.
    TavroLoadErrorEvent copy = event.copy();
    copy.url = url_;
    copy.progress = progress_;
    dispatchEvent(copy);
}

std::string TavroLoadItem::toString() const {
    return "TavroLoadItem-" + std::to_string(id_) + ": {url: " + url_ +
           ", priority: " + std::to_string(priority_) + ", progress: " + GameLog::join(progress_) +
           ", data: " + data_.toString() + "}";
}

bool TavroLoadItem::useCacheCode() const {
    // An address that already has a query is left as it is.
    if (url_.empty() || url_.find('?') != std::string::npos) return false;
    if (!busterSource()) return false;
    auto buster = busterSource()();
    return buster && !buster->empty();
}

std::optional<std::pair<std::string, std::string>> TavroLoadItem::cacheBustedGetParam() const {
    if (!useCacheCode()) return std::nullopt;
    return std::make_pair(std::string("cb"), *busterSource()());
}

net::HttpCallbacks TavroLoadItem::callbacks() {
    // The stream belongs to this item and is dropped before it, so the
    // notices never outlive it; the flag guards against a kind that hands
    // a notice on after dispose.
    std::weak_ptr<bool> alive = alive_;
    net::HttpCallbacks cb;
    cb.onOpen = [this, alive] {
        if (!alive.expired()) onOpen();
    };
    cb.onProgress = [this, alive](std::int64_t l, std::int64_t t) {
        if (!alive.expired()) onProgress(l, t);
    };
    cb.onError = [this, alive](std::string e) {
        if (!alive.expired()) onIoError(e);
    };
    cb.onSecurityError = [this, alive](std::string e) {
        if (!alive.expired()) onSecurityError(e);
    };
    cb.onComplete = [this, alive](net::Bytes b) {
        if (alive.expired()) return;
        // Cleared before complete(), so the kind's code and its listeners already see the transfer
        // as over.
        loading_ = false;
        complete(std::move(b));
    };
    return cb;
}

void TavroLoadItem::startGet(net::HttpGet request) {
    request.url = fetchAddress(request.url);
    // Storing the new stream destroys the one left from an earlier attempt.
    stream_ = transport().get(std::move(request), callbacks());
}

void TavroLoadItem::startPost(net::HttpPost request) {
    request.url = fetchAddress(request.url);
    stream_ = transport().post(std::move(request), callbacks());
}

void TavroLoadItem::onOpen() {
    // Replaces the time set at construction, so waiting before the connection opened isn't
    // counted.
    startTime_ = now();
}

void TavroLoadItem::onProgress(std::int64_t loaded, std::int64_t total) {
    // the counts are the transfer's own: already current when the start is told
    bytesLoaded_ = std::max<std::int64_t>(0, loaded);
    bytesTotal_ = std::max<std::int64_t>(0, total);
    // Sent once per item, so a retry doesn't announce the start again.
    if (!startSent_) {
        startSent_ = true;
        dispatchEvent(TavroLoadEvent(TavroLoadEvent::LOAD_START, url_, progress_));
        // A listener of LOAD_START may have cancelled the item; no progress may follow then.
        if (canceledAlready_) return;
    }
    // no announced length: nothing to measure against
    progress_ = bytesTotal_ > 0 ? double(bytesLoaded_) / double(bytesTotal_) : 0;
    dispatchEvent(TavroLoadEvent(TavroLoadEvent::LOAD_PROGRESS, url_, progress_));
}

void TavroLoadItem::onIoError(const std::string& error) {
    // With maxNumRetries_ at 2, the first two errors start the load again and the third is
    // reported, which makes three transfers at most. Security errors don't come through here and
    // are not retried.
    if (curRetryCount_ < maxNumRetries_) {
        ++curRetryCount_;
        tryReload();
        return;
    }
    failLoad(error);
}

void TavroLoadItem::onSecurityError(const std::string& error) {
    GameLog::print("Security error trying to load URL = ", url_);
    failSecurity(error);
}

void TavroLoadItem::failLoad(const std::string& error) {
    loading_ = false;
    stream_.reset();
    endTime_ = now();
    if (canceledAlready_) return;
    noteFailure(fetchAddress(url_));
    // progress_ is left at the fraction reached, so the event tells how far the transfer got.
    dispatchEvent(TavroLoadErrorEvent(TavroLoadErrorEvent::LOAD_ERROR, url_, progress_, error));
}

void TavroLoadItem::failSecurity(const std::string& error) {
    loading_ = false;
    stream_.reset();
    endTime_ = now();
    if (canceledAlready_) return;
    noteFailure(fetchAddress(url_));
    dispatchEvent(
        TavroLoadErrorEvent(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, url_, progress_, error));
}

}  // namespace dvk
