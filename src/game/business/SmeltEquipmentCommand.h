#pragma once
// "user/SmeltEquipment": three pieces smelted into one.

#include <functional>

#include "game/business/AbstractAmfCommand.h"
#include "game/quest/TaskActions.h"

namespace dvk {

class SmeltEquipmentCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "user/SmeltEquipment";
    SmeltEquipmentCommand(const Value& pieceIds, int points = 0,
                          std::function<void(const Value&)> callback = {})
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"ids", pieceIds}, {"points", points}})),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override {
        if (!callback_) return;
        callback_(data);
        reportQuest(TaskActions::COMPOSEEUIPMENT, "", 1);
    }

private:
    std::function<void(const Value&)> callback_;
};

}  // namespace dvk
