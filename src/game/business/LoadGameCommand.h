#pragma once
// "LoadGame": the player's state. The first reply becomes the active player;
// later ones (a return home) leave it as it is, unless a failed command left
// it out of step with the server, in which case it is rebuilt from the reply.

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class Player;

class LoadGameCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "LoadGame";
    static constexpr const char* GREETING = "你好";
    explicit LoadGameCommand(std::function<void(Player*)> callback);
    // A player reply names its game user; one that does not holds no player.
    static bool holdsPlayer(const Value& data);

protected:
    void onSuccess(const Value& data) override;

private:
    std::function<void(Player*)> callback_;
};

}  // namespace dvk
