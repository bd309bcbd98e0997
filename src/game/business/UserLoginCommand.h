#pragma once
// "Login": opens the session. The reply gives the game user id and authcode,
// the new-player flag (which sends LoadWallRoad) and the server's client
// version; a barred client stops here with a warning.

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class UserLoginCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "Login";
    static constexpr const char* DEBUG_USER_NAME = "debugUserName";
    static constexpr const char* NO_PROFILE_IMAGE = "NoProfileImage.png";

    explicit UserLoginCommand(std::function<void()> callback);

protected:
    void onSuccess(const Value& data) override;

private:
    static Value buildParams();
    std::function<void()> callback_;
};

}  // namespace dvk
