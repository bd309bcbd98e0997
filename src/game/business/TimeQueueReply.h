#pragma once
// Replies that carry time-queue records and a points balance.

#include <string_view>

#include "runtime/Value.h"

namespace dvk::timequeue {

// Merges one record into the active player's time queues (nothing when the
// value is no record).
void store(const Value& record);
// Sets the active player's points from a reply value, only when it is a
// finite number: an absent or damaged balance never overwrites the points.
void setPoints(const Value& points);

}  // namespace dvk::timequeue
