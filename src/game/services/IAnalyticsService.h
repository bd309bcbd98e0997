#pragma once
// Analytics and the social container as the commands and the model reach
// them: tracked actions, the container's user and VIP state, and the
// session's platform values.
// Default (no container): nothing is tracked, there is no container user, a
// VIP request is never answered, and the platform values are empty.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "runtime/Value.h"

namespace dvk {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void track(const std::string& /*category*/, const std::string& /*action*/) {}
    // The container user's name and small photo, when a container answers.
    virtual std::optional<std::pair<std::string, std::string>> snsUser() const {
        return std::nullopt;
    }
    virtual void requestVip(std::function<void(const Value&)> /*answer*/) {}
    // The active session's platform id (`sns_id`) and user id.
    virtual std::string snsId() const { return {}; }
    virtual std::string userId() const { return {}; }
};

}  // namespace dvk
