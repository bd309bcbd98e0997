/*
 * Holds one gamble exchange offer, splitting its colon-separated texts into ids and amounts, and
 * tells whether the active player already owns the offered pet.
 */
#include "game/model/player/PlayerGambleExchange.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"

namespace dvk {

// exchange and cost also rewrite the derived members, which have wire names of their own; if data
// carries both, the one applied last wins.
const FieldTable<PlayerGambleExchange>& PlayerGambleExchange::fields() {
    static const FieldTable<PlayerGambleExchange> table = [] {
        FieldTable<PlayerGambleExchange> t;
        t.field("id", &PlayerGambleExchange::id)
            .field("status", &PlayerGambleExchange::status)
            .setter<std::string>("exchange", [](PlayerGambleExchange& e,
                                                std::string s) { e.setExchange(std::move(s)); })
            .setter<std::string>(
                "cost", [](PlayerGambleExchange& e, std::string s) { e.setCost(std::move(s)); })
            .field("exchangePetid", &PlayerGambleExchange::exchangePetid)
            .field("cost_id", &PlayerGambleExchange::cost_id)
            .field("cost_num", &PlayerGambleExchange::cost_num);
        return t;
    }();
    return table;
}

void PlayerGambleExchange::setExchange(std::string text) {
    exchange_ = std::move(text);
    auto parts = splitText(exchange_, ':');
    // The pet id is the second part: "a:b" gives "b". Text without a colon clears the id, so no
    // earlier one lingers.
    exchangePetid = parts.size() > 1 ? parts[1] : std::string();
}

// "a:5" gives cost_id "a" and cost_num "5", kept as text; without a colon the amount is empty.
void PlayerGambleExchange::setCost(std::string text) {
    cost_ = std::move(text);
    auto parts = splitText(cost_, ':');
    cost_id = parts[0];
    cost_num = parts.size() > 1 ? parts[1] : std::string();
}

// Worked out from the pets owned now, not from status, so losing the pet turns it false again.
// Without an active player it is false.
bool PlayerGambleExchange::isget() const {
    const Player* active = GameObjectManager::getInstance().activePlayer();
    if (!active) return false;
    for (const auto& pet : active->pets())
        if (pet->itemid() == exchangePetid) return true;
    return false;
}

}  // namespace dvk
