/*
 * Fetches a picture through a load service and shows it as a child. reloadImage stores the
 * address, startLoad swaps the current item for a new one, and completed puts the picture in place
 * and dispatches the ready event. listener_ is active only while a load is awaited, which is what
 * loading() reports, whereas item_ stays after completion until the next load or dispose releases
 * it.
 */
#include "game/view/components/shared/Image.h"

#include "game/TavroReadyEvent.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadImage.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"

namespace dvk {

namespace {
// Returns the slot itself, so that setLoadService writes what startLoad reads; null selects
// TavroLoadService::getInstance().
ITavroLoadService*& loadService() {
    static ITavroLoadService* service = nullptr;
    return service;
}
}  // namespace

void Image::setLoadService(ITavroLoadService* service) {
    loadService() = service;
}

Image::Image(const std::string& url, int w, int h, bool useCache)
    : fixedWidth_(w), fixedHeight_(h), useCache_(useCache) {
    if (!url.empty()) reloadImage(url);
}

Image::~Image() {
    dispose();
}

void Image::reloadImage(const std::string& url) {
    // Without hasUrl_, a first call with an empty address would equal the initial url_ and return
    // here.
    if (hasUrl_ && url == url_) return;
    std::string cleaned = url;
    if (auto cr = cleaned.find('\r'); cr != std::string::npos) cleaned.erase(cr, 1);
    url_ = cleaned;
    hasUrl_ = true;
    startLoad();
}

void Image::startLoad() {
    if (item_) {
        // The listener goes first, so that nothing the old item still dispatches can reach
        // completed().
        listener_.dispose();
        item_->cancel();
        if (!useCache_) item_->dispose();
        item_.reset();
    }
    auto item = std::make_shared<TavroLoadImage>(url_, TavroLoadPriorities::IMMEDIATE_PRIORITY,
                                                 LoaderContext{true, false});
    item->setUseCache(useCache_);
    item_ = item;
    // Listening comes before load(), so that a completion dispatched inside that call is not
    // missed.
    listener_ = item->listen(TavroLoadEvent::LOAD_COMPLETE, [this](Event&) { completed(); });
    ITavroLoadService* service = loadService();
    (service ? *service : TavroLoadService::getInstance()).load(item);
}

void Image::completed() {
    listener_.dispose();
    removeChildren();
    DisplayObjectPtr picture = item_ ? item_->data().displayObject() : nullptr;
    if (picture) {
        // Each side is fixed on its own: w = 100 with h = -1 sets the width and leaves the height
        // alone.
        if (fixedWidth_ > 0) picture->setWidth(fixedWidth_);
        if (fixedHeight_ > 0) picture->setHeight(fixedHeight_);
        addChild(picture);
    }
    // Sent even when the item gave no picture, so a handler must not count on a child being there.
    dispatchEvent(TavroReadyEvent());
}

void Image::dispose() {
    removeChildren();
    // A second call, such as the destructor's after an explicit one, finds item_ null and skips
    // the release.
    if (item_) {
        listener_.dispose();
        item_->cancel();
        item_->dispose();
        item_.reset();
    }
}

double Image::imageWidth() const {
    return fixedWidth_ > 0 ? fixedWidth_ : width();
}
double Image::imageHeight() const {
    return fixedHeight_ > 0 ? fixedHeight_ : height();
}

}  // namespace dvk
