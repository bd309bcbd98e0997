/*
 * Builds the "building/Move" request for buildings, props and garbage from one shared parameter
 * object; they differ in where the itemtype word comes from. The tile is read from the record at
 * construction, so the record must hold the new position before the command is made.
 */
#include "game/business/MoveCommand.h"

#include "game/business/MapCommandHelpers.h"
#include "game/model/player/PlayerGarbage.h"

namespace dvk {

namespace {

Value moveParams(const AbstractGamePlayerAssectObject& r, const std::string& itemtype) {
    return Value::object({{"dataid", r.dataid()},
                          {"iso_x", r.iso_x()},
                          {"iso_y", r.iso_y()},
                          {"itemid", r.itemid()},
                          {"itemtype", itemtype}});
}

// Gives an empty string when the record is not a PlayerBuilding, as the cast then yields null.
std::string typeOf(const MapObjectRefPtr& view) {
    auto* b = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    return b ? mapcmd::buildingType(*b) : std::string();
}

}  // namespace

// The view must not be null: its record is read for the parameters before the effect plays.
MoveCommand::MoveCommand(MapObjectRefPtr view)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), moveParams(view->record(), typeOf(view))) {
    showEffectPlaing(*view);
}

MovePropCommand::MovePropCommand(MapObjectRefPtr view)
    : AbstractSynchronousAmfCommand(DVK_WIRE(MoveCommand::WIRE),
                                    moveParams(view->record(), propKindWord(view->kind()))) {}

MoveGarbageCommand::MoveGarbageCommand(const PlayerGarbage& garbage)
    : AbstractSynchronousAmfCommand(DVK_WIRE(MoveCommand::WIRE), moveParams(garbage, "garbage")) {}

}  // namespace dvk
