#pragma once
// The game root's display container: the thirteen layers in their z-order,
// the busy overlay, and the parts of the map the world switches move. Only
// the layers are its children; adding anything else to it directly fails.

#include <functional>
#include <memory>
#include <string>

#include "game/AreaLoadingScreen.h"
#include "game/services/IGameDisplay.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class GameRootView : public DisplayContainer, public IGameDisplay, public IWorldStage {
public:
    GameRootView();

    // Refuses: the layers hold everything.
    DisplayObjectPtr addChild(DisplayObjectPtr child);

    // IGameDisplay
    void buildLayers(double stageWidth, double stageHeight) override;
    ILoadingScreen& loadingScreen() override;
    IWorldStage& worldStage() override { return *this; }
    void createCursorController() override;

    // IWorldStage
    bool hasIsoStage() const override { return static_cast<bool>(isoStage_); }
    bool isoStageInLayer() const override;
    void addIsoStageToLayer() override;
    void removeIsoStageFromLayer() override;
    void startAreaRenderer() override;
    void stopAreaRenderer() override;
    void setBattleLayerVisible(bool visible) override;
    void setBattleLayerMouse(bool on) override;
    bool battleWorldInLayer() const override;
    void addBattleWorldToLayer() override;
    void removeBattleWorldFromLayer() override;
    std::string areaState() const override { return areaState_; }
    void setAreaState(const std::string& state) override;
    void setControllerState(const std::string& state) override;
    void setHudState(const std::string& state) override;
    void startMapManagers() override;
    void stopMapManagers() override;

    // The views that later parts of the game put into the layers.
    void setIsoStage(DisplayObjectPtr stage) { isoStage_ = std::move(stage); }
    void setBattleWorldView(DisplayObjectPtr view) { battleWorldView_ = std::move(view); }
    // Followers of the state words (the map controller, the game controller,
    // the HUD); the HUD's "DEFAULT" and "SELECT_MAP" show and hide the stage.
    std::function<void(const std::string&)> onAreaState;
    std::function<void(const std::string&)> onControllerState;
    std::function<void(const std::string&)> onHudState;
    std::function<void(bool)> onAreaRenderer;
    std::function<void(bool)> onMapManagers;

    const std::string& hudState() const { return hudState_; }
    const std::string& controllerState() const { return controllerState_; }
    bool areaRendererRunning() const { return rendererRunning_; }
    bool mapManagersRunning() const { return managersRunning_; }

    SpritePtr isoStageContainer, battleContainer, pveMapContainer, hudContainer, lootContainer,
        topContainer, animationContainer, popupContainer, dialogContainer, helpContainer,
        tooltipContainer, loadingContainer, cursorContainer;
    std::shared_ptr<AreaLoadingScreen> areaLoadingScreen;

private:
    DisplayObjectPtr isoStage_;
    DisplayObjectPtr battleWorldView_;
    std::string areaState_ = "HOME";
    std::string controllerState_ = "HOME";
    std::string hudState_ = "DEFAULT";
    bool rendererRunning_ = true;
    bool managersRunning_ = true;
};

}  // namespace dvk
