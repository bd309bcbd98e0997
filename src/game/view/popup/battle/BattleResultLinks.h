#pragma once
// What the battle's popups reach beyond the ports: the HUD's PVE time check,
// its arena button, its registry of named elements and the campaign's
// direct start. The program sets them once; a link left empty does nothing,
// and the time check then allows a battle.

#include <functional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace dvk {

struct BattleResultLinks {
    // True while the PVE battle-time queue allows a battle (GUI::istimeout).
    std::function<bool()> battleAllowed;
    // The HUD's arena button: the arena, or the level tip below level 6.
    std::function<void()> askArena;
    // Registers an element for the tutorial under a name.
    std::function<void(const std::string&, const DisplayObjectPtr&)> registerNamed;
    // Starts a campaign map without the pre-battle popup (the checks run).
    std::function<void(const std::string& mapId, bool replay)> startPveAtOnce;
};

// The run's links (empty until the program sets them).
void setBattleResultLinks(BattleResultLinks links);
const BattleResultLinks& battleResultLinks();

}  // namespace dvk
