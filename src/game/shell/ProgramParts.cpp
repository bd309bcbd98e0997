#include "game/shell/ProgramParts.h"

#include <filesystem>

#include "game/GameRootView.h"
#include "game/control/GameController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/PlayerBuildingManager.h"
#include "game/control/cursor/CursorController.h"
#include "game/control/proxy/PendingUpdateController.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ShellView.h"
#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameLog.h"
#include "game/view/PlaceholderHomeView.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/loot/LootManager.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/FloatingTextLayers.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"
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
      statusBar(PlaceholderHomeView::makeStatusBar(setup.width)),
      loader((std::filesystem::path(LocalStoreLocation::dataFolder()) / "asset-cache").string()),
      programSound(!setup.window, setup.store, setup.artFolder),
      sound(programSound.manager()),
      preBattle([this](const BattleWorldOption& o) {
          if (game) game->world().enterBattleWorld(o);
      }),
      controller(GameController::getInstance()),
      files(setup.root) {
    if (setup.fullScreen) stage.setFullScreen(true);

    // The views: the shell over the game root, the home map and the status
    // bar.
    shellView->setGame(rootView);
    stage.addChild(shellView);
    rootView->setIsoStage(homeMap.stage());
    connectController();
    connectSkinRenderer();
    statusBar->setVisible(false);
    rootView->hudContainer->addChild(statusBar);
    listeners_ += GameObjectManager::getInstance().listen(ActivePlayerUpdateEvent::UPDATE,
                                                          [this](Event&) { showPlayer(); });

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
    parts.battleWorld = &battleWorld;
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
    hudPort = std::make_unique<ProgramHudPort>(*rootView);
    mapPort = std::make_unique<ProgramHomeMapPort>(controller, homeMap);
    services.setRoot(rootPort.get());
    services.setCommands(&commandSender);
    services.setPopups(&popups);
    services.setMessages(&popups);
    services.setHud(hudPort.get());
    services.setMap(mapPort.get());
    services.setHoverTip(&hoverTipPort);
    services.setQuests(&quests);
    services.setHelp(&tutorial);
    services.setFormations(&screens);
    services.setPetEquipment(&screens);
    services.setSound(&sound);
    services.setLoader(&loader);
    services.setBattle(&battleWorld);
    // Loot drops bounce on the home map and fly in the top-most layer; until
    // the HUD says where its bars are they end their flight at a fixed point.
    LootManager& loot = LootManager::getInstance();
    loot.attach(homeMap.stage(), rootView->cursorContainer);
    services.setLoot(&loot);
    GameController::installProtocolServices();

    // The root view's states drive the controller and the iso stage; the
    // pointer over the HUD is over the UI.
    rootView->onControllerState = [this](const std::string& s) { controller.setState(s); };
    rootView->onHudState = [this](const std::string& s) {
        if (s == "DEFAULT") game->world().showGameIsoStage();
        if (s == "SELECT_MAP") game->world().hideGameIsoStage();
    };
    listeners_ += rootView->hudContainer->listen(MouseEvent::ROLL_OVER, [this](Event&) {
        game->setOverUI(true);
        homeMap.setOverHud(true);
        CursorController::instance().onHudOver();
    });
    listeners_ += rootView->hudContainer->listen(MouseEvent::ROLL_OUT, [this](Event&) {
        game->setOverUI(false);
        homeMap.setOverHud(false);
        CursorController::instance().onHudOut();
    });

    connectMapInput();

    // The shell loads the start files and hands them to the root.
    shell =
        std::make_unique<GameShell>(*shellView, files, [this]() -> IGame* { return game.get(); });
}

ProgramParts::~ProgramParts() {
    listeners_.dispose();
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
        homeMap.ensureCamera(AppConfig::game.getValue(GameConfigEnum::MAP_ZOOM_LEVELS));
        homeMap.camera()->start();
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

void ProgramParts::showPlayer() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    if (!p) return;
    PlayerSummary sum{p->uname, p->level(), p->coin, p->wood, p->essence, p->points, p->energy()};
    statusBar->setText(PlaceholderHomeView::statusText(sum));
    statusBar->setVisible(true);
}

}  // namespace dvk
