// dvk-gateway: the local game gateway for development and tests.
//   dvk-gateway [--host 127.0.0.1] [--port 0] --settings FILE [--assets DIR
//               [--assets-max-bytes N]] [--state FILE] [--database FILE] ...
// Port 0 picks a free port. Once listening it prints "listening HOST:PORT".
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <mutex>
#include <thread>

#include "proxy/DeploymentSettings.h"
#include "runtime/Log.h"
#include "server/AssetRoute.h"
#include "server/DevelopmentHandlers.h"
#include "server/GatewayCore.h"
#include "server/GatewayExtensions.h"
#include "server/GatewayRoute.h"
#include "server/HttpServer.h"

namespace {

// Returns 2 so that a caller can print the reason and leave main in one statement, as in return
// usage("bad port"). Failures of loading or of the asset folders return 1 instead.
int usage(const char* why) {
    std::cerr << "dvk-gateway: " << why << "\n"
              << "usage: dvk-gateway [--host ADDR] [--port N] --settings FILE\n"
                 "                   [--head-timeout MS] [--body-timeout MS]\n"
                 "                   [--connections-per-address N] [--clock requests]\n"
                 "                   [--assets DIR[:DIR...]] [--assets-max-bytes N]\n"
                 "                   [--state FILE] [--database FILE]\n"
                 "                   [--quests FILE] [--new-player-step N]\n";
    return 2;
}

// A whole number in [low, high], or -1.
long boundedNumber(const std::string& text, long low, long high) {
    char* end = nullptr;
    // strtol stops at the first character it can't use, so "80x" leaves end on the x and is
    // refused. Empty text would read as 0 with end on the terminator, hence its own test. The -1
    // is unambiguous only while low is 0 or more, as it is for the callers here.
    long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || n < low || n > high) return -1;
    return n;
}

// The options kept for the game and the asset folders; any other name is a
// mistake (a misspelt --state would otherwise run on a state lost at exit).
bool knownExtraOption(const std::string& name) {
    // The names are compared without their leading dashes, the form in which main uses them as
    // keys of options.extra.
    for (const char* known :
         {"state", "database", "assets", "assets-max-bytes", "quests", "new-player-step"})
        if (name == known) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dvk;
    gateway::GatewayOptions options;
    gateway::HttpLimits limits;
    bool requestClock = false;
    // Options come in pairs and the body advances i once more for the value. A name in last place
    // is therefore refused as a bad argument, and a value is taken as it stands even if it begins
    // with dashes. When an option is repeated, the last value wins.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0 || i + 1 >= argc) return usage(("bad argument " + arg).c_str());
        std::string value = argv[++i];
        if (arg == "--host") {
            options.host = value;
        } else if (arg == "--port") {
            long port = boundedNumber(value, 0, 65535);
            if (port < 0) return usage("bad port");
            options.port = static_cast<int>(port);
        } else if (arg == "--head-timeout") {
            long ms = boundedNumber(value, 1, 600000);
            if (ms < 0) return usage("bad head time-out");
            limits.headTimeout = std::chrono::milliseconds(ms);
        } else if (arg == "--body-timeout") {
            long ms = boundedNumber(value, 1, 600000);
            if (ms < 0) return usage("bad body time-out");
            limits.bodyTimeout = std::chrono::milliseconds(ms);
        } else if (arg == "--connections-per-address") {
            long n = boundedNumber(value, 1, 100000);
            if (n < 0) return usage("bad connection bound");
            limits.connectionsPerAddress = static_cast<std::size_t>(n);
        } else if (arg == "--clock") {
            if (value != "requests") return usage("bad clock (the one test clock is \"requests\")");
            requestClock = true;
        } else if (arg == "--settings") {
            options.settingsPath = value;
        } else if (arg == "--assets-max-bytes") {
            // The number is only checked here; the text is stored and read again by std::stoull
            // when the asset route is added. The lower bound matters for that, since stoull would
            // turn "-5" into a huge cap instead of refusing it.
            long n = boundedNumber(value, 1, std::numeric_limits<long>::max());
            if (n < 0) return usage("bad --assets-max-bytes (a whole number of bytes above 0)");
            options.extra[arg.substr(2)] = value;
        } else if (knownExtraOption(arg.substr(2))) {
            options.extra[arg.substr(2)] = value;
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    // The tutorial step of new players may also come from the environment
    // (for the program's own local gateway in tests).
    if (!options.extra.count("new-player-step"))
        if (const char* step = std::getenv("DVK_NEW_PLAYER_STEP"); step && *step)
            options.extra["new-player-step"] = step;
    // The command line wins over the environment, and a variable set to nothing counts as missing.
    if (options.settingsPath.empty()) {
        const char* env = std::getenv("DVK_DEPLOY_SETTINGS");
        if (!env || !*env) return usage("no settings file (--settings or DVK_DEPLOY_SETTINGS)");
        options.settingsPath = env;
    }

    // Declared outside the try block because the route and the stopper thread use it later, and
    // before the server, so that it is destroyed after it.
    std::unique_ptr<gateway::GatewayCore> core;
    try {
        core =
            std::make_unique<gateway::GatewayCore>(DeploymentSettings::load(options.settingsPath));
        if (requestClock) {
            core->useRequestClock();
            std::cerr << "dvk-gateway: test clock: the time of each signed request is now "
                         "(for tests only)\n";
        }
        gateway::registerDevelopmentHandlers(*core);
#ifdef DVK_GATEWAY_WITH_GAME
        gateway::registerGameHandlers(*core, options);
#endif
    } catch (const std::exception& e) {
        std::cerr << "dvk-gateway: " << e.what() << "\n";
        return 1;
    }

    // SIGINT and SIGTERM stop the server from a thread of their own.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits this mask, so the block must come before the server and the stopper
    // thread are started. A thread with these signals unblocked could take one by its default
    // action and end the process without the orderly stop. A signal that arrives while the port is
    // being bound stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    gateway::HttpServer server(limits);
    gateway::addGatewayRoute(server, *core);

    // Without --assets no asset route is added. The try covers both the reading of the cap and the
    // building of the folder.
    if (auto assets = options.extra.find("assets"); assets != options.extra.end()) {
        try {
            auto cap = options.extra.find("assets-max-bytes");
            std::uintmax_t maxBytes = cap == options.extra.end()
                                          ? gateway::AssetFolder::kDefaultMaxBytes
                                          : std::stoull(cap->second);
            gateway::addAssetRoute(server, std::make_shared<gateway::AssetFolder>(
                                               assets->second, options.settingsPath, maxBytes));
        } catch (const std::exception& e) {
            std::cerr << "dvk-gateway: " << e.what() << "\n";
            return 1;
        }
    }

    int port = options.port;
    // Binding is kept apart from listening so that the port really chosen is known in time to be
    // printed; for port 0 it replaces the 0.
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
        if (port < 0) return usage("cannot bind");
    } else if (!server.bind_to_port(options.host.c_str(), port)) {
        std::cerr << "dvk-gateway: cannot bind " << options.host << ":" << port << "\n";
        return 1;
    }
    server.widenBacklog(512);
    // std::endl flushes, so a parent process reading through a pipe sees the line at once.
    std::cout << "listening " << options.host << ":" << port << std::endl;

    std::atomic<bool> finished{false};
    std::mutex finishMutex;
    std::condition_variable finishedChanged;
    // The thread captures main's locals by reference, so it must be joined before main returns.
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        core->stop();  // a long request ends after its current command
        // a stop before the server runs would be lost: repeat until it ends,
        // woken at once when it does
        std::unique_lock lock(finishMutex);
        // The mutex is released around server.stop() so that main can take it and set finished.
        // Each round waits up to 10 ms, then tries the stop again.
        while (!finished) {
            lock.unlock();
            server.stop();
            lock.lock();
            finishedChanged.wait_for(lock, std::chrono::milliseconds(10),
                                     [&] { return finished.load(); });
        }
    });
    // Blocks main for as long as the server runs.
    bool ok = server.listen_after_bind();
    {
        // Set under the mutex, so the change can't fall between the stopper's test of finished and
        // its wait, where the notification would be missed.
        std::lock_guard lock(finishMutex);
        finished = true;
    }
    finishedChanged.notify_all();
    server.shutdownConnections();
    // wake the stopper when the server ended by itself
    pthread_kill(stopper.native_handle(), SIGTERM);
    // Destroying a thread that is still joinable would terminate the process. The signal sent just
    // before lets this join return even if no stop was ever asked for; if one was, the extra
    // signal stays blocked and does nothing.
    stopper.join();
    return ok ? 0 : 1;
}
