#pragma once
// "user/SmeltEquipment": three pieces smelted into one. The reply is applied
// to the player here, whether or not a screen waits for it: the piece the
// reply names takes its new quality and strengthening and the other two are
// removed. A reply naming none of the three changes nothing and reloads the
// player. Then the callback (the screen's animation) runs and the smelting
// is reported to the quests.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class Player;

class SmeltEquipmentCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "user/SmeltEquipment";
    SmeltEquipmentCommand(const Value& pieceIds, int points = 0,
                          std::function<void(const Value&)> callback = {});

    // Applies a reply's `equipment` to the player's pieces `ids`: false, with
    // nothing changed, when it names none of them.
    static bool applyResult(Player& player, const std::vector<std::int32_t>& ids,
                            const Value& equipment);

protected:
    void onSuccess(const Value& data) override;

private:
    std::vector<std::int32_t> ids_;
    std::function<void(const Value&)> callback_;
};

}  // namespace dvk
