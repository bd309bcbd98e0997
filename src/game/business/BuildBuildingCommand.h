#pragma once
// "Build": one construction step of a building has ended.

#include <functional>
#include <memory>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class PlayerBuilding;

class BuildBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "Build";
    BuildBuildingCommand(const PlayerBuilding& building, std::function<void()> callback);

protected:
    void onSuccess(const Value&) override {
        if (callback_) callback_();
    }

private:
    std::function<void()> callback_;
};

}  // namespace dvk
