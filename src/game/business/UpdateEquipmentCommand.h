#pragma once
// "pet/UpdateEquipment": strengthening, switching gear between pets and
// reading the strengthening cool-down.

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class UpdateEquipmentCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "pet/UpdateEquipment";
    static constexpr const char* STRENGtHEN = "strengthen";
    static constexpr const char* SWITCHOVER = "switchover";
    static constexpr const char* GETTIMEQUEUE = "gettimequeue";

    // `removed`: the data ids taken off; `added`: {dataId, petitemid} put on;
    // `id`: undefined for none.
    UpdateEquipmentCommand(const std::string& act, const Value& removed, const Value& added,
                           const Value& id = Null{}, int cost = 0);

protected:
    void onSuccess(const Value& data) override;

private:
    std::string act_;
};

}  // namespace dvk
