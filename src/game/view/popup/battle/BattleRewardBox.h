#pragma once
// The box that ends a battle: the outcome, the experience gained, the gear
// or item won, and the ways out of the battle. It reads the battle it ends
// through the battle port.

namespace dvk {

// Makes a new result box for the battle the battle port holds and queues it
// as a modal popup.
void queueBattleRewardBox();

}  // namespace dvk
