#pragma once
// The game's own handlers and state, added to dvk-gateway when the library
// `dvk_gateway_game` exists (it defines this function).

#include <map>
#include <string>

#include "server/GatewayCore.h"

namespace dvk::gateway {

struct GatewayOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string settingsPath;
    // Every other "--name value" of the command line, by name without "--".
    std::map<std::string, std::string> extra;
};

void registerGameHandlers(GatewayCore& core, const GatewayOptions& options);

}  // namespace dvk::gateway
