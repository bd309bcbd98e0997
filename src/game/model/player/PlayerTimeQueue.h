#pragma once
// One cool-down or counter queue of the player, kept as the server sends it.
// Its lock window runs from updatetime to updatetime + activatetime (both in
// seconds) and is open while its end lies after server now.

#include <cstdint>

#include "runtime/FieldTable.h"

namespace dvk {

class PlayerTimeQueue {
public:
    static constexpr const char* kClassName = "PlayerTimeQueue";
    static const FieldTable<PlayerTimeQueue>& fields();

    // The queue kinds.
    static constexpr std::int32_t STRENGTHEN = 1;
    static constexpr std::int32_t ENERGY_PURCHASE = 2;
    static constexpr std::int32_t PET_TRAINING = 3;
    static constexpr std::int32_t PVE_BATTLE = 4;

    // Wire name "typeid" (a reserved word here).
    std::int32_t typeId = 0;
    std::int32_t times = 0;
    double activatetime = 0;  // seconds
    double updatetime = 0;    // server seconds

    // Takes typeid, times, activatetime and updatetime of a wire record.
    static PlayerTimeQueue fromWire(const Value& record);
    // Takes activatetime, updatetime and times of a wire record.
    void merge(const Value& record);

    double windowStartMs() const { return updatetime * 1000; }
    double windowEndMs() const { return (updatetime + activatetime) * 1000; }
    bool isWindowOpen(double serverNowMs) const { return windowEndMs() > serverNowMs; }
};

}  // namespace dvk
