/*
 * Groups several load items into one and follows them through their events. Each child ends by
 * completing, failing or being cancelled; its handler drops that child's listeners, counts it in
 * numLoaded_ and calls checkComplete(), which announces the end once the count reaches numTotal_.
 * Results are stored by the child's position, not by the order of finishing.
 */
#include "net/loader/TavroBatchLoadItem.h"

#include <stdexcept>

#include "game/util/GameLog.h"
#include "net/loader/TavroLoadEvent.h"

namespace dvk {

namespace {
unsigned nextBatchId = 0;
}

TavroBatchLoadItem::TavroBatchLoadItem(std::vector<LoadItemPtr> items)
    : id_(0), numTotal_(static_cast<int>(items.size())) {
    // Checked before an id is taken, so a rejected list uses up no number.
    if (items.empty())
        throw std::invalid_argument(
            "The load item batch list was null or was empty! PemuBatchLoadItem requires a "
            "loadItems array with length > 0!");
    id_ = nextBatchId++;
    loadItems_ = std::move(items);
    data_ = LoadData::ofArray(std::vector<LoadData>(loadItems_.size()));
    // Sized before the loop and not resized in it, so the reference g stays valid.
    listeners_.resize(loadItems_.size());
    for (std::size_t i = 0; i < loadItems_.size(); ++i) {
        auto& c = loadItems_[i];
        GameLog::print(toString(), ", Batch now contains: ", c->toString());
        auto& g = listeners_[i];
        g += c->listen(TavroLoadItemEvent::LOAD_CANCEL, [this, i](Event&) { onChildCancel(i); });
        g += c->listen(TavroLoadEvent::LOAD_COMPLETE, [this, i](Event&) { onChildComplete(i); });
        g += c->listen(TavroLoadEvent::LOAD_PROGRESS, [this](Event&) { onChildProgress(); });
        g +=
            c->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, i](Event& e) { onChildError(i, e); });
        g += c->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR,
                       [this, i](Event& e) { onChildError(i, e); });
    }
    // Overwrites whatever priorities the children came with; a later setPriority() reaches them
    // all again.
    setPriority(0);
}

void TavroBatchLoadItem::setPriority(int value) {
    priority_ = value;
    for (auto& c : loadItems_) c->setPriority(value);
}

void TavroBatchLoadItem::load() {
    // Walks a copy, because a listener that runs during a child's load() may dispose the batch and
    // empty loadItems_.
    for (auto& c : std::vector<LoadItemPtr>(loadItems_)) c->load();
}

void TavroBatchLoadItem::cancel() {
    // Set before the children are cancelled: otherwise the last of them would bring the count to
    // numTotal_ and announce LOAD_COMPLETE for a cancelled batch.
    cancellingAll_ = true;
    for (auto& c : std::vector<LoadItemPtr>(loadItems_)) c->cancel();
}

void TavroBatchLoadItem::dispose() {
    cancellingAll_ = true;
    auto children = std::move(loadItems_);
    loadItems_.clear();
    // Listeners go before the children are disposed, since disposing a child can send LOAD_CANCEL
    // and the handlers index loadItems_, which is empty by now.
    for (auto& g : listeners_) g.dispose();
    for (auto& c : children) c->dispose();
    data_ = {};
}

std::int64_t TavroBatchLoadItem::bytesLoaded() const {
    std::int64_t n = 0;
    for (auto& c : loadItems_) n += c->bytesLoaded();
    return n;
}

std::int64_t TavroBatchLoadItem::bytesTotal() const {
    std::int64_t n = 0;
    for (auto& c : loadItems_) n += c->bytesTotal();
    return n;
}

// Only passes the error on; the counts and the children stay as they are, so this doesn't complete
// the batch.
void TavroBatchLoadItem::failWith(const TavroLoadErrorEvent& event) {
    TavroLoadErrorEvent copy = event.copy();
    dispatchEvent(copy);
}

std::string TavroBatchLoadItem::toString() const {
    return "PemuBatchLoadItem-" + std::to_string(id_) +
           ": {numLoaded: " + std::to_string(numLoaded_) +
           ", numTotal:" + std::to_string(numTotal_) + "}";
}

void TavroBatchLoadItem::onChildComplete(std::size_t i) {
    listeners_[i].dispose();
    ++numLoaded_;
    data_.array[i] = loadItems_[i]->data();
    GameLog::print("Batch load item complete, ", toString(), ", ", loadItems_[i]->toString());
    checkComplete();
}

void TavroBatchLoadItem::onChildError(std::size_t i, Event& e) {
    // Holds the child itself, because a listener of the events sent below may dispose the batch,
    // and the url is still needed for the log.
    auto child = loadItems_[i];
    listeners_[i].dispose();
    ++numLoaded_;
    failed_.push_back(child);
    std::string text;
    if (auto* err = e.as<TavroLoadErrorEvent>()) {
        // Read from the original event, whose target is the child; the copy goes out with the
        // batch as its sender.
        text = err->toString();
        TavroLoadErrorEvent copy = err->copy();
        dispatchEvent(copy);
    }
    checkComplete();
    GameLog::printError("load failed: ", text, "::", child->url());
}

void TavroBatchLoadItem::onChildCancel(std::size_t i) {
    listeners_[i].dispose();
    ++numLoaded_;
    failed_.push_back(loadItems_[i]);
    dispatchEvent(TavroLoadItemEvent(TavroLoadItemEvent::LOAD_CANCEL));
    // a cancelled last child still ends the batch, unless its owner
    // cancelled the whole batch
    if (!cancellingAll_) checkComplete();
}

void TavroBatchLoadItem::onChildProgress() {
    double sum = 0;
    for (auto& c : loadItems_) sum += c->progress();
    // The mean over all children: with progress 1, 0.5, 0 and 0 the event carries 0.375.
    dispatchEvent(TavroLoadEvent(TavroLoadEvent::LOAD_PROGRESS, "", sum / numTotal_));
}

void TavroBatchLoadItem::checkComplete() {
    // completed_ lets LOAD_COMPLETE out once. It is sent even if every child failed, so listeners
    // must look at failedLoadItems().
    if (completed_ || numLoaded_ != numTotal_) return;
    completed_ = true;
    GameLog::print("Batch load completed, ", toString(), " with ",
                   numTotal_ - static_cast<int>(failed_.size()), "/", numTotal_,
                   " files loaded successfully");
    dispatchEvent(TavroLoadEvent(TavroLoadEvent::LOAD_COMPLETE, "", 1));
}

}  // namespace dvk
