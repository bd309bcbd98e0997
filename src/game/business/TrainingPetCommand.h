#pragma once
// "pet/Training": training, breaking off, finishing, rushing and buying
// training slots; the sender's parameter object goes unchanged.

#include <functional>

#include "game/business/AbstractAmfCommand.h"
#include "game/business/TimeQueueReply.h"

namespace dvk {

class TrainingPetCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "pet/Training";
    TrainingPetCommand(const Value& params, std::function<void(const Value&)> callback)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), params),
          act_(params["act"].toString()),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override {
        if (act_ == "racing") timequeue::store(data["usertimequeueone"]);
        if (callback_) callback_(data);
    }

private:
    std::string act_;
    std::function<void(const Value&)> callback_;
};

}  // namespace dvk
