#pragma once
// Sends moves and the deployment of recruited pets, holding a move until its
// object has a server id: deferred moves leave, in order, on the first frame
// after their object got its id.

#include <memory>
#include <vector>

#include "game/services/MapObjectRef.h"
#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/MainLoop.h"

namespace dvk {

class AbstractAmfCommand;
class AbstractGamePlayerAssectObject;
class PlayerGarbage;

class UserActionManager : public EventDispatcher, public Singleton<UserActionManager> {
public:
    explicit UserActionManager(Guard g) : Singleton(g) {}
    ~UserActionManager() override;

    struct DelayedMove {
        std::shared_ptr<AbstractGamePlayerAssectObject> target;
        std::shared_ptr<AbstractAmfCommand> cmd;
    };

    void moveBuilding(MapObjectRefPtr buildingView);
    void moveProp(MapObjectRefPtr propView);
    void moveGarbage(std::shared_ptr<PlayerGarbage> garbage);
    void movePet(MapObjectRefPtr petView);
    void harvestPet(MapObjectRefPtr petView, MapObjectRefPtr buildingView);
    void addDelayAction(std::shared_ptr<AbstractGamePlayerAssectObject> target,
                        std::shared_ptr<AbstractAmfCommand> cmd);
    // The per-frame check: sends every deferred move whose object has an id.
    void checkDelayCommad();
    // Forgets the deferred moves of an object that will get no id.
    void dropDelayedFor(const AbstractGamePlayerAssectObject* target);

    const std::vector<DelayedMove>& DELAY_MOVE_COMMANDS() const { return delayed_; }
    bool checking() const { return pump_.active(); }

private:
    void sendOrDefer(std::shared_ptr<AbstractGamePlayerAssectObject> target,
                     std::shared_ptr<AbstractAmfCommand> cmd);
    void stopChecking();

    std::vector<DelayedMove> delayed_;
    // The per-frame check runs only while moves wait; the handle lets go of
    // the loop safely should the loop end first.
    PumpHandle pump_;
};

}  // namespace dvk
