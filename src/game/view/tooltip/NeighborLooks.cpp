/*
 * Picks a neighbour's look from its record and the server's time, and maps each look to its art
 * numbers. The first matching test in choose wins, so their order is the priority.
 */
#include "game/view/tooltip/NeighborLooks.h"

#include <cmath>

namespace dvk::neighborlooks {

NeighborLookArt art(NeighborLook look) {
    switch (look) {
        case NeighborLook::Normal:
            return {1, 55};
        case NeighborLook::Neutral:
            return {2, 38};
        case NeighborLook::Invading:
            return {3, 75};
        case NeighborLook::Invaded:
            return {3, 60};
        case NeighborLook::TooManyInvaders:
            return {4, 0};
        case NeighborLook::Waiting:
            return {5, 30};
        case NeighborLook::Npc:
            return {6, 80};
    }
    // Reached only by a value outside the enum, which gets the Normal art.
    return {1, 55};
}

// Missing, non-numeric and infinite values all read as 0, so the comparisons in choose never meet
// NaN.
double seconds(const Value& record, const char* key) {
    const Value& v = record[key];
    if (v.isNullish()) return 0;
    const double n = v.toNumber();
    return std::isfinite(n) ? n : 0;
}

double readyAtMs(const Value& record) {
    return seconds(record, "invasiontime") * 1000 + READY_WAIT_MS;
}

NeighborLook choose(const Value& record, double serverNowMs) {
    if (!record["uid"].isNullish() && record["uid"].toString() == "1") return NeighborLook::Npc;
    if (seconds(record, "neutraltime") * 1000 > serverNowMs) return NeighborLook::Neutral;
    const double invasion = seconds(record, "invasiontime");
    if (invasion == INVADING) return NeighborLook::Invading;
    // The record counts in seconds, the clock in milliseconds: an invasiontime of 5000 gives
    // Waiting until 5000000 + READY_WAIT_MS, and Invaded from that moment on.
    if (invasion > INVADING)
        return serverNowMs < readyAtMs(record) ? NeighborLook::Waiting : NeighborLook::Invaded;
    if (record["beinvadenum"].toInt32() >= MAX_INVADERS) return NeighborLook::TooManyInvaders;
    return NeighborLook::Normal;
}

}  // namespace dvk::neighborlooks
