/*
 * Fetches each sheet image once per address and hands the result to the requests waiting for it.
 * request() answers from a picture still held, joins a fetch under way or starts a new one; the
 * load notices end in arrived(), which closes the fetch and calls the waiters. Pictures and
 * waiters are both held weakly, so the callers decide how long either lives.
 */
#include "game/view/spritesheet/SheetImageStore.h"

#include "game/util/GameLog.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadImage.h"
#include "net/loader/TavroLoadPriorities.h"

namespace dvk {

// Listeners go before the cancel, so a notice it sends cannot reach a store that is being
// destroyed.
SheetImageStore::~SheetImageStore() {
    for (auto& [url, sheet] : sheets_) {
        sheet.listeners.dispose();
        if (sheet.item) sheet.item->cancel();
    }
}

// Also null while the first fetch runs and after the last holder has let the picture go.
BitmapDataPtr SheetImageStore::held(const std::string& url) const {
    auto it = sheets_.find(url);
    return it == sheets_.end() ? nullptr : it->second.image.lock();
}

SheetImageStore::Token SheetImageStore::request(const std::string& url, Callback callback,
                                                ITavroLoadService& loader) {
    retired_.clear();
    auto token = std::make_shared<Callback>(std::move(callback));
    Sheet& sheet = sheets_[url];
    if (BitmapDataPtr image = sheet.image.lock()) {
        (*token)(image);
        return token;
    }
    sheet.waiters.push_back(token);
    if (sheet.item) return token;  // a fetch is under way
    auto item = std::make_shared<TavroLoadImage>(url, TavroLoadPriorities::IMMEDIATE_PRIORITY);
    sheet.item = item;
    // A strong capture would make the item own itself through its own listener.
    std::weak_ptr<ITavroLoadItem> weak = item;
    sheet.listeners += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, url, weak](Event&) {
        auto i = weak.lock();
        if (!i) return;
        // a notice that brings no picture (the item's disposal) changes nothing
        const LoadData& data = i->data();
        if (!data.bitmap || !data.bitmap->bitmapData()) return;
        arrived(url, data.bitmap->bitmapData());
    });
    auto fail = [this, url](Event& e) {
        auto* failure = e.as<TavroLoadErrorEvent>();
        GameLog::printError("effect sheet ", url,
                            " failed to load: ", failure ? failure->error : e.type());
        arrived(url, nullptr);
    };
    sheet.listeners += item->listen(TavroLoadErrorEvent::LOAD_ERROR, fail);
    sheet.listeners += item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, fail);
    // Comes last, so that even a loader answering at once finds the waiter and the listeners in
    // place.
    loader.load(item);
    return token;
}

void SheetImageStore::arrived(const std::string& url, const BitmapDataPtr& image) {
    auto it = sheets_.find(url);
    if (it == sheets_.end()) return;
    Sheet& sheet = it->second;
    sheet.listeners.dispose();
    // not disposed: that would free the pixels the components share
    if (sheet.item) retired_.push_back(std::move(sheet.item));
    sheet.item.reset();
    sheet.image = image;
    // The waiters move to a local list before any callback runs, because a callback may request
    // the same address again and change the entry. After a failure the entry is erased, and
    // `sheet` must not be used past that point.
    std::vector<std::weak_ptr<Callback>> waiters = std::move(sheet.waiters);
    sheet.waiters.clear();
    if (!image) sheets_.erase(it);
    for (auto& w : waiters)
        if (auto cb = w.lock()) (*cb)(image);
}

}  // namespace dvk
