#pragma once
// The world switches' view of the game data: battle maps, islands and
// formations from the database, energy through the model registry, and the
// arena through its server command.

#include "game/services/IWorldModel.h"

namespace dvk {

class ModelWorld : public IWorldModel {
public:
    std::optional<PveBattleMapInfo> pveBattleMap(const std::string& mapId) const override;
    std::string islandIdOfMap(const std::string& mapId) const override;
    void chargeEnergy(double cost) override;
    std::optional<double> playerEnergy() const override;
    std::string defaultFormationId() const override;
    const ZhenXing* formation(const std::string& formationId) const override;
    void sendArena(const std::string& opponent, const std::vector<Value>& troops,
                   const std::string& formationId, ArenaReply onReply, ArenaFault onFault) override;
};

}  // namespace dvk
