#pragma once
// Helpers for the field tables of the records: a numeric field that flags
// attribute text which is not a number (the conversion rule still applies:
// 0 for an integer, NaN for a real) with a log line, so a bad database value
// can be found.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/FieldTable.h"

namespace dvk::recordfields {

// The number of attribute text (0 for blank text, NaN for junk); logs
// "Bad number = <text> for property = <name> on <class>" for junk.
double xmlNumber(const char* name, std::string_view text, const char* className);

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

// Attribute text into the member; plain short whole numbers skip the grammar.
// The names are only measured for a log line.
template <class M>
void storeText(const char* name, std::string_view text, const char* className, M& m) {
    std::int32_t whole;
    bool negative;
    if (fieldconv::shortWhole(text, whole, negative)) {
        if constexpr (std::is_same_v<M, double>)
            m = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        else
            m = negative ? -whole : whole;
        return;
    }
    storeNumber(xmlNumber(name, text, className), m);
}

template <class T, class M>
typename FieldTable<T>::Setters number(const char* name, M T::*member) {
    auto value = [name, member](T& target, const Value& v, FillSource src) {
        if (src == FillSource::Xml && v.isString()) {
            storeNumber(xmlNumber(name, v.asString(), T::kClassName), target.*member);
            return true;
        }
        return convertNumber(v, src, target.*member);
    };
    auto text = [name, member](T& target, std::string_view s) {
        storeText(name, s, T::kClassName, target.*member);
        return true;
    };
    return {value, text};
}

}  // namespace dvk::recordfields
