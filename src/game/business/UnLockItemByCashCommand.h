/*
 * Asks the server to unlock one shop row and tells the caller when that succeeds.
 */
#pragma once
// "UnLockItemByCash": a shop row unlocked early for points.

#include <functional>

#include "game/business/AbstractAmfCommand.h"
#include "game/model/ShopItem.h"

namespace dvk {

class UnLockItemByCashCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "UnLockItemByCash";
    // The row is read here and not kept, so it need not outlive the constructor.
    UnLockItemByCashCommand(const ShopItem& row, std::function<void()> callback)
        : AbstractSynchronousAmfCommand(
              DVK_WIRE(WIRE), Value::object({{"item_id", row.item_id}, {"group_id", row.type()}})),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value&) override {
        // The reply's content is ignored; its success alone triggers the callback, which may be
        // empty.
        if (callback_) callback_();
    }

private:
    std::function<void()> callback_;
};

}  // namespace dvk
