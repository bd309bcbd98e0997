#pragma once
// "building/Destroy" (or "pet/Destroy" for a pet): an object removed from
// the map after the player confirmed it.

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class DestroyCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "building/Destroy";
    static constexpr const char* PET_WIRE = "pet/Destroy";
    DestroyCommand(const std::string& dataid, const std::string& kindId, const std::string& kind,
                   std::function<void()> callback = {}, int tileX = -1, int tileY = -1);

protected:
    void onSuccess(const Value&) override {
        if (callback_) callback_();
    }

private:
    std::function<void()> callback_;
};

}  // namespace dvk
