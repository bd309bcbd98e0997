#pragma once
// A request queue.

#include <cstdint>
#include <memory>

#include "proxy/IGameServerRequest.h"

namespace dvk {

class IGameServerProxy {
public:
    virtual ~IGameServerProxy() = default;
    virtual void sendRequest(std::shared_ptr<IGameServerRequest> request) = 0;
    // The requests waiting, the active one not counted.
    virtual std::int32_t requestQueueSize() const = 0;
};

}  // namespace dvk
