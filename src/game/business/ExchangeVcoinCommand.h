/*
 * Carries the optional view from the request to the reply, where the callback receives both; the
 * command stores nothing from the reply itself.
 */
#pragma once
// "ExchangeVcoin": a shop row paid in the exchange coin.

#include <functional>

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class ExchangeVcoinCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "ExchangeVcoin";
    using Callback = std::function<void(const Value& reply, MapObjectRefPtr petView)>;
    ExchangeVcoinCommand(const std::string& shopRowId, Callback callback = {},
                         MapObjectRefPtr petView = nullptr);

protected:
    void onSuccess(const Value& data) override {
        // Both arguments have defaults: an unset callback is skipped, and the view may be null.
        if (callback_) callback_(data, view_);
    }

private:
    Callback callback_;
    MapObjectRefPtr view_;
};

}  // namespace dvk
