#pragma once
// "building/Move": a building moved on the map; the move effect plays at
// construction.

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class MoveCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "building/Move";
    explicit MoveCommand(MapObjectRefPtr buildingView);
    static void showEffectPlaing(MapObjectRef& buildingView) { buildingView.showMoveEffect(); }
};

// "building/Move" of a decoration, road or wall.
class MovePropCommand : public AbstractSynchronousAmfCommand {
public:
    explicit MovePropCommand(MapObjectRefPtr propView);
};

class PlayerGarbage;

// "building/Move" of a garbage piece.
class MoveGarbageCommand : public AbstractSynchronousAmfCommand {
public:
    explicit MoveGarbageCommand(const PlayerGarbage& garbage);
};

}  // namespace dvk
