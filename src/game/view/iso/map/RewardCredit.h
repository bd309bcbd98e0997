#pragma once
// Crediting a "key:amount" list (a garbage's output, a friend-help reward)
// to the active player, with a loot drop per credited key.

#include <string>

namespace dvk {

namespace iso {
class IsoMapEntity;
}

// "gem0" stands for the ore kind given. Keys the player lacks are skipped;
// pairs that do not parse are skipped and logged with `where`.
void creditRewardText(const std::string& text, const std::string& oreKind,
                      const iso::IsoMapEntity* dropAt, const std::string& where);

}  // namespace dvk
