#include "game/model/RecordFields.h"

#include <cmath>
#include <string>

#include "runtime/Log.h"

namespace dvk::recordfields {

void noteBadNumber(std::string_view name, const Value& value, std::string_view className) {
    if (!value.isString()) return;
    const std::string& text = value.asString();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (!std::isnan(stringToNumber(text)) || text == "NaN") return;
    std::string line = "Bad number = ";
    line.append(text).append(" for property = ").append(name).append(" on ").append(className);
    log::debug(line);
}

}  // namespace dvk::recordfields
