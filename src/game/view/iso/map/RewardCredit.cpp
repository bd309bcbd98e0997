/*
 * Splits a reward text into pairs and applies them one by one to the active player through
 * GameObjectManager, so a pair that fails is logged or passed over while the others still count.
 */
#include "game/view/iso/map/RewardCredit.h"

#include <cmath>
#include <cstdlib>

#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "iso/IsoMapEntity.h"
#include "runtime/Log.h"

namespace dvk {

namespace {
bool parsesAsNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole string must be consumed and the result finite: "12" passes, "12x" and "inf" do
    // not.
    return end && *end == '\0' && std::isfinite(out);
}
}  // namespace

void creditRewardText(const std::string& text, const std::string& oreKind,
                      const iso::IsoMapEntity* dropAt, const std::string& where) {
    auto& objects = GameObjectManager::getInstance();
    Player* player = objects.activePlayer();
    // A bare "0" means no reward; without this test it would be logged as a malformed pair.
    if (!player || text.empty() || text == "0") return;
    for (const std::string& pair : splitText(text, ',')) {
        const auto parts = splitText(pair, ':');
        double amount = 0;
        if (parts.size() != 2 || parts[0].empty() || !parsesAsNumber(parts[1], amount)) {
            log::error(where + ": \"" + pair + "\" is no key:amount pair; skipped");
            continue;
        }
        const std::string field = parts[0] == "gem0" ? oreKind : parts[0];
        const Value current = player->getProperty(field);
        if (field.empty() || !current.isNumber()) continue;
        const auto add = static_cast<std::int32_t>(amount);
        try {
            // updatePlayer takes the new total, not the difference: 120 held and "5.9" credited
            // gives 125, the fraction being cut.
            objects.updatePlayer(field, static_cast<std::int32_t>(current.toNumber()) + add);
        } catch (const std::exception& e) {
            log::error(where + ": " + field + ": " + e.what());
            continue;
        }
        const Item* item = objects.getItemByName(RecordKey(field));
        // Negative amounts change the field but drop no icon.
        if (add > 0 && item) GameUtils::addLootIcon(add, item->id, dropAt);
    }
}

}  // namespace dvk
