/*
 * Converts attribute text to a double and logs text that is not a number.
 */
#include "game/model/RecordFields.h"

#include "runtime/Log.h"

namespace dvk::recordfields {

double xmlNumber(const char* name, std::string_view text, const char* className) {
    double d = stringToNumber(text);
    // The literal text "NaN" means NaN and is not reported.
    if (std::isnan(d) && text != "NaN") {
        std::string line = "Bad number = ";
        line.append(text).append(" for property = ").append(name).append(" on ").append(className);
        log::debug(line);
    }
    return d;
}

}  // namespace dvk::recordfields
