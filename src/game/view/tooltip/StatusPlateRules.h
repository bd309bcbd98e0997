#pragma once
// Which status plate a building shows: on the player's own map a ready
// government building, house or industry building (the farm among them)
// shows the "harvest" plate and an industry building waiting for an order
// the "waittingProducing" plate; nothing else shows one, and no building
// on another player's map does. A building that showed an answer bubble to
// a friend's help shows none.

#include <string>

namespace dvk {

class PlayerBuilding;

enum class StatusPlateKind { None, Harvest, WaittingProducing };

// "harvest", "waittingProducing", or empty.
const char* statusPlateKindWord(StatusPlateKind kind);

// `mapMode`: the game controller's mode of the shown map ("HOME", ...).
StatusPlateKind statusPlateKindFor(const PlayerBuilding* record, const std::string& mapMode,
                                   bool answerBubbleShown = false);

}  // namespace dvk
