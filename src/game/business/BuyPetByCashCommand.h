/*
 * Sends only the shop row and keeps the view aside, so that the callback receives the reply and
 * the view together. The command itself changes neither the view nor its record.
 */
#pragma once
// "pet/Buy": a pet bought in the shop; the callback places it.

#include <functional>

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class BuyPetByCashCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "pet/Buy";
    using Callback = std::function<void(const Value& reply, MapObjectRefPtr petView)>;
    BuyPetByCashCommand(const std::string& shopRowId, Callback callback, MapObjectRefPtr petView)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value::object({{"itemid", shopRowId}})),
          callback_(std::move(callback)),
          view_(std::move(petView)) {}

protected:
    void onSuccess(const Value& data) override {
        // The view is passed on unchecked, so a callback must handle null if the command was built
        // with a null view.
        if (callback_) callback_(data, view_);
    }

private:
    Callback callback_;
    MapObjectRefPtr view_;
};

}  // namespace dvk
