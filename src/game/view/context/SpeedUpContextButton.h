#pragma once
// The ready-made speed-up entry: its picture is empty, so its frame changes
// are skipped.

#include "game/view/context/ContextMenuButton.h"

namespace dvk {

class SpeedUpContextButton : public ContextMenuButton {
public:
    static constexpr const char* LABEL_KEY = "contextMenuButtonSpeedUp";
    explicit SpeedUpContextButton(Token t);
};

}  // namespace dvk
