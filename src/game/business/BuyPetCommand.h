#pragma once
// "BuyPet": a pet bought in the shop and placed. A failure is reported like
// any other (the coins spent would otherwise vanish without a word) and the
// next load resyncs the player.

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class BuyPetCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "BuyPet";
    BuyPetCommand(const std::string& shopRowId, MapObjectRefPtr petView);

protected:
    void onSuccess(const Value& data) override;

private:
    MapObjectRefPtr view_;
};

}  // namespace dvk
