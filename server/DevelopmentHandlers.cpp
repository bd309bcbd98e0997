/*
 * Registers three small handlers whose replies depend only on their parameters or on a run
 * counter.
 */
#include "server/DevelopmentHandlers.h"

#include <atomic>
#include <memory>

namespace dvk::gateway {

void registerDevelopmentHandlers(GatewayCore& core) {
    core.registerHandler("Echo", [](const Value& params, CommandContext&) {
        return HandlerResult::success(params[0].isUndefined() ? Value::object() : params[0]);
    });
    core.registerHandler("Fail", [](const Value& params, CommandContext&) {
        return HandlerResult::failure(params[0]["errorCode"], params[0]["errorMsg"].toString());
    });
    // Shared by the handler's copies, and atomic because calls of different players may run at the
    // same time.
    auto count = std::make_shared<std::atomic<int>>(0);
    core.registerHandler("Count", [count](const Value&, CommandContext&) {
        return HandlerResult::success(Value::object({{"count", ++*count}}));
    });
}

}  // namespace dvk::gateway
