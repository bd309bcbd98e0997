#pragma once
// What the world switches read and change of the game data: PVE battle maps,
// islands, formations, the player's energy, and the arena request.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

struct ZhenXing;

struct PveBattleMapInfo {
    std::string id;
    std::string pet_ids;   // comma list of pet kind ids
    std::string position;  // comma list of cells 0..8
    int allie = 0;
    int pet_type = 0;
    int pet_qty = 0;
    double energy = 0;
};

class IWorldModel {
public:
    virtual ~IWorldModel() = default;
    virtual std::optional<PveBattleMapInfo> pveBattleMap(const std::string& mapId) const = 0;
    virtual std::string islandIdOfMap(const std::string& mapId) const = 0;
    // The active player's energy; none when there is no player to ask.
    virtual std::optional<double> playerEnergy() const { return std::nullopt; }
    // Lowers the active player's energy by the cost, announcing the change.
    virtual void chargeEnergy(double cost) = 0;
    virtual std::string defaultFormationId() const = 0;
    // The formation record of a formation id (none when unknown).
    virtual const ZhenXing* formation(const std::string& formationId) const = 0;

    // The arena command: exactly one of the two callbacks runs, or none when
    // the reply never comes.
    using ArenaReply = std::function<void(const Value& reply)>;
    using ArenaFault = std::function<void(const Value& fault)>;
    virtual void sendArena(const std::string& opponent, const std::vector<Value>& troops,
                           const std::string& formationId, ArenaReply onReply,
                           ArenaFault onFault) = 0;
};

}  // namespace dvk
