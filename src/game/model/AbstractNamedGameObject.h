#pragma once
// A record with a name (for most records the text key of its displayed name).
// `type` is a second name for `itemtype`.

#include <string>

#include "game/model/AbstractGameObject.h"

namespace dvk {

struct AbstractNamedGameObject : AbstractGameObject {
    static constexpr const char* kClassName = "AbstractNamedGameObject";

    std::string name;

    const std::string& type() const { return itemtype; }
    void setType(std::string v) { itemtype = std::move(v); }

    const char* className() const override { return kClassName; }
    static const FieldTable<AbstractNamedGameObject>& fields();
};

}  // namespace dvk
