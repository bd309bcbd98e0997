// dvk-gateway: the local game gateway for development and tests.
//   dvk-gateway [--host 127.0.0.1] [--port 0] --settings FILE [--assets DIR
//               [--assets-max-bytes N]] [--name value ...]
// Port 0 picks a free port. Once listening it prints "listening HOST:PORT".
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "proxy/DeploymentSettings.h"
#include "runtime/Log.h"
#include "server/AssetRoute.h"
#include "server/DevelopmentHandlers.h"
#include "server/GatewayCore.h"
#include "server/GatewayExtensions.h"

namespace {

int usage(const char* why) {
    std::cerr << "dvk-gateway: " << why << "\n"
              << "usage: dvk-gateway [--host ADDR] [--port N] --settings FILE [--assets DIR]"
                 " [--name value ...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dvk;
    gateway::GatewayOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0 || i + 1 >= argc) return usage(("bad argument " + arg).c_str());
        std::string value = argv[++i];
        if (arg == "--host") {
            options.host = value;
        } else if (arg == "--port") {
            char* end = nullptr;
            long port = std::strtol(value.c_str(), &end, 10);
            if (*end || port < 0 || port > 65535) return usage("bad port");
            options.port = static_cast<int>(port);
        } else if (arg == "--settings") {
            options.settingsPath = value;
        } else {
            options.extra[arg.substr(2)] = value;
        }
    }
    if (options.settingsPath.empty()) {
        const char* env = std::getenv("DVK_DEPLOY_SETTINGS");
        if (!env || !*env) return usage("no settings file (--settings or DVK_DEPLOY_SETTINGS)");
        options.settingsPath = env;
    }

    std::unique_ptr<gateway::GatewayCore> core;
    try {
        core =
            std::make_unique<gateway::GatewayCore>(DeploymentSettings::load(options.settingsPath));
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
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::Server server;
    server.set_payload_max_length(16u << 20);
    server.Post(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
        gateway::Bytes body(req.body.begin(), req.body.end());
        gateway::HttpReply reply = core->handle(body, req.get_param_value("rid"));
        res.status = reply.status;
        res.set_content(std::string(reply.body.begin(), reply.body.end()),
                        reply.contentType.c_str());
    });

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
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
        if (port < 0) return usage("cannot bind");
    } else if (!server.bind_to_port(options.host.c_str(), port)) {
        std::cerr << "dvk-gateway: cannot bind " << options.host << ":" << port << "\n";
        return 1;
    }
    std::cout << "listening " << options.host << ":" << port << std::endl;

    std::atomic<bool> finished{false};
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        // a stop before the server runs would be lost: repeat until it ends
        while (!finished) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    bool ok = server.listen_after_bind();
    finished = true;
    // wake the stopper when the server ended by itself
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
}
