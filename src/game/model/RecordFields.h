#pragma once
// Helpers for the field tables of the records: a numeric field that notes
// attribute text which is not a number (the conversion rule still applies:
// 0 for an integer, NaN for a real) with a log line, so a bad database value
// can be found.

#include <cstdint>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk::recordfields {

// Logs "Bad number = <text> for property = <name> on <class>" when the
// attribute text is neither empty nor a number.
void noteBadNumber(std::string_view name, const Value& value, std::string_view className);

inline bool convertNumber(const Value& v, FillSource s, std::int32_t& m) { return fieldconv::toInt(v, s, m); }
inline bool convertNumber(const Value& v, FillSource s, double& m) { return fieldconv::toReal(v, s, m); }

template <class T, class M>
typename FieldTable<T>::Setter number(const char* name, M T::*member) {
    return [name, member](T& target, const Value& v, FillSource src) {
        if (src == FillSource::Xml) noteBadNumber(name, v, T::kClassName);
        return convertNumber(v, src, target.*member);
    };
}

}  // namespace dvk::recordfields
