/*
 * Starts picture, movie and sound loads ahead of need and keeps every running item alive until it
 * ends. Records queued by addFile are taken in groups by pass on a game tick, and preloadFinished
 * counts the endings that allow the next group. Sound lists instead follow one another through
 * soundBatchFinished. Both paths share running_, keyed by item address, from which retire moves an
 * ended item to retired_.
 */
#include "game/control/preload/PreloadController.h"

#include <algorithm>

#include "game/control/GameTickEvent.h"
#include "game/util/MapConfig.h"
#include "net/loader/TavroBatchLoadItem.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadImage.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadSound.h"

namespace dvk {

PreloadController::PreloadController(EventDispatcher& tick, ITavroLoadService& loader,
                                     TavroSoundManager& sound)
    : tick_(tick), loader_(loader), sound_(sound) {}

PreloadController::~PreloadController() {
    running_.clear();
}

// An item that finished is still sending its event: it goes at the next call.
void PreloadController::retire(const void* key) {
    auto it = running_.find(key);
    if (it == running_.end()) return;
    it->second.second.dispose();
    retired_.push_back(std::move(it->second.first));
    running_.erase(it);
}

void PreloadController::start() {
    if (!started()) tickListener_ = tick_.listen(GameTickEvent::TICK, [this](Event&) { pass(); });
}

void PreloadController::stop() {
    tickListener_.dispose();
}

void PreloadController::addFile(FileRecord record) {
    // The text after the last dot replaces the caller's type, so "a/b.swf" gives "swf"; a url
    // without a dot keeps the type given.
    if (auto dot = record.url.find_last_of('.'); dot != std::string::npos)
        record.type = record.url.substr(dot + 1);
    loadingQunue.push_back(std::move(record));
}

void PreloadController::pass() {
    retired_.clear();
    // tickCount_ counts ended loads, not ticks, and loadCount_ is the size of the last group. Both
    // begin at 3, so the first pass goes ahead; later ones wait until enough loads have ended,
    // direct preloads included.
    if (loadingQunue.empty() || tickCount_ < loadCount_) return;
    tickCount_ = 0;
    std::size_t n = std::min<std::size_t>(batchCount, loadingQunue.size());
    // Takes from the back: of five records the last three go and two stay. They leave the queue
    // before loading starts, because a load that ends at once makes preloadFinished search it.
    std::vector<FileRecord> taken(loadingQunue.end() - static_cast<std::ptrdiff_t>(n),
                                  loadingQunue.end());
    loadingQunue.resize(loadingQunue.size() - n);
    loadCount_ = 0;
    for (const FileRecord& r : taken) {
        preLoadImageSwf(r.url, r.type);
        ++loadCount_;
    }
}

void PreloadController::preLoadImageSwf(const std::string& url, const std::string& type) {
    retired_.clear();
    // our library ending stands for the movie ending
    bool movie = type == "swf" || "." + type == MapConfig::MOVIE_EXTENSION;
    LoadItemPtr item =
        movie ? std::make_shared<TavroLoadSwf>(url, -1) : std::make_shared<TavroLoadImage>(url, -1);
    const void* key = item.get();
    auto& [held, listeners] = running_[key];
    held = item;
    // Success and both errors share one ending, so a failed file still counts towards the next
    // group. The closure keeps the bare address, as a shared pointer would make the item own
    // itself through its listeners.
    auto finish = [this, url, key](Event&) { preloadFinished(url, key); };
    listeners += item->listen(TavroLoadEvent::LOAD_COMPLETE, finish);
    listeners += item->listen(TavroLoadErrorEvent::LOAD_ERROR, finish);
    listeners += item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, finish);
    loader_.load(item);
}

void PreloadController::preloadFinished(const std::string& url, const void* item) {
    // Drops the first record still queued under this url, so that a duplicate is not fetched
    // again.
    auto it = std::find_if(loadingQunue.begin(), loadingQunue.end(),
                           [&](const FileRecord& r) { return r.url == url; });
    if (it != loadingQunue.end()) loadingQunue.erase(it);
    ++tickCount_;
    retire(item);
}

void PreloadController::preLoadSoundData(std::vector<std::string> names, Callback callback) {
    // This method leaves retired_ alone because soundBatchFinished can call it while the ended
    // batch is still sending its event.
    if (soundRunning_) {
        soundWaiting_.emplace_back(std::move(names), std::move(callback));
        return;
    }
    soundCallback_ = std::move(callback);
    const std::string templ = MapConfig::getInstance().getValue("sound_assets_url");
    std::vector<LoadItemPtr> items;
    for (const std::string& name : names) {
        auto item = std::make_shared<TavroLoadSound>(MapConfig::fillTemplate(templ, name),
                                                     TavroLoadPriorities::PRECACHE_PRIORITY);
        sound_.monitorPreload(item);
        items.push_back(item);
    }
    if (items.empty()) {
        soundBatchFinished();
        return;
    }
    soundRunning_ = true;
    auto batch = std::make_shared<TavroBatchLoadItem>(std::move(items));
    const void* key = batch.get();
    auto& [held, listeners] = running_[key];
    held = batch;
    listeners += batch->listen(TavroLoadEvent::LOAD_COMPLETE, [this, key](Event&) {
        retire(key);
        soundBatchFinished();
    });
    loader_.load(batch);
}

void PreloadController::soundBatchFinished() {
    // Reset before the callback, which may thus start a sound batch itself. The waiting lists then
    // stay put until that batch ends and calls this method again.
    soundRunning_ = false;
    if (auto cb = std::move(soundCallback_)) {
        soundCallback_ = {};
        cb();
    }
    if (!soundRunning_ && !soundWaiting_.empty()) {
        auto [names, cb] = std::move(soundWaiting_.front());
        soundWaiting_.erase(soundWaiting_.begin());
        preLoadSoundData(std::move(names), std::move(cb));
    }
}

void PreloadController::preLoadEffectData(std::vector<std::string> names, Callback callback) {
    retired_.clear();
    effectCallback_ = std::move(callback);
    const std::string root = MapConfig::getInstance().getValue("animations_assets_url");
    std::vector<LoadItemPtr> items;
    for (const std::string& name : names)
        items.push_back(std::make_shared<TavroLoadImage>(root + name + MapConfig::MOVIE_EXTENSION,
                                                         TavroLoadPriorities::PRECACHE_PRIORITY));
    // With no names there is no batch to wait for, so the callback runs before this call returns.
    if (items.empty()) {
        if (effectCallback_) effectCallback_();
        return;
    }
    auto batch = std::make_shared<TavroBatchLoadItem>(std::move(items));
    const void* key = batch.get();
    auto& [held, listeners] = running_[key];
    held = batch;
    listeners += batch->listen(TavroLoadEvent::LOAD_COMPLETE, [this, key](Event&) {
        retire(key);
        if (effectCallback_) effectCallback_();
    });
    loader_.load(batch);
}

}  // namespace dvk
