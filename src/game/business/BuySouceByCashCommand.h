#pragma once
// "BuySouceByCash": resources bought with points; the reply's account is
// copied onto the player.

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class BuySouceByCashCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "BuySouceByCash";
    // `purchases`: a list of {type, num, id}; `points` is not sent.
    BuySouceByCashCommand(const Value& purchases, std::function<void()> callback = {},
                          int points = 0);

protected:
    void onSuccess(const Value& data) override;

private:
    std::function<void()> callback_;
};

}  // namespace dvk
