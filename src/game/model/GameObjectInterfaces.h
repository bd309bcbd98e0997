#pragma once
// The names under which other parts of the client take records: the record
// bases serve as these interfaces (a map view builds from an
// IStaticMapObject, a purchase carries an IStaticGameObject, a reward may be
// any INamedGameObject).

#include "game/model/AbstractGameObject.h"
#include "game/model/AbstractNamedGameObject.h"
#include "game/model/AbstractStaticGameObject.h"
#include "game/model/AbstractStaticMapObject.h"
#include "game/model/Item.h"

namespace dvk {

using IGameObject = AbstractGameObject;
using INamedGameObject = AbstractNamedGameObject;
using IStaticGameObject = AbstractStaticGameObject;
using ILockable = AbstractStaticGameObject;
using IStaticMapObject = AbstractStaticMapObject;
using IItem = Item;

}  // namespace dvk
