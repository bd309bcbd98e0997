#pragma once
// "user/Tech": a technology researched or raised.

#include "game/business/AbstractAmfCommand.h"
#include "game/model/Tech.h"

namespace dvk {

class TechCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "user/Tech";
    explicit TechCommand(const Tech& tech)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value::object({{"techid", tech.id}})) {}
};

}  // namespace dvk
