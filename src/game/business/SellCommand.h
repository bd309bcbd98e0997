#pragma once
// "SellCommand": items or one piece of gear sold from the bag.

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class SellCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "SellCommand";
    static constexpr const char* ITEM = "item";
    static constexpr const char* EQUIPMENT = "equipment";
    SellCommand(const std::string& kind, int id, int count)
        : AbstractSynchronousAmfCommand(
              DVK_WIRE(WIRE), Value::object({{"type", kind}, {"id", id}, {"count", count}})) {}
};

}  // namespace dvk
