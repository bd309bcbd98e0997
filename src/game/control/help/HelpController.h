#pragma once
// The help walk: the objects whose friend's help the owner accepted replay
// it one after another under the friend's walking head. The first object
// added starts the walk; each object reports its end, and the head then
// moves to the next one in half a second and starts it. An object with
// nothing to replay reports at once (also from inside its doHelp), and one
// that left the map is dropped when its turn comes, so the walk never
// waits for ever. One instance per run.

#include <deque>
#include <memory>
#include <vector>

#include "game/control/help/HelpObjectLookup.h"
#include "game/util/Singleton.h"

namespace dvk {

class HelpUserTip;
class IHelp;
class Tween;
namespace iso {
class IsoDisplayObject;
class IsoMapEntity;
class IsoStage;
}  // namespace iso

class HelpController : public Singleton<HelpController> {
public:
    static constexpr const char* kClassName = "dvk::HelpController";
    static constexpr double MOVE_SECONDS = 0.5;

    explicit HelpController(Guard g);
    ~HelpController();

    // Queues an object whose help was accepted; starts the walk when idle,
    // under the head of `helper` (by default the friend of the object's
    // oldest confirmation).
    void addOneIhelpObject(IHelp& object, const Value& helper = {});
    // The object's replay has ended; the walk goes on to the next one. A
    // waiting object that reports (it left the map) only leaves the queue.
    void deleOneIhelpObject(IHelp& object);
    // Ends the walk at once: the head leaves its stage, the queue empties
    // (the map's tear-down).
    void stop();

    bool isWorking() const { return working_; }
    const std::shared_ptr<HelpUserTip>& helpUserTip() const { return tip_; }
    // The queue, the object replaying first.
    std::vector<IHelp*> ihelpObjects() const;

    // Where help entries find their objects; without one, on the map of
    // the given stage.
    void setObjectLookup(HelpObjectLookup lookup) { lookup_ = std::move(lookup); }
    // The object a help entry names, or none (logged).
    IHelp* findObject(const Value& entry, iso::IsoStage* stage) const;

private:
    struct Entry {
        IHelp* object;
        iso::IsoMapEntity* entity;
        std::weak_ptr<iso::IsoDisplayObject> held;
        bool shared;
        bool gone() const;
    };
    void goOn();
    void replayFirst();
    void removeTip();

    std::deque<Entry> objects_;
    bool working_ = false;
    // The first object's doHelp has run and it has not reported yet.
    bool replaying_ = false;
    std::shared_ptr<HelpUserTip> tip_;
    std::weak_ptr<void> tipStageAlive_;
    iso::IsoStage* tipStage_ = nullptr;
    std::shared_ptr<Tween> move_;
    HelpObjectLookup lookup_;
};

}  // namespace dvk
