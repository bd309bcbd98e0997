#pragma once
// The program's bodies of the ports that the game root, the HUD view and the
// home-map controller answer. Each only forwards to the part it names.

#include <functional>
#include <memory>

#include "game/services/IGameRootService.h"
#include "game/services/IHomeMapService.h"
#include "game/services/IHoverTipService.h"

namespace dvk {

namespace iso {
class IsoStaticEntity;
}
class AreaController;
class Game;
class GameController;
class HomeMapView;
class PopupService;

class ProgramRootPort : public IGameRootService {
public:
    ProgramRootPort(Game& game, PopupService& popups, GameController& controller)
        : game_(game), popups_(popups), controller_(controller) {}
    bool isStartupComplete() const override;
    void onStartupFailure(const StartupFailure& failure) override;
    void showMask() override;
    void hideMask() override;
    void showAreaLoading(const std::string& text) override;
    void hideAreaLoading() override;
    void exitBattleWorld() override;
    void enterMapWorld(const std::string& areaState, const std::string& hudState) override;
    void showServerError(const StartupFailure& failure) override;
    void showRestartPopup(const std::string& reason) override;
    void addExpansionPopup(int type, GridPoint point, std::function<void()> bought) override;

private:
    Game& game_;
    PopupService& popups_;
    GameController& controller_;
};

// The home-map controller's side and the player's objects on the shown map;
// the other lookups keep their defaults.
class ProgramHomeMapPort : public IHomeMapService {
public:
    ProgramHomeMapPort(GameController& controller, HomeMapView& homeMap)
        : controller_(controller), homeMap_(homeMap) {}
    std::string controllerState() const override;
    void goHome() override;
    void initQuest() override;
    void clearPlayerExpansionMapLayout(GridPoint origin) override;
    void refreshRoadsAndWalls() override;
    void setInvadeCursor() override;
    void removeAllCursors() override;
    MapObjectRefPtr lastIsoMaoEntity() const override;
    void onOverIsoObject(IIsoMapEntity& entity) override;
    std::vector<MapObjectRefPtr> roadViews() const override;
    std::vector<MapObjectRefPtr> wallViews() const override;
    void pushContainDataid(MapObjectRef& view) override;
    void putPropLookup(int dataid, MapObjectRef& view) override;
    void putGarbageLookup(int dataid, MapObjectRef& view) override;
    MapObjectRefPtr tileOwner(int x, int y) const override;
    GridPoint idleGridPoint(int width, int length) const override;
    // The area controller's state, shown player and pet placement.
    void setAreaController(AreaController* area) { area_ = area; }
    std::string areaState() const override;
    Player* targetPlayer() const override;
    void onPetMove(MapObjectRefPtr pet) override;
    // A new pet's map view (its skin fetched by `loadSkin` when its library
    // is not there yet), and putting a view on the shown map.
    MapObjectRefPtr createPetView(std::shared_ptr<PlayerPet> pet) override;
    void addObject(MapObjectRefPtr view) override;
    std::function<void(const std::shared_ptr<iso::IsoStaticEntity>&)> loadSkin;

private:
    GameController& controller_;
    HomeMapView& homeMap_;
    AreaController* area_ = nullptr;
};

// The map entities' hover text goes to the root's one hover tooltip.
class ProgramHoverTipPort : public IHoverTipService {
public:
    void updateLabel(const std::string& text) override;
    void show() override;
    void hide() override;
};

}  // namespace dvk
