#pragma once
// "LoadNecessary": the rest of the player's state (bag, campaign,
// formations, unlocks, gear, techs, activities); its reply also starts the
// quests and reads the gamble state.

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class LoadNecessaryCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "LoadNecessary";
    LoadNecessaryCommand() : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()) {}

protected:
    void onSuccess(const Value& data) override;
};

}  // namespace dvk
