/*
 * Fixes a context button's action, looked-up label and empty sprite, so that a caller supplies
 * only the token.
 */
#include "game/view/context/SpeedUpContextButton.h"

#include "game/util/AppConfig.h"
#include "game/view/context/ContextMenuAction.h"

namespace dvk {

SpeedUpContextButton::SpeedUpContextButton(Token t)
    : ContextMenuButton(t, ContextMenuAction::SPEED_UP, AppConfig::text.getValue(LABEL_KEY),
                        std::make_shared<Sprite>()) {}

}  // namespace dvk
