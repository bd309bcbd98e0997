#pragma once
// "GetFriendInfo": a friend's state for a visit; the reply becomes the
// registry's neighbour player.

#include <functional>
#include <memory>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class Player;

class VisitNeighborCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "GetFriendInfo";
    // `friendInfo` holds the friend's `gameuid` and `uid`.
    VisitNeighborCommand(const Value& friendInfo, std::function<void(Player*)> callback);

protected:
    void onSuccess(const Value& data) override;

private:
    std::function<void(Player*)> callback_;
};

}  // namespace dvk
