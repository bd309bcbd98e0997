#pragma once
// One offer of the gamble exchange: a pet for tokens.

#include <cstdint>
#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

class PlayerGambleExchange {
public:
    static constexpr const char* kClassName = "PlayerGambleExchange";
    static const FieldTable<PlayerGambleExchange>& fields();

    std::int32_t id = 0;
    std::int32_t status = 0;

    // "kind:petItemId"; also sets exchangePetid.
    const std::string& exchange() const { return exchange_; }
    void setExchange(std::string text);
    // "gambleId:count"; also sets cost_id and cost_num.
    const std::string& cost() const { return cost_; }
    void setCost(std::string text);

    std::string exchangePetid;
    std::string cost_id;
    std::string cost_num;

    // Whether the active player owns a pet of the offered kind.
    bool isget() const;

private:
    std::string exchange_;
    std::string cost_;
};

}  // namespace dvk
