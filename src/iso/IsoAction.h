#pragma once
// The action animation of a movable entity: loads the entity's animation
// files together as one batch, each into a library of its own, and once
// all are in puts up the symbol of the current action and facing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "iso/IDisposable.h"
#include "net/loader/ITavroLoadItem.h"
#include "runtime/EventDispatcher.h"

namespace dvk::iso {

class IsoMovableEntity;

class IsoAction : public EventDispatcher, public IDisposable {
public:
    explicit IsoAction(IsoMovableEntity* owner);
    ~IsoAction() override;

    // Makes an isolated library item for the address at the owner's
    // priority (characters 150, else 100); it waits for load().
    void addToLoadQueue(const std::string& url);
    // Hands every waiting item to the load service as one batch.
    void load();
    bool isLoading() const { return !loading_.empty(); }
    std::size_t batchesLoading() const { return loading_.size(); }
    IsoMovableEntity* owner() const { return owner_; }
    // The item made for an address, or none.
    LoadItemPtr loadItem(const std::string& url) const;

    // Subclasses show the art; the base throws std::logic_error.
    virtual void play();
    virtual void stop();
    virtual void update();
    virtual double height() const;
    virtual double width() const;
    virtual bool isReady() const { return false; }

    void dispose() override;

private:
    struct Loading {
        LoadItemPtr batch;
        ListenerGroup hooks;
    };
    void onBatchComplete(ITavroLoadItem* batch, Event& e);
    void onBatchError(ITavroLoadItem* batch, Event& e);
    void forget(ITavroLoadItem* batch);

    IsoMovableEntity* owner_;
    std::vector<LoadItemPtr> waiting_;
    std::map<std::string, LoadItemPtr> items_;
    std::vector<std::unique_ptr<Loading>> loading_;
    std::vector<LoadItemPtr> finished_;  // their libraries stay with the action
};

}  // namespace dvk::iso
