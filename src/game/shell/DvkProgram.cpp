#include "game/shell/DvkProgram.h"

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>

#include "game/Game.h"
#include "game/GameInitialLoadEvent.h"
#include "game/GameRootView.h"
#include "game/GameViewUtils.h"
#include "game/LocalSoundManager.h"
#include "game/ModelWorld.h"
#include "game/PlaceholderBattleWorld.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/LoggingSdk.h"
#include "game/analytics/OfferWallManager.h"
#include "game/business/BusinessServices.h"
#include "game/control/GameController.h"
#include "game/control/proxy/PendingUpdateController.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/shell/DeviceUid.h"
#include "game/shell/FileStartFileSource.h"
#include "game/shell/GameShell.h"
#include "game/shell/HomeMapView.h"
#include "game/shell/LoadServiceStarter.h"
#include "game/shell/LocalGateway.h"
#include "game/shell/ProgramOptions.h"
#include "game/shell/ShellView.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/Devices.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameLog.h"
#include "game/view/PlaceholderHomeView.h"
#include "game/view/PopupQueue.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/GameSession.h"
#include "proxy/ProtocolServices.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayDriver.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/Window.h"
#include "runtime/net/HttpTransport.h"
#include "so/GameShareObjectStorage.h"
#include "so/LocalStoreLocation.h"

#ifndef DVK_INSTALL_DIR
#define DVK_INSTALL_DIR ""
#endif
#ifndef DVK_GATEWAY_EXECUTABLE
#define DVK_GATEWAY_EXECUTABLE ""
#endif
#ifndef DVK_SYMBOL_LIBRARY
#define DVK_SYMBOL_LIBRARY ""
#endif
#ifndef DVK_APP_VERSION
#define DVK_APP_VERSION "1.0.0"
#endif

namespace dvk {

namespace fs = std::filesystem;

namespace {

// How long a start-up may take before the program says it is stuck.
constexpr double kStartupWatchdogMs = 60000;

// An interrupt or a termination ends the loop, so that the local gateway is
// stopped and the reason said like every other way out.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void onStopSignal(int sig) {
    stopSignal = sig;
}

class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGTERM, &sa, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

std::string exeDir(const std::string& executable) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(executable, ec);
    return self.parent_path().string();
}

std::string installFolder(const ProgramOptions& o, const std::string& dir) {
    if (o.root) return *o.root;
    if (const char* env = std::getenv("DVK_ROOT"); env && *env) return env;
    if (*DVK_INSTALL_DIR && fs::exists(fs::path(DVK_INSTALL_DIR) / "assets"))
        return DVK_INSTALL_DIR;
    // build/src/game/dvk -> the folder above build/
    for (fs::path p = dir; !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::exists(p / "assets" / "game_env")) return p.string();
    return fs::current_path().string();
}

std::string gatewayExecutable(const std::string& dir) {
    if (*DVK_GATEWAY_EXECUTABLE && access(DVK_GATEWAY_EXECUTABLE, X_OK) == 0)
        return DVK_GATEWAY_EXECUTABLE;
    return (fs::path(dir) / ".." / ".." / "server" / "dvk-gateway").lexically_normal().string();
}

std::string settingsFile(const ProgramOptions& o, const std::string& root) {
    if (o.settings) return *o.settings;
    if (const char* env = std::getenv("DVK_DEPLOY_SETTINGS"); env && *env) return env;
    return root + "/assets/deploy/test.settings";
}

// What the local gateway serves at /assets/: the asset files and the art
// the build generates.
std::string assetFolders(const std::string& root) {
    std::string art = *DVK_SYMBOL_LIBRARY ? fs::path(DVK_SYMBOL_LIBRARY).parent_path().string()
                                          : root + "/build/assets/art";
    return root + "/assets:" + art;
}

void loadSymbols(const std::string& root) {
    std::vector<std::string> candidates;
    if (*DVK_SYMBOL_LIBRARY) candidates.push_back(DVK_SYMBOL_LIBRARY);
    candidates.push_back(root + "/build/assets/art/ui.json");
    for (const std::string& path : candidates) {
        if (!fs::exists(path)) continue;
        try {
            SymbolRegistry::global().load(path);
            // The map art lies beside the UI art.
            const fs::path mapArt = fs::path(path).parent_path() / "map.json";
            if (fs::exists(mapArt)) SymbolRegistry::global().load(mapArt.string());
            return;
        } catch (const std::exception& e) {
            log::error(std::string("dvk: symbol library: ") + e.what());
        }
    }
    GameLog::print("dvk: no symbol library; drawn placeholders stand in");
}

}  // namespace

int DvkProgram::run(const std::string& executable, const std::vector<std::string>& args) {
    std::string error;
    ProgramOptions options = ProgramOptions::parse(args, error);
    if (!error.empty()) {
        std::cerr << "dvk: " << error << "\n" << ProgramOptions::usage();
        return EXIT_USAGE;
    }
    if (options.help) {
        std::cout << ProgramOptions::usage();
        return EXIT_OK;
    }
    const std::string dir = exeDir(executable);
    const std::string root = installFolder(options, dir);

    // Deployment values (signing key, ids) never live in the source.
    const std::string settingsPath = settingsFile(options, root);
    try {
        DeploymentSettings::install(DeploymentSettings::load(settingsPath));
    } catch (const std::exception& e) {
        std::cerr << "dvk: cannot read the deployment settings " << settingsPath << ": " << e.what()
                  << "\n";
        return EXIT_USAGE;
    }
    const DeploymentSettings& deploy = DeploymentSettings::current();

    // Screen and language.
    if (options.size) {
        auto size = Devices::parseSize(*options.size);
        if (!size) {
            std::cerr << "dvk: --size needs WxH, such as 1024x768\n";
            return EXIT_USAGE;
        }
        Devices::setScreenSize(size);
    }
    DeviceDetails device = Devices::getDeviceDetails();
    LanguageTable languages;
    std::string language =
        languages.lookup(options.language ? *options.language : Devices::getLanguage());

    bool headless = options.headless;
    auto named = [](const char* var) {
        const char* v = std::getenv(var);
        return v && *v;
    };
    // An empty DISPLAY names no display.
    if (!headless &&
        ((!named("DISPLAY") && !named("WAYLAND_DISPLAY")) || !Window::displayAvailable())) {
        std::cerr << "dvk: no display here; running headless\n";
        headless = true;
    }

    StopSignals stopSignals;
    // The gateway: the one given, or our own on a free loopback port.
    LocalGateway localGateway;
    std::string gateway;
    if (options.gateway) {
        gateway = *options.gateway;
    } else {
        std::string exe = gatewayExecutable(dir);
        if (!localGateway.start(exe, settingsPath, options.state.value_or(""), 10000,
                                assetFolders(root))) {
            std::cerr << "dvk: " << localGateway.error() << "\n";
            return EXIT_STARTUP_FAILED;
        }
        gateway = localGateway.url();
        // the files of game_env with relative addresses come from it
        DeploymentSettings withAssets = deploy;
        withAssets.set("asset_host", localGateway.host());
        DeploymentSettings::install(std::move(withAssets));
    }

    IShareObjectManager* store = &GameShareObjectStorage::getInstance();
    std::string uid = options.uid ? *options.uid : DeviceUid::get(store);

    // The outside SDKs: their calls are logged.
    auto sdk = std::make_shared<LoggingSdk>();
    AnalyticsManager::install(sdk, deploy.get(DeploymentSettings::ANALYTICS_KEY),
                              [uid] { return uid; });
    sdk->startAdvertising(deploy.get(DeploymentSettings::AD_SDK_APP_ID));
    sdk->reportAppDownloadGoal();
    OfferWallManager::configure(sdk.get(), deploy.get(DeploymentSettings::OFFERWALL_APP_ID));
    OfferWallManager::instance();

    loadSymbols(root);

    // Display.
    const double width = device.width, height = device.height;
    Stage stage(static_cast<int>(width), static_cast<int>(height));
    DisplayDriver::Options driverOptions;
    driverOptions.window = !headless;
    // Headless, a frame is drawn only when one is written.
    driverOptions.renderHeadless = false;
    driverOptions.title = "dvk";
    DisplayDriver driver(stage, driverOptions);
    if (options.fullScreen) stage.setFullScreen(true);

    auto rootView = std::make_shared<GameRootView>();
    auto shellView = std::make_shared<ShellView>(stage, width, height, device.scale);
    shellView->setGame(rootView);
    stage.addChild(shellView);
    HomeMapView homeMap(width, height);
    rootView->setIsoStage(homeMap.stage());
    auto statusBar = PlaceholderHomeView::makeStatusBar(width);
    statusBar->setVisible(false);
    rootView->hudContainer->addChild(statusBar);
    auto showPlayer = [statusBar] {
        Player* p = GameObjectManager::getInstance().activePlayer();
        if (!p) return;
        PlayerSummary sum{p->uname,   p->level(), p->coin,    p->wood,
                          p->essence, p->points,  p->energy()};
        statusBar->setText(PlaceholderHomeView::statusText(sum));
        statusBar->setVisible(true);
    };
    ListenerHandle playerUpdates = GameObjectManager::getInstance().listen(
        ActivePlayerUpdateEvent::UPDATE, [showPlayer](Event&) { showPlayer(); });

    auto text = [](const std::string& key) { return AppConfig::text.getText(key); };
    LoadServiceStarter loader(
        (fs::path(LocalStoreLocation::dataFolder()) / "asset-cache").string());
    LocalSoundManager sound(store);
    PopupQueue popups(rootView->popupContainer, width, height, text);
    PlaceholderBattleWorld battleWorld;
    ModelWorld worldModel;
    Game* gamePtr = nullptr;
    DirectPreBattlePopup preBattle([&gamePtr](const BattleWorldOption& o) {
        if (gamePtr) gamePtr->world().enterBattleWorld(o);
    });

    GameController& controller = GameController::getInstance();

    GameParts parts;
    parts.controller = &controller;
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
    Game game(parts);
    gamePtr = &game;

    // The last fault the protocol logged: the reason a failed start-up gives.
    std::string lastError;
    log::SinkHandle errorSink([&lastError](log::Level, std::string_view line) {
        std::string l(line);
        if (l.find("snsUser") != std::string::npos) return;  // a note, not a fault
        std::string lower = l;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("error") != std::string::npos || lower.find("fault") != std::string::npos ||
            lower.find("timed out") != std::string::npos ||
            lower.find("timeout") != std::string::npos)
            lastError = std::regex_replace(l, std::regex(R"(\?[^ ]*)"), "");
    });

    ListenerGroup stageListeners;

    // What the commands and the protocol ask of the game.
    BusinessServices& business = BusinessServices::current();
    business.text = text;
    business.showConfirm = [&popups](const std::string& m, std::function<void()> ok) {
        GameViewUtils::showConfirmPopup(popups, m, std::move(ok));
    };
    business.showServerErrorPopup = [&](const std::string& message) {
        if (!game.isStartupComplete()) {
            game.onStartupFailure(lastError.empty() ? message : message + ": " + lastError);
            return;
        }
        GameViewUtils::showServerErrorPopup(popups, &game.areaLoadingScreen(), message, "",
                                            [&controller] { controller.goHome(); });
    };
    business.closeAllPopups = [&popups] { popups.closeAll(); };
    business.showLoadingScreen = [&game] { game.showMask(); };
    business.hideLoadingScreen = [&game] { game.hideMask(); };
    business.isStartupComplete = [&game] { return game.isStartupComplete(); };
    business.exitBattleWorld = [&game] { game.world().exitBattleWorld(); };
    business.enterMapWorld = [&game](const std::string& a, const std::string& h) {
        game.world().enterMapWorld(a, h);
    };
    business.goHome = [&controller] { controller.goHome(); };
    business.hudState = [&rootView] { return rootView->hudState(); };
    business.setHudState = [&rootView](const std::string& s) { rootView->setHudState(s); };
    business.controllerState = [&controller] { return controller.state(); };
    GameController::installProtocolServices();

    // The home-map controller's side of the map, the busy screen and the
    // start-up failure.
    GameControllerHooks hooks;
    hooks.clearMap = [&homeMap] { homeMap.clear(); };
    hooks.layoutHome = [&homeMap](Player&, std::function<void(bool)> done) {
        homeMap.layoutHome(AppConfig::game.getValue(GameConfigEnum::MAP_ZOOM_LEVELS),
                           std::move(done));
    };
    hooks.showLoadingScreen = [&game](const std::string& t) { game.areaLoadingScreen().show(t); };
    hooks.hideLoadingScreen = [&game] { game.areaLoadingScreen().hide(); };
    hooks.showMapLoadError = [&popups, text] { popups.showMessage(text("server_error"), {}); };
    hooks.isStartupComplete = [&game] { return game.isStartupComplete(); };
    hooks.onStartupFailure = [&game, &lastError](const std::string& reason) {
        game.onStartupFailure(lastError.empty() ? reason : reason + ": " + lastError);
    };
    hooks.showRestartPopup = [&popups](const std::string& reason) {
        popups.showMessage(reason, [] { Runtime::loop().quit(DvkProgram::EXIT_STARTUP_FAILED); });
    };
    controller.setHooks(hooks);
    rootView->onControllerState = [&controller](const std::string& s) { controller.setState(s); };

    // The pointer over the HUD.
    stageListeners += rootView->hudContainer->listen(MouseEvent::ROLL_OVER,
                                                     [&game](Event&) { game.setOverUI(true); });
    stageListeners += rootView->hudContainer->listen(MouseEvent::ROLL_OUT,
                                                     [&game](Event&) { game.setOverUI(false); });

    // The HUD's map states show and hide the iso stage.
    rootView->onHudState = [&game](const std::string& s) {
        if (s == "DEFAULT") game.world().showGameIsoStage();
        if (s == "SELECT_MAP") game.world().hideGameIsoStage();
    };

    FileStartFileSource files(root);
    GameShell shell(*shellView, files, [&]() -> IGame* {
        // The controller needs the loading screen, which the root builds.
        return &game;
    });

    bool started = false;
    std::uint64_t startedAtFrame = 0;
    ListenerGroup gameListeners;
    gameListeners += game.listen(GameInitialLoadEvent::INITIAL_LOAD_COMPLETE, [&](Event&) {
        started = true;
        showPlayer();
        startedAtFrame = stage.frameCount();
        std::cerr << "dvk: start-up complete (gateway " << gateway << ")\n";
    });

    // Stage input and activation.
    stageListeners += stage.listen(KeyboardEvent::KEY_DOWN, [&game](Event& e) {
        auto* k = e.as<KeyboardEvent>();
        if (k && game.initialized() && game.onKeyDown(static_cast<int>(k->keyCode)))
            e.stopPropagation();
    });
    stageListeners += stage.listen(display_event::DEACTIVATE, [&](Event&) {
        shell.onDeactivate();
        if (game.initialized()) game.onDeactivate();
    });
    stageListeners += stage.listen(display_event::ACTIVATE, [&](Event&) {
        shell.onActivate();
        if (game.initialized()) game.onActivate();
    });

    // Headless, the first frame after start-up is written even when no file
    // was named, so that a run without a display shows what it reached.
    if (headless && !options.screenshot && !options.frames && !options.seconds) {
        const char* tmp = std::getenv("TMPDIR");
        options.screenshot = std::string(tmp && *tmp ? tmp : "/tmp") + "/dvk-first-frame.png";
    }

    // When to stop.
    int exitCode = EXIT_OK;
    std::string failure;
    MainLoop& loop = Runtime::loop();
    auto finish = [&](int code) {
        if (options.screenshot) {
            // With a window, what the window shows; headless, the last frame.
            bool ok = driver.window() ? driver.window()->screenshot(*options.screenshot)
                                      : (stage.render(), stage.writePng(*options.screenshot));
            if (ok) std::cerr << "dvk: frame written to " << *options.screenshot << "\n";
            if (!ok) {
                std::cerr << "dvk: could not write " << *options.screenshot << "\n";
                if (code == EXIT_OK) code = EXIT_STARTUP_FAILED;
            }
        }
        loop.quit(code);
    };
    const bool untilStarted = headless && !options.frames && !options.seconds;
    driver.onFrame = [&] {
        localGateway.drain();
        if (int sig = stopSignal) {
            failure = std::string("stopped by ") + (sig == SIGINT ? "SIGINT" : "SIGTERM");
            return loop.quit(128 + sig);
        }
        if (headless && !shell.failure().empty() && !started) {
            failure = shell.failure();
            return finish(EXIT_STARTUP_FAILED);
        }
        // Headless without a limit: the first frame drawn after start-up.
        if (untilStarted && started && stage.frameCount() > startedAtFrame) return finish(EXIT_OK);
        if (options.frames && static_cast<long>(stage.frameCount()) >= *options.frames)
            return finish(started ? EXIT_OK : EXIT_STARTUP_FAILED);
    };
    driver.onClose = [&] { loop.quit(started ? EXIT_OK : EXIT_STARTUP_FAILED); };
    TimerHandle secondsLimit;
    if (options.seconds)
        secondsLimit = Runtime::scheduler().timeout(
            *options.seconds * 1000, [&] { finish(started ? EXIT_OK : EXIT_STARTUP_FAILED); });
    TimerHandle watchdog = Runtime::scheduler().timeout(kStartupWatchdogMs, [&] {
        if (started || !shell.failure().empty()) return;
        game.onStartupFailure("the start-up did not finish within " +
                              std::to_string(static_cast<int>(kStartupWatchdogMs / 1000)) + " s" +
                              (lastError.empty() ? "" : " (" + lastError + ")"));
    });

    StartParameterInputs inputs;
    inputs.width = width;
    inputs.height = height;
    inputs.language = language;
    inputs.appVersion = DVK_APP_VERSION;
    inputs.appId = deploy.get(DeploymentSettings::APP_ID);
    inputs.gateway = gateway;
    inputs.updateUrl = deploy.get(DeploymentSettings::STORE_PAGE_URL);
    inputs.uid = uid;
    driver.start();
    shell.start(inputs);
    exitCode = loop.run();

    driver.stop();
    if (exitCode != EXIT_OK) {
        std::string why = !failure.empty()           ? failure
                          : !shell.failure().empty() ? shell.failure()
                                                     : "the start-up did not complete";
        std::cerr << "dvk: " << why << "\n";
    }
    gameListeners.dispose();
    stageListeners.dispose();
    controller.setHooks({});
    business = BusinessServices{};
    ProtocolServices::current() = ProtocolServices{};
    // Kept-alive connections would hold the gateway up as it stops.
    net::HttpTransport::current().closeConnections();
    localGateway.stop();
    return exitCode;
}

}  // namespace dvk
