#pragma once
// The area state of choosing where to invade a friend's island: a 5 x 5
// area follows the pointer; inside it the friend's objects are lit and
// labelled with what they would yield, and the pets that defend it are lit
// and labelled "defender". A click on an allowed area enters the invasion
// battle. `InvadeOver` applies a won invasion to the island.
//
// One instance per run, entered again at every invasion. An allowed area
// that nobody would fight for is refused with a message box.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/control/area/ExpansionMapController.h"
#include "game/control/area/InvadeChoice.h"
#include "game/model/battle/BattleWorldOption.h"

namespace dvk {

class Player;
class Stage;
namespace iso {
class IsoInvadeCover;
class IsoMapEntity;
}  // namespace iso

// What the invasion choice reaches outside the map; each unset part does
// nothing (a click on an allowed area is then only logged).
struct InvadePorts {
    std::function<void(const BattleWorldOption&)> enterBattle;
    // True while the pointer is over the HUD or the neighbour card shows.
    std::function<bool()> clickBlocked;
    // Uniform in [0, n); the program's random engine when unset.
    invade::RandomBelow randomBelow;
};

class InvadeController : public ExpansionMapController {
public:
    // The run's one instance over that stage (made again for another stage).
    static std::shared_ptr<InvadeController> instance(GameIsoStage& stage, Stage& displayStage);

    InvadeController(GameIsoStage& stage, Stage& displayStage);
    ~InvadeController() override;

    // As the expansion choice; the instance may be entered again after it
    // ended.
    void enter(Event* trigger) override;

    void setPorts(InvadePorts ports) { ports_ = std::move(ports); }
    InvadePorts& ports() { return ports_; }

    bool isOkToInvade() const { return okToInvade_; }
    const std::shared_ptr<iso::IsoInvadeCover>& areaCover() const { return cover_; }
    // The corner of the area the cover stands on; none before the first move.
    std::optional<invade::Corner> corner() const { return corner_; }
    invade::Corner invadedPoint() const { return invadedPoint_; }
    // Every entity lit for the current area, owners and defending pets.
    using EntityPtr = std::shared_ptr<iso::IsoMapEntity>;
    std::vector<EntityPtr> invadedIsoMapObjects() const;
    std::vector<EntityPtr> defenders() const;

    // A won invasion, while the area state is INVADE: the island gets the
    // invasion record, every entity is marked invaded, and the loot of each
    // building and garbage drops and goes to the active player.
    void InvadeOver(const std::vector<EntityPtr>& collected, const Player& invader);

    // The loot an entity would yield: the first entry of its invade reward,
    // as the player field it goes to and the count; none for "0" or for
    // anything but a building or a garbage.
    struct Loot {
        std::string itemId;
        std::string name;
        std::int32_t count = 0;
    };
    static std::optional<Loot> lootOf(const iso::IsoMapEntity& entity);

protected:
    // The base's exit, then the cover hidden and every light and label gone.
    void dispose() override;
    void onTrack(const MouseEvent& e) override;
    void onClick(const MouseEvent& e) override;

private:
    void scanArea(invade::Corner corner);
    void clearLights();
    std::vector<Value> defenderRecords() const;

    GameIsoStage& home_;
    InvadePorts ports_;
    std::shared_ptr<iso::IsoInvadeCover> cover_;
    bool coverShown_ = false;
    bool okToInvade_ = false;
    std::optional<invade::Corner> corner_;
    invade::Corner invadedPoint_;
    // Held weakly: the map owns its entities.
    std::vector<std::weak_ptr<iso::IsoMapEntity>> collected_, defenders_;
};

}  // namespace dvk
