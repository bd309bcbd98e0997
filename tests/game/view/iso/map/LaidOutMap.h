#pragma once
// A laid-out home map without the game controller, for the tests of the
// map's own parts: the layout, then the layout pass over the active player's
// land, the floor and the centred view, in the controller's order; and the
// controller's tear-down of the stage and map.

#include <string_view>

#include "game/control/GameController.h"
#include "game/model/InitialGameArea.h"
#include "game/view/iso/GameIsoStage.h"

namespace dvk::testing {

inline void layOutMap(GameIsoStage& iso, std::string_view text = InitialGameArea::layoutText()) {
    iso.gameMap().initializeLayout(text);
    if (iso.gameMap().size() == 0) return;
    iso.gameMap().createPlayerMapLayout();
    iso.renderIsoFlooring();
    iso.centerOnPt({GameController::CENTRE_X, GameController::CENTRE_Y, 0}, false);
    iso.startAreaRenderer();
}

inline void clearMap(GameIsoStage& iso) {
    iso.stopAreaRenderer();
    iso.dispose();
    iso.gameMap().dispose();
}

}  // namespace dvk::testing
