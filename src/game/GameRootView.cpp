/*
 * Holds the game's display layers in a fixed depth order and switches what is attached to them.
 * The constructor makes the layers, and buildLayers later puts them on the root along with the
 * hover text and the loading screen. The remaining methods attach or detach the iso stage and
 * battle view, or record a state and pass it to an optional hook.
 */
#include "game/GameRootView.h"

#include <stdexcept>

#include "game/control/cursor/CursorController.h"
#include "game/util/GameLog.h"
#include "game/view/tooltip/HoverTooltip.h"

namespace dvk {

namespace {
SpritePtr layer(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}
}  // namespace

GameRootView::GameRootView() {
    setName("dvk");
    // Made here so that the popup queue and the helpers can hold them from
    // the start; they join the root in buildLayers.
    isoStageContainer = layer("isoStageContainer");
    battleContainer = layer("battleContainer");
    pveMapContainer = layer("pveMapContainer");
    hudContainer = layer("hudContainer");
    lootContainer = layer("lootContainer");
    topContainer = layer("topContainer");
    animationContainer = layer("animationContainer");
    popupContainer = layer("popupContainer");
    dialogContainer = layer("dialogContainer");
    helpContainer = layer("helpContainer");
    tooltipContainer = layer("tooltipContainer");
    loadingContainer = layer("loadingScreenContainer");
    cursorContainer = layer("cursorContainer");
    // This view is not one of the root's layers. It enters the battle layer only through
    // addBattleWorldToLayer.
    battleWorldView_ = layer("BattleWorld");
}

// Always throws, so that nothing but the fixed layers lands on the root. The message names the
// child: one called "hud" gives "[object hud]", an unnamed one "[object DisplayObject]", and a
// null pointer "null".
DisplayObjectPtr GameRootView::addChild(DisplayObjectPtr child) {
    std::string what =
        child ? "[object " +
                    (child->name().empty() ? std::string("DisplayObject") : child->name()) + "]"
              : std::string("null");
    throw std::logic_error("You shouldn't add anything to dvk directly! Failed to add: " + what +
                           " to the display list");
}

void GameRootView::buildLayers(double stageWidth, double stageHeight) {
    cursorContainer->setMouseEnabled(false);
    cursorContainer->setMouseChildren(false);
    // The layers are built once. A later call returns here, so its sizes are ignored and the
    // existing loading screen stays.
    if (numChildren() > 0) return;
    if (isoStage_) isoStageContainer->addChild(isoStage_);
    // Only the layer itself stops taking the mouse; its mouseChildren setting is left as it is,
    // unlike the cursor layer, where both are switched off.
    topContainer->setMouseEnabled(false);
    animationContainer->setMouseEnabled(false);
    tooltipContainer->setMouseEnabled(false);
    // The run's hover text shows above the dialogs and below the loading screen.
    tooltipContainer->addChild(HoverTooltip::instancePtr());
    areaLoadingScreen = std::make_shared<AreaLoadingScreen>(stageWidth, stageHeight);
    loadingContainer->addChild(areaLoadingScreen);
    // List order is depth order: the iso stage lies at the bottom and the cursor on top. Moving an
    // entry changes what covers what.
    for (const SpritePtr& l :
         {isoStageContainer, battleContainer, pveMapContainer, hudContainer, lootContainer,
          topContainer, animationContainer, popupContainer, dialogContainer, helpContainer,
          tooltipContainer, loadingContainer, cursorContainer}) {
        // The base class is named explicitly because this class's own addChild throws.
        DisplayContainer::addChild(l);
    }
}

// Valid only after buildLayers, which creates the screen; before that it throws.
ILoadingScreen& GameRootView::loadingScreen() {
    if (!areaLoadingScreen) throw std::logic_error("GameRootView: no layers yet");
    return *areaLoadingScreen;
}

void GameRootView::createCursorController() {
    CursorController::instance().attach(cursorContainer);
}

bool GameRootView::isoStageInLayer() const {
    // Compares the actual parent, so a stage attached somewhere else counts as not in the layer.
    return isoStage_ && isoStage_->parent() == isoStageContainer.get();
}

void GameRootView::addIsoStageToLayer() {
    if (isoStage_ && isoStageContainer) isoStageContainer->addChild(isoStage_);
}

void GameRootView::removeIsoStageFromLayer() {
    // Detaches the stage from whatever parent it has at the time, not just from this layer.
    if (isoStage_) isoStage_->removeFromParent();
}

void GameRootView::startAreaRenderer() {
    // The flag is updated before the hook is called, so a hook that looks back at this object sees
    // the new state. The map managers and the three state setters keep the same order.
    rendererRunning_ = true;
    if (onAreaRenderer) onAreaRenderer(true);
}

void GameRootView::stopAreaRenderer() {
    rendererRunning_ = false;
    if (onAreaRenderer) onAreaRenderer(false);
}

void GameRootView::setBattleLayerVisible(bool visible) {
    battleContainer->setVisible(visible);
}

void GameRootView::setBattleLayerMouse(bool on) {
    // Both switches change together, so the layer and everything in it gain or lose the mouse at
    // once. Visibility is separate and is not touched.
    battleContainer->setMouseEnabled(on);
    battleContainer->setMouseChildren(on);
}

bool GameRootView::battleWorldInLayer() const {
    return battleWorldView_->parent() == battleContainer.get();
}

void GameRootView::addBattleWorldToLayer() {
    battleContainer->addChild(battleWorldView_);
}

void GameRootView::removeBattleWorldFromLayer() {
    battleWorldView_->removeFromParent();
}

void GameRootView::setAreaState(const std::string& state) {
    // The new state is not compared with the old one, so setting the same state again still calls
    // the hook. This holds for the controller and HUD states too.
    areaState_ = state;
    if (onAreaState) onAreaState(state);
}

void GameRootView::setControllerState(const std::string& state) {
    controllerState_ = state;
    if (onControllerState) onControllerState(state);
}

void GameRootView::setHudState(const std::string& state) {
    hudState_ = state;
    if (onHudState) onHudState(state);
}

void GameRootView::startMapManagers() {
    managersRunning_ = true;
    if (onMapManagers) onMapManagers(true);
}

void GameRootView::stopMapManagers() {
    // No check that the managers were running: the hook gets false on each call, even on repeated
    // stops.
    managersRunning_ = false;
    if (onMapManagers) onMapManagers(false);
}

}  // namespace dvk
