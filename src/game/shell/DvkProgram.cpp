#include "game/shell/DvkProgram.h"

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>

#include "game/GameInitialLoadEvent.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/LoggingSdk.h"
#include "game/analytics/OfferWallManager.h"
#include "game/control/GameController.h"
#include "game/control/proxy/CommandController.h"
#include "game/shell/DeviceUid.h"
#include "game/shell/LanguageTable.h"
#include "game/shell/LocalGateway.h"
#include "game/shell/ProgramOptions.h"
#include "game/shell/ProgramParts.h"
#include "game/shell/ShellView.h"
#include "game/shell/StartParameters.h"
#include "game/util/Devices.h"
#include "game/util/GameLog.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "net/loader/TavroLoadItem.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/Window.h"
#include "runtime/net/HttpTransport.h"
#include "so/GameShareObjectStorage.h"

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
// Headless, frames the first picture waits at most for the home's skins.
constexpr std::uint64_t kSkinWaitFrames = 350;

// No command waits to be sent, queued or on the wire.
bool commandsIdle() {
    auto& commands = CommandController::getInstance();
    const auto* proxy = dynamic_cast<const SpecialGameServerProxy*>(commands.proxy());
    return commands.waitingCount() == 0 && commands.requestQueueSize() == 0 &&
           (!proxy || !proxy->hasActiveRequest());
}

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
std::string artFolder(const std::string& root) {
    return *DVK_SYMBOL_LIBRARY ? fs::path(DVK_SYMBOL_LIBRARY).parent_path().string()
                               : root + "/build/assets/art";
}

std::string assetFolders(const std::string& root) {
    return root + "/assets:" + artFolder(root);
}

void loadSymbols(const std::string& root) {
    std::vector<std::string> candidates;
    if (*DVK_SYMBOL_LIBRARY) candidates.push_back(DVK_SYMBOL_LIBRARY);
    candidates.push_back(root + "/build/assets/art/ui.json");
    for (const std::string& path : candidates) {
        if (!fs::exists(path)) continue;
        // The map art, the entities, the icons of plates and bars and the
        // construction and harvest art lie beside the UI art.
        std::vector<std::string> files{path};
        for (const char* more : {"map.json", "entities.json", "icons.json", "harvest.json"}) {
            const fs::path art = fs::path(path).parent_path() / more;
            if (fs::exists(art)) files.push_back(art.string());
        }
        try {
            SymbolRegistry::global().loadAll(files);
            return;
        } catch (const std::exception& e) {
            log::error(std::string("dvk: symbol library: ") + e.what());
        }
    }
    GameLog::print("dvk: no symbol library; drawn placeholders stand in");
}

// The outside SDKs: their calls are logged.
void startOutsideSdks(const DeploymentSettings& deploy, const std::string& uid) {
    auto sdk = std::make_shared<LoggingSdk>();
    AnalyticsManager::install(sdk, deploy.get(DeploymentSettings::ANALYTICS_KEY),
                              [uid] { return uid; });
    sdk->startAdvertising(deploy.get(DeploymentSettings::AD_SDK_APP_ID));
    sdk->reportAppDownloadGoal();
    OfferWallManager::configure(sdk.get(), deploy.get(DeploymentSettings::OFFERWALL_APP_ID));
    OfferWallManager::instance();
}

bool runsHeadless(const ProgramOptions& options) {
    if (options.headless) return true;
    auto named = [](const char* var) {
        const char* v = std::getenv(var);
        return v && *v;
    };
    // An empty DISPLAY names no display.
    if ((!named("DISPLAY") && !named("WAYLAND_DISPLAY")) || !Window::displayAvailable()) {
        std::cerr << "dvk: no display here; running headless\n";
        return true;
    }
    return false;
}

// Stage input and activation reach the shell and the root.
void connectStageInput(ProgramParts& p, ListenerGroup& listeners) {
    Game& game = *p.game;
    GameShell& shell = *p.shell;
    listeners += p.stage.listen(KeyboardEvent::KEY_DOWN, [&game](Event& e) {
        auto* k = e.as<KeyboardEvent>();
        if (k && game.initialized() && game.onKeyDown(static_cast<int>(k->keyCode)))
            e.stopPropagation();
    });
    listeners += p.stage.listen(display_event::DEACTIVATE, [&](Event&) {
        shell.onDeactivate();
        if (game.initialized()) game.onDeactivate();
    });
    listeners += p.stage.listen(display_event::ACTIVATE, [&](Event&) {
        shell.onActivate();
        if (game.initialized()) game.onActivate();
    });
}

}  // namespace

int DvkProgram::run(const std::string& executable, const std::vector<std::string>& args) {
    // 1. The command line.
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
    // The art is read while the program starts its gateway and its SDKs; the
    // shell's cover and loading clip wait for it.
    std::future<void> art = std::async(std::launch::async, [root] { loadSymbols(root); });

    // 2. Deployment values (signing key, ids); they never live in the source.
    const std::string settingsPath = settingsFile(options, root);
    try {
        DeploymentSettings::install(DeploymentSettings::load(settingsPath));
    } catch (const std::exception& e) {
        std::cerr << "dvk: cannot read the deployment settings " << settingsPath << ": " << e.what()
                  << "\n";
        return EXIT_USAGE;
    }
    const DeploymentSettings& deploy = DeploymentSettings::current();

    // 3. Screen, language and display.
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
    const bool headless = runsHeadless(options);

    // 4. The gateway: the one given, or our own on a free loopback port.
    StopSignals stopSignals;
    LocalGateway localGateway;
    std::string gateway;
    // It gets ready while the art is read.
    if (options.gateway) {
        gateway = *options.gateway;
        // Assets with relative addresses come from the gateway's host unless
        // the settings name another.
        if (deploy.get("asset_host").empty()) {
            DeploymentSettings withAssets = deploy;
            withAssets.set("asset_host", TavroLoadItem::originOf(gateway));
            DeploymentSettings::install(std::move(withAssets));
        }
    } else if (!localGateway.spawn(gatewayExecutable(dir), settingsPath,
                                   options.state.value_or(""), assetFolders(root))) {
        std::cerr << "dvk: " << localGateway.error() << "\n";
        return EXIT_STARTUP_FAILED;
    }

    // 5. The device, the outside SDKs, the art, and what the program is made of.
    IShareObjectManager* store = &GameShareObjectStorage::getInstance();
    std::string uid = options.uid ? *options.uid : DeviceUid::get(store);
    startOutsideSdks(deploy, uid);
    art.get();
    if (!options.gateway) {
        if (!localGateway.awaitListening(10000)) {
            std::cerr << "dvk: " << localGateway.error() << "\n";
            return EXIT_STARTUP_FAILED;
        }
        gateway = localGateway.url();
        // the files of game_env with relative addresses come from it
        DeploymentSettings withAssets = deploy;
        withAssets.set("asset_host", localGateway.host());
        DeploymentSettings::install(std::move(withAssets));
    }
    ProgramSetup setup;
    setup.width = device.width;
    setup.height = device.height;
    setup.scale = device.scale;
    setup.window = !headless;
    setup.fullScreen = options.fullScreen;
    setup.root = root;
    setup.artFolder = artFolder(root);
    setup.store = store;
    ProgramParts parts(setup);
    Stage& stage = parts.stage;
    GameShell& shell = *parts.shell;
    ListenerGroup listeners;
    connectStageInput(parts, listeners);

    bool started = false;
    std::uint64_t startedAtFrame = 0;
    listeners += parts.game->listen(GameInitialLoadEvent::INITIAL_LOAD_COMPLETE, [&](Event&) {
        started = true;
        parts.programSound.startupComplete();
        startedAtFrame = stage.frameCount();
        std::cerr << "dvk: start-up complete (gateway " << gateway << ")\n";
        if (onStartupComplete) onStartupComplete(parts);
    });

    // 6. When to stop. Headless, the first frame after start-up is written
    // even when no file was named, so that a run without a display shows what
    // it reached.
    if (headless && !options.screenshot && !options.frames && !options.seconds) {
        const char* tmp = std::getenv("TMPDIR");
        options.screenshot = std::string(tmp && *tmp ? tmp : "/tmp") + "/dvk-first-frame.png";
    }
    std::string failure;
    MainLoop& loop = Runtime::loop();
    auto finish = [&](int code) {
        if (options.screenshot) {
            // With a window, what the window shows; headless, the last frame.
            Window* window = parts.driver.window();
            bool ok = window ? window->screenshot(*options.screenshot)
                             : (stage.render(), stage.writePng(*options.screenshot));
            if (ok) std::cerr << "dvk: frame written to " << *options.screenshot << "\n";
            if (!ok) {
                failure = "could not write " + *options.screenshot;
                if (code == EXIT_OK) code = EXIT_STARTUP_FAILED;
            }
        }
        loop.quit(code);
    };
    const bool untilStarted = headless && !options.frames && !options.seconds;
    parts.driver.onFrame = [&] {
        localGateway.drain();
        if (int sig = stopSignal) {
            failure = std::string("stopped by ") + (sig == SIGINT ? "SIGINT" : "SIGTERM");
            return loop.quit(128 + sig);
        }
        if (headless && !shell.failure().empty() && !started) {
            failure = shell.failure();
            return finish(EXIT_STARTUP_FAILED);
        }
        if (!started) return;
        // Frames count from the end of the start-up.
        const std::uint64_t since = stage.frameCount() - startedAtFrame;
        // Headless without a limit: the first frame drawn after start-up once
        // the home's skins have arrived and the replies that follow the load
        // (the activity icons, the energy clock) are in (or a few seconds of
        // frames later), so the picture does not depend on the machine's load.
        if (untilStarted && since > 0 &&
            ((!parts.controller.objects().loading() && commandsIdle()) ||
             since > kSkinWaitFrames))
            return finish(EXIT_OK);
        if (options.frames && since >= static_cast<std::uint64_t>(*options.frames))
            return finish(EXIT_OK);
    };
    parts.driver.onClose = [&] { loop.quit(started ? EXIT_OK : EXIT_STARTUP_FAILED); };
    TimerHandle secondsLimit;
    if (options.seconds)
        secondsLimit = Runtime::scheduler().timeout(
            *options.seconds * 1000, [&] { finish(started ? EXIT_OK : EXIT_STARTUP_FAILED); });
    TimerHandle watchdog = Runtime::scheduler().timeout(kStartupWatchdogMs, [&] {
        if (started || !shell.failure().empty()) return;
        parts.game->onStartupFailure("the start-up did not finish within " +
                                     std::to_string(static_cast<int>(kStartupWatchdogMs / 1000)) +
                                     " s");
    });

    // 7. Run: the shell loads the start files and hands over to the root.
    StartParameterInputs inputs;
    inputs.width = device.width;
    inputs.height = device.height;
    inputs.language = language;
    inputs.appVersion = DVK_APP_VERSION;
    inputs.appId = deploy.get(DeploymentSettings::APP_ID);
    inputs.gateway = gateway;
    inputs.updateUrl = deploy.get(DeploymentSettings::STORE_PAGE_URL);
    inputs.uid = uid;
    parts.driver.start();
    shell.start(inputs);
    int exitCode = loop.run();
    parts.driver.stop();
    parts.programSound.leaveDeviceToExit();
    // A run whose art, sounds or help did not come says so.
    if (int failed = TavroLoadItem::failedLoads())
        std::cerr << "dvk: " << failed << " asset(s) did not load, the first "
                  << TavroLoadItem::firstFailedUrl() << "\n";

    // 8. Say why a run did not end well, and stop. Only a run that never
    // reached the end of its start-up is said to have stopped there.
    if (exitCode != EXIT_OK) {
        std::string why = !failure.empty()           ? failure
                          : !shell.failure().empty() ? shell.failure()
                          : started ? "the program ended with status " + std::to_string(exitCode) +
                                          " after its start-up"
                                    : "the start-up did not complete";
        std::cerr << "dvk: " << why << "\n";
    }
    listeners.dispose();
    // Kept-alive connections would hold the gateway up as it stops.
    net::HttpTransport::current().closeConnections();
    localGateway.stop();
    return exitCode;
}

}  // namespace dvk
