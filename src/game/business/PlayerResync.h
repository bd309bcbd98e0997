#pragma once
// Marks the local player as possibly out of step with the server. A failed
// command leaves the sender's local changes (spent resources, placed or
// removed objects) in place; the next load of the player's state then
// replaces the active player by the server's instead of keeping it.

namespace dvk::PlayerResync {

void markStale();
bool isStale();
void clear();

}  // namespace dvk::PlayerResync
