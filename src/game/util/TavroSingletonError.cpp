/*
 * Fills the class name into the MSG template before std::logic_error stores the text.
 */
#include "game/util/TavroSingletonError.h"

namespace dvk {

std::string TavroSingletonError::messageFor(std::string_view qualifiedClassName) {
    std::string msg = MSG;
    const std::string_view token = "%OBJ%";
    // Searching on past the inserted name ends the loop even if that name contains the token.
    for (std::size_t at = msg.find(token); at != std::string::npos;
         at = msg.find(token, at + qualifiedClassName.size())) {
        msg.replace(at, token.size(), qualifiedClassName);
    }
    return msg;
}

TavroSingletonError::TavroSingletonError(std::string_view qualifiedClassName)
    : std::logic_error(messageFor(qualifiedClassName)) {}

}  // namespace dvk
