#pragma once
// Handlers for checking the road end to end: "Echo" answers its first
// parameter, "Fail" answers the error code and message it is given, "Count"
// answers how many times it has run (to see that a re-send did not run it
// again).

#include "server/GatewayCore.h"

namespace dvk::gateway {

void registerDevelopmentHandlers(GatewayCore& core);

}  // namespace dvk::gateway
