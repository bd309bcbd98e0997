// The effect kit as the program connects it: its effects play in the game
// root's animation layer, fetch through the load service and file their
// sounds with the run's sound manager. Nothing in the program reads a
// settings or atlas document, so the kit's tables stay empty; the battle
// scene's disposal stops it.
#include "game/GameRootView.h"
#include "game/control/animation/AnimationController.h"
#include "game/shell/ProgramParts.h"

namespace dvk {

void ProgramParts::connectEffectKit() {
    AnimationController::getInstance().attach(rootView->animationContainer, &sound);
}

}  // namespace dvk
