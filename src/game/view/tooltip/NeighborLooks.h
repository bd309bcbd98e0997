#pragma once
// What the neighbour card tells of the relation with one neighbour, and
// which frame of its art and which height each look takes.

#include "runtime/Value.h"

namespace dvk {

enum class NeighborLook { Normal, Neutral, Invading, Invaded, TooManyInvaders, Waiting, Npc };

struct NeighborLookArt {
    int frame;
    double clipY;
};

namespace neighborlooks {

// After an invasion, the loot can be collected this long after it.
inline constexpr double READY_WAIT_MS = 4 * 3600 * 1000.0;
// From this many invaders on, nobody else may invade the neighbour.
inline constexpr int MAX_INVADERS = 5;
// `invasiontime` while an invasion is going on; larger values are the
// server seconds at which one ended.
inline constexpr double INVADING = 1;

NeighborLookArt art(NeighborLook look);

// A time of the record in server seconds; 0 when missing or not a number.
double seconds(const Value& record, const char* key);

// The look of a friend record at the given server time (ms). Every time of
// the record is server seconds, so all of them are compared with server
// time, whatever the device clock says.
NeighborLook choose(const Value& record, double serverNowMs);

// The server time (ms) at which the loot of an ended invasion is ready.
double readyAtMs(const Value& record);

}  // namespace neighborlooks
}  // namespace dvk
