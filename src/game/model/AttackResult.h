/*
 * Declares a record that keeps experience and energy as text and the coin and gem counts as
 * integers.
 */
#pragma once
// Held battle-result figures.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/model/AbstractGameObject.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct AttackResult : AbstractGameObject {
    static constexpr const char* kClassName = "AttackResult";

    std::string exp1;
    std::string exp2;
    std::string exp3;
    std::string energy1;
    std::string energy2;
    std::int32_t coin_num = 0;
    std::int32_t gem_num = 0;

    // A fresh record already names its kind; reading an itemtype field later can replace it.
    AttackResult() { itemtype = kClassName; }

    const char* className() const override { return kClassName; }
    static const FieldTable<AttackResult>& fields();
};

}  // namespace dvk
