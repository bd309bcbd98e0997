#pragma once
// The shown map and the display layers as the world switches move between
// them: the iso stage and its renderer, the battle layer, the state words of
// the map controller, the game controller and the HUD, and the managers that
// animate the map.

#include <string>

namespace dvk {

class IWorldStage {
public:
    virtual ~IWorldStage() = default;

    virtual bool hasIsoStage() const = 0;
    virtual bool isoStageInLayer() const = 0;
    virtual void addIsoStageToLayer() = 0;
    virtual void removeIsoStageFromLayer() = 0;
    virtual void startAreaRenderer() = 0;
    virtual void stopAreaRenderer() = 0;

    virtual void setBattleLayerVisible(bool visible) = 0;
    // The layer and its children take the mouse, or neither does.
    virtual void setBattleLayerMouse(bool on) = 0;
    virtual bool battleWorldInLayer() const = 0;
    virtual void addBattleWorldToLayer() = 0;
    virtual void removeBattleWorldFromLayer() = 0;

    virtual std::string areaState() const = 0;
    virtual void setAreaState(const std::string& state) = 0;
    virtual void setControllerState(const std::string& state) = 0;
    virtual void setHudState(const std::string& state) = 0;

    // The building state manager and the skin animation driver.
    virtual void startMapManagers() = 0;
    virtual void stopMapManagers() = 0;
};

}  // namespace dvk
