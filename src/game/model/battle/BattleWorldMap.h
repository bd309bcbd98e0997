#pragma once
// The fighter roster: builds the fighters of both sides from a battle's
// armies, hands them to the scene and tells it once when every fighter it
// built is set up. Before building, each pet kind's fighter library is
// loaded (one batch). An entry it cannot build (a cell the formation does
// not use, a kind not owned, a tenth entry, a kind without a pet record, a
// maximum health of 0) is logged and not counted, so that the ready signal
// never waits for it; an empty side never stalls the start.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleWorldOption.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class IBattleFighterView;

// What the roster asks of the battle scene.
class IBattleRosterScene {
public:
    virtual ~IBattleRosterScene() = default;
    // The view of a model (it makes itself the model's owner); none when it
    // cannot be made.
    virtual std::shared_ptr<IBattleFighterView> makeFighter(
        const std::shared_ptr<BattleObject>& model) = 0;
    // Puts the fighter on stage; the view sends READY once it is set up.
    virtual void addBattleCharacters(const std::shared_ptr<IBattleFighterView>& fighter) = 0;
};

// The loading of the fighters' art.
class IFighterLibraries {
public:
    virtual ~IFighterLibraries() = default;
    // Loads the fighter library of each pet kind as one batch at the highest
    // priority; `done` runs once all have finished (a kind whose library
    // fails takes the placeholder library).
    virtual void loadFighterLibraries(const std::vector<std::string>& kinds,
                                      std::function<void()> done) = 0;
};

class BattleWorldMap : public EventDispatcher {
public:
    static constexpr const char* READY = "ReadyEvent.READY";
    static constexpr std::size_t CELLS = 9;

    // The program's roster.
    static BattleWorldMap& instance();

    void setScene(IBattleRosterScene* scene) { scene_ = scene; }
    IBattleRosterScene* scene() const { return scene_; }
    void setLibraries(IFighterLibraries* libraries) { libraries_ = libraries; }

    // Loads the libraries of every pet kind of the battle, then builds both
    // sides (the arena by its formations); READY follows once every built
    // fighter is set up, and also when none was built. A non-arena battle's
    // armies are emptied by the building.
    void build(BattleWorldOption& battle);

    // One side of a non-arena battle, entries taken off the front of the
    // list by cell; the number of fighters built.
    std::size_t initBattleCharacter(BattleWorldOption::Army& pets, bool enemy,
                                    std::int32_t formationId, const BattleWorldOption& battle);
    // Both sides of an arena battle: the player's kinds matched with owned
    // pets, the enemies at their own level, each only on the cells its
    // formation uses.
    std::size_t initBattleCharacterFromPvp(const BattleWorldOption& battle);
    // The enemy army of a server army list.
    static BattleWorldOption::Army initPlayerPetFromPetObject(const Value& objects);

    void removeUnReadyBattleCharater(IBattleFighterView* view);
    // Sets both counters to 0 and drops a build still waiting for its art.
    void dispose();

    std::int32_t readyCount() const { return ready_; }
    std::int32_t neededCount() const { return needed_; }
    std::vector<IBattleFighterView*> unReadyBattleCharacter;

private:
    bool buildOne(const std::shared_ptr<PlayerPet>& pet, const char* side, std::int32_t level,
                  std::int32_t cell, const BattleWorldOption& battle, bool levelHealth);
    void buildSides(BattleWorldOption& battle);
    void onFighterReady(std::size_t index);
    void checkReady();

    IBattleRosterScene* scene_ = nullptr;
    IFighterLibraries* libraries_ = nullptr;
    std::int32_t ready_ = 0;
    std::int32_t needed_ = 0;
    bool building_ = false;
    std::uint64_t generation_ = 0;
    std::vector<ListenerHandle> waiting_;
};

}  // namespace dvk
