/*
 * Collects library items by address, sends them to the load service as one batch per load() call,
 * and reports when the last outstanding batch is in. A batch moves from waiting_ to loading_ and
 * then, finished or failed, to finished_, which keeps it until dispose(). On completion update()
 * runs before the events go out, so listeners find the art already refreshed. Showing the art is
 * left to subclasses.
 */
#include "iso/IsoAction.h"

#include <algorithm>
#include <stdexcept>

#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoMovableEntity.h"
#include "net/loader/TavroBatchLoadItem.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/Log.h"

namespace dvk::iso {

IsoAction::IsoAction(IsoMovableEntity* owner) : owner_(owner) {}

IsoAction::~IsoAction() {
    // The listeners capture this, so they must go before the action does; a batch may outlive it
    // in the load service.
    for (auto& l : loading_) l->hooks.dispose();
}

void IsoAction::addToLoadQueue(const std::string& url) {
    const int priority = owner_ && owner_->isCharacter() ? TavroLoadPriorities::CHARACTER_PRIORITY
                                                         : TavroLoadPriorities::MAP_PRIORITY;
    LoaderContext context;
    context.checkPolicyFile = true;
    context.isolated = true;
    auto item = std::make_shared<TavroLoadSwf>(url, priority, context);
    waiting_.push_back(item);
    // The same item is both queued and indexed. Adding an address twice queues two items, and
    // loadItem() then returns the later one.
    items_[url] = item;
}

LoadItemPtr IsoAction::loadItem(const std::string& url) const {
    auto it = items_.find(url);
    return it == items_.end() ? nullptr : it->second;
}

void IsoAction::load() {
    if (waiting_.empty()) return;
    // The batch sets its children's priority to its own, 0, which the load
    // service raises to the normal 40: the art loads in turn with the
    // map's other files, whatever the items were made with.
    auto batch = std::make_shared<TavroBatchLoadItem>(std::move(waiting_));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new items
    // are queued.
    waiting_.clear();
    auto entry = std::make_unique<Loading>();
    entry->batch = batch;
    // The listeners hold a plain pointer as the batch's identity; a shared pointer kept in the
    // batch's own listeners would be a cycle that keeps it alive.
    ITavroLoadItem* raw = batch.get();
    entry->hooks += batch->listen(TavroLoadEvent::LOAD_COMPLETE,
                                  [this, raw](Event& e) { onBatchComplete(raw, e); });
    entry->hooks += batch->listen(TavroLoadErrorEvent::LOAD_ERROR,
                                  [this, raw](Event& e) { onBatchError(raw, e); });
    // Recorded before the service gets the batch, so that a completion sent during load() would
    // still find its entry.
    loading_.push_back(std::move(entry));
    TavroLoadService::getInstance().load(batch);
}

void IsoAction::forget(ITavroLoadItem* batch) {
    auto it = std::find_if(loading_.begin(), loading_.end(),
                           [&](const auto& l) { return l->batch.get() == batch; });
    if (it == loading_.end()) return;
    // The batch may still be dispatching: keep it alive until this returns.
    std::unique_ptr<Loading> gone = std::move(*it);
    loading_.erase(it);
    gone->hooks.dispose();
    finished_.push_back(std::move(gone->batch));
}

void IsoAction::onBatchComplete(ITavroLoadItem* batch, Event& e) {
    forget(batch);
    // Only the last batch goes on: with two loading, the first completion leaves one entry and
    // returns here, and the second reaches update().
    if (!loading_.empty()) return;
    update();
    // A copy: the batch is still sending the original.
    auto* done = e.as<TavroLoadEvent>();
    TavroLoadEvent copy(e.type(), done ? done->url : std::string(), done ? done->progress : 1);
    dispatchEvent(copy);
    dispatch(EntityReadyEvent::READY);
}

void IsoAction::onBatchError(ITavroLoadItem* batch, Event& e) {
    auto* err = e.as<TavroLoadErrorEvent>();
    // The address is logged only when the event has the expected type; otherwise the message ends
    // after the colon.
    log::error("Action load error: " + (err ? err->url : std::string()));
    forget(batch);
    if (err) {
        TavroLoadErrorEvent copy = err->copy();
        dispatchEvent(copy);
    }
}

void IsoAction::play() {
    throw std::logic_error("MovableObjectActionBase.play() should be overridden by a subclass");
}
void IsoAction::stop() {
    throw std::logic_error("MovableObjectActionBase.stop() should be overridden by a subclass");
}
// Called by onBatchComplete(), so a subclass that loads anything must override this or the
// completion throws.
void IsoAction::update() {
    throw std::logic_error("MovableObjectActionBase.update() should be overridden by a subclass");
}
double IsoAction::height() const {
    throw std::logic_error("IsoMovableObjectAction.height should be overidden by a subclass");
}
double IsoAction::width() const {
    throw std::logic_error("IsoMovableObjectAction.width should be overidden by a subclass");
}

// Listeners are removed before each batch is disposed, so nothing sent while it shuts down comes
// back into this action. Finished batches are disposed here too, which ends the use of their
// libraries. With the owner cleared, owner() returns null from then on.
void IsoAction::dispose() {
    for (auto& l : loading_) {
        l->hooks.dispose();
        l->batch->dispose();
    }
    loading_.clear();
    for (auto& b : finished_) b->dispose();
    finished_.clear();
    owner_ = nullptr;
    waiting_.clear();
    items_.clear();
}

}  // namespace dvk::iso
