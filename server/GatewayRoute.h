#pragma once
// The gateway's route on the HTTP server: POST on GatewayCore::PATH. Other
// routes register on the same server beside it; a path no route claims is
// answered 404 by the server's router.

#include <httplib.h>

#include "server/GatewayCore.h"

namespace dvk::gateway {

// Longest request key (`rid`) the route accepts.
constexpr std::size_t kMaxRequestKeyBytes = 256;

void addGatewayRoute(httplib::Server& server, GatewayCore& core);

}  // namespace dvk::gateway
