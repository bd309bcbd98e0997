#include "game/shell/ProgramParts.h"

#include <filesystem>

#include "game/GameInitialLoadEvent.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/battle/FighterLibraries.h"
#include "game/GameRootView.h"
#include "game/control/GameController.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/PlacingMapObjectController.h"
#include "game/control/area/PlayerBuildingManager.h"
#include "game/control/cursor/CursorController.h"
#include "game/control/proxy/PendingUpdateController.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/model/player/GameObjectManager.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ShellView.h"
#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameLog.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/loot/LootManager.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/FloatingTextLayers.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Runtime.h"
#include "so/LocalStoreLocation.h"

namespace dvk {

namespace {

DisplayDriver::Options driverOptions(const ProgramSetup& setup) {
    DisplayDriver::Options o;
    o.window = setup.window;
    // Headless, a frame is drawn only when one is written.
    o.renderHeadless = false;
    o.title = "dvk";
    return o;
}

}  // namespace

ProgramParts::ProgramParts(const ProgramSetup& setup)
    : stage(static_cast<int>(setup.width), static_cast<int>(setup.height)),
      driver(stage, driverOptions(setup)),
      rootView(std::make_shared<GameRootView>()),
      homeMap(setup.width, setup.height),
      shellView(std::make_shared<ShellView>(stage, setup.width, setup.height, setup.scale)),
      loader((std::filesystem::path(LocalStoreLocation::dataFolder()) / "asset-cache").string()),
      programSound(!setup.window, setup.store, setup.artFolder),
      sound(programSound.manager()),
      controller(GameController::getInstance()),
      files(setup.root) {
    if (setup.fullScreen) stage.setFullScreen(true);

    // The views: the shell over the game root, the home map and the HUD,
    // which builds itself when the root's layers join the stage.
    shellView->setGame(rootView);
    stage.addChild(shellView);
    rootView->setIsoStage(homeMap.stage());
    connectController();
    connectSkinRenderer();
    HudHost hudHost;
    hudHost.stageWidth = setup.width;
    hudHost.stageHeight = setup.height;
    hudHost.zoomStage = [this](double f) { homeMap.stage()->zoom(f); };
    hudHost.showIsoStage = [this] { game->world().showGameIsoStage(); };
    hudHost.hideIsoStage = [this] { game->world().hideGameIsoStage(); };
    hudHost.mapEvents = &homeMap.stage()->gameMap();
    hudHost.loadingVisible = [this] { return rootView->loadingScreen().visible(); };
    hudHost.inBattle = [this] { return controller.state() == GameController::BATTLE; };
    hudHost.tutorialStep = [this]() -> std::optional<HudTutorialStep> {
        const IUserHelpService& help = services.help();
        if (!help.currentStepId()) return std::nullopt;
        return HudTutorialStep{help.currentStepActionItem().value_or(""),
                               help.currentStepEnforcement().value_or("0")};
    };
    hudHost.removeAllCursors = [] { CursorController::instance().removeAllCursors(); };
    hudHost.setAreaState = [this](const std::string& s) {
        if (area) area->setState(s);
    };
    hudHost.setCursor = [](const DisplayObjectPtr& c) {
        CursorController::instance().setCursor(c);
    };
    hudHost.fullScreen = [this] { return stage.fullScreen(); };
    hudHost.setFullScreen = [this](bool on) { stage.setFullScreen(on); };
    hudHost.reapplyZoom = [this] {
        if (CameraController* c = homeMap.camera()) c->setZoom();
    };
    hud = std::make_shared<GUI>(hudHost);
    rootView->hudContainer->addChild(hud);

    // The popup and dialog queues show in the root's layers; while a popup
    // is open the plain pointer shows.
    PopupHost popupHost;
    popupHost.layer = rootView->popupContainer;
    popupHost.stageWidth = setup.width;
    popupHost.stageHeight = setup.height;
    popupHost.stage = &stage;
    popupHost.showCursor = [] { CursorController::instance().showCursor(); };
    popupHost.hideCursor = [] { CursorController::instance().hideCursor(); };
    PopupManager::instance().attach(popupHost);
    DialogHost dialogHost;
    dialogHost.layer = rootView->dialogContainer;
    dialogHost.stageWidth = setup.width;
    dialogHost.stageHeight = setup.height;
    dialogHost.stage = &stage;
    dialogHost.showCursor = [] { CursorController::instance().showCursor(); };
    dialogHost.hideCursor = [] { CursorController::instance().hideCursor(); };
    DialogManager::instance().attach(dialogHost);

    // Rising and floating texts go to the tooltip layer and follow the home
    // map's pan and zoom.
    FloatingTextLayers& floating = FloatingTextLayers::getInstance();
    // The rising numbers draw from the generated digit atlases.
    BitmapTextFactory::setAtlasFolder(setup.artFolder + "/digits");
    floating.tooltipLayer = rootView->tooltipContainer;
    floating.isoStage = homeMap.stage();
    floating.stageWidth = setup.width;
    floating.stageHeight = setup.height;

    // The game root over its parts.
    GameParts parts;
    parts.controller = &controller;
    parts.isoStage = homeMap.stage().get();
    parts.map = &homeMap.stage()->gameMap();
    parts.display = rootView.get();
    parts.loader = &loader;
    parts.sound = &sound;
    parts.popups = &popups;
    connectBattle(setup.width, setup.height);
    parts.battleWorld = battleWorld.get();
    parts.worldModel = &worldModel;
    parts.preBattle = &preBattle;
    parts.readDatabase = [](const pugi::xml_document& doc) {
        GameObjectManager::getInstance().init(doc);
    };
    parts.runPendingUpdates = [] { PendingUpdateController::getInstance().runPendingUpdates(); };
    parts.gameVersion = [] { return GameObjectManager::getInstance().gameVersion; };
    parts.exitApplication = [] { Runtime::loop().quit(DvkProgram::EXIT_OK); };
    parts.openUrl = [](const std::string& url) { GameLog::print("update: open ", url); };
    game = std::make_unique<Game>(parts);

    // The ports the commands, the model and the controller reach.
    rootPort = std::make_unique<ProgramRootPort>(*game, popups, controller);
    mapPort = std::make_unique<ProgramHomeMapPort>(controller, homeMap);
    services.setRoot(rootPort.get());
    services.setCommands(&commandSender);
    services.setPopups(&popups);
    services.setMessages(&popups);
    services.setHud(hud.get());
    services.setMap(mapPort.get());
    services.setHoverTip(&hoverTipPort);
    services.setQuests(&quests);
    tutorial.setScriptFolder(setup.root + "/assets/tutorial");
    services.setHelp(&tutorial);
    connectFormations();
    connectQuests();
    connectTutorialPointers();
    connectQuestScreens();
    connectEquipment();
    services.setPetEquipment(&petEquipment);
    connectScreens();
    services.setSound(&sound);
    services.setLoader(&loader);
    services.setBattle(battleWorld.get());
    // Loot drops bounce on the home map and fly in the top-most layer.
    connectHudTargets();
    services.setLoot(&LootManager::getInstance());
    GameController::installProtocolServices();

    // The root view's states drive the controller and the HUD (which shows
    // and hides the iso stage); the pointer over the HUD is over the UI.
    rootView->onControllerState = [this](const std::string& s) { controller.setState(s); };
    rootView->onHudState = [this](const std::string& s) { hud->setState(s); };
    hud->onOverUI = [this](bool over) {
        game->setOverUI(over);
        homeMap.setOverHud(over);
        over ? CursorController::instance().onHudOver() : CursorController::instance().onHudOut();
    };
    connectArea();
    connectShop();
    connectBuildingScreens();
    // The action bar is drawn from the UI art and texts, there once the
    // start-up is complete.
    listeners_ +=
        game->listen(GameInitialLoadEvent::INITIAL_LOAD_COMPLETE,
                     [this, w = setup.width, h = setup.height](Event&) { connectActionBar(w, h); });
    connectViewLinks();
    connectCursors();
    connectBattleResult();
    connectArena();
    connectRaid();
    connectMapInput();
    connectEffectKit();
    connectCampaign(setup.width, setup.height);

    // The shell loads the start files and hands them to the root.
    shell =
        std::make_unique<GameShell>(*shellView, files, [this]() -> IGame* { return game.get(); });
}

ProgramParts::~ProgramParts() {
    listeners_.dispose();
    disconnectQuestScreens();
    // The skins on their way go before the loader does.
    skinLoads_.dispose();
    skinItems_.clear();
    mapPort->setAreaController(nullptr);
    area = nullptr;
    shell.reset();
    controller.dispose();
    game.reset();
    // The managers and controllers end after the ports go back to their
    // defaults, so none of them reaches a part that ended.
    services.restoreDefaults();
    services.instances().clear();
    ProtocolServices::current() = ProtocolServices{};
}

void ProgramParts::connectController() {
    controller.setIsoStage(homeMap.stage());
    using Place = MapManagers::Place;
    using Phase = MapManagers::Phase;
    MapManagers& m = controller.managers();
    m.add(Place::BuildingStates, Phase::TearDown,
          [] { PlayerBuildingManager::getInstance().dispose(); });
    m.add(Place::BuildingStates, Phase::Start,
          [] { PlayerBuildingManager::getInstance().start(); });
    m.add(Place::MousePicking, Phase::TearDown, [this] { homeMap.picking().stop(); });
    m.add(Place::MousePicking, Phase::Start, [this] {
        homeMap.picking().start();
        homeMap.applyEnablingRules();
    });
    m.add(Place::Camera, Phase::TearDown, [this] {
        if (CameraController* c = homeMap.camera()) c->stop();
    });
    m.add(Place::Camera, Phase::Start, [this] {
        // The HUD keeps the zoom (the wheel and the stored choice); the
        // camera only pans.
        homeMap.ensureCamera("");
        CameraController* camera = homeMap.camera();
        camera->placementMoving = [] { return PlacingMapObjectController::isMoving(); };
        camera->hideActionBar = [] { BuildingClickTips::getInstance().hide(); };
        camera->start();
        homeMap.applyEnablingRules();
    });
    // The map's queues: no work order or loot drop outlives its island.
    m.add(Place::MapQueues, Phase::TearDown, [] {
        AvatarController::getInstance().clearWorkOrder();
        LootManager::getInstance().clear();
    });
}

void ProgramParts::connectSkinRenderer() {
    // The skins animate on the display frames, except while a battle or a
    // drag holds the screen (a popup is asked of the popup port); the world
    // switches start and stop it with the map's managers.
    auto& renderer = IsoMapObjectSkinRenderManager::getInstance();
    renderer.setFrameSource(&stage);
    renderer.battleShown = [this] { return rootView->worldStage().battleWorldInLayer(); };
    renderer.dragging = [this] { return homeMap.isDragging(); };
    rootView->onMapManagers = [](bool on) {
        auto& r = IsoMapObjectSkinRenderManager::getInstance();
        on ? r.start() : r.stop();
    };
}

}  // namespace dvk
