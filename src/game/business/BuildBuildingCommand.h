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
    // The callback hears the step the command was made for, which a slow
    // reply must not read off the record (a later step may have ended).
    void setStepCallback(std::function<void(int step)> callback) {
        stepCallback_ = std::move(callback);
    }
    int step() const { return step_; }

protected:
    void onSuccess(const Value&) override {
        if (callback_) callback_();
        if (stepCallback_) stepCallback_(step_);
    }

private:
    void fill(const PlayerBuilding& building);
    std::function<void()> callback_;
    std::function<void(int)> stepCallback_;
    int step_ = 0;
};

}  // namespace dvk
