/*
 * Gives the base execute() a body that throws std::logic_error, so a command lacking its own fails
 * visibly when run.
 */
#include "game/business/AbstractCommand.h"

#include <stdexcept>

namespace dvk {

void AbstractCommand::execute() {
    throw std::logic_error("Abstract!");
}

}  // namespace dvk
