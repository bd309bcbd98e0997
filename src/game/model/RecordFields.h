#pragma once
// Helpers for the field tables of the records: a numeric field that flags
// attribute text which is not a number (the conversion rule still applies:
// 0 for an integer, NaN for a real) with a log line, so a bad database value
// can be found.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk::recordfields {

// The number of attribute text (0 for blank text, NaN for junk); logs
// "Bad number = <text> for property = <name> on <class>" for junk.
double xmlNumber(std::string_view name, const std::string& text, std::string_view className);

inline void storeNumber(double d, std::int32_t& m) {
    m = std::isnan(d) ? 0 : dvk::toInt32(d);
}
inline void storeNumber(double d, double& m) {
    m = d;
}

inline bool convertNumber(const Value& v, FillSource s, std::int32_t& m) {
    return fieldconv::toInt(v, s, m);
}
inline bool convertNumber(const Value& v, FillSource s, double& m) {
    return fieldconv::toReal(v, s, m);
}

template <class T, class M>
typename FieldTable<T>::Setter number(const char* name, M T::*member) {
    return [name, member](T& target, const Value& v, FillSource src) {
        if (src == FillSource::Xml && v.isString()) {
            storeNumber(xmlNumber(name, v.asString(), T::kClassName), target.*member);
            return true;
        }
        return convertNumber(v, src, target.*member);
    };
}

}  // namespace dvk::recordfields
