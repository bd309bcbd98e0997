/*
 * Converts incoming values to the types of record members. One set of functions takes a Value and
 * the regime; the other takes attribute text, tries the short whole-number path first and falls
 * back to the general number conversion. A false result means the value was refused, and the
 * output is then untouched, so the field keeps what it had.
 */
#include "runtime/FieldTable.h"

#include <limits>

#include "runtime/ValueList.h"

namespace dvk::fieldconv {

double checkedNumber(const char* name, std::string_view text, const char* className) {
    double d = stringToNumber(text);
    // The literal text "NaN" gives the same result as junk but is not logged.
    if (std::isnan(d) && text != "NaN") {
        std::string line = "Bad number = ";
        line.append(text).append(" for property = ").append(name).append(" on ").append(className);
        log::debug(line);
    }
    return d;
}

namespace {

// Attribute text as a number, with the Xml regime's empty-is-zero rule.
double xmlNumber(const Value& v) {
    return v.isString() ? stringToNumber(v.asString()) : v.toNumber();
}

}  // namespace

bool toInt(const Value& v, FillSource src, std::int32_t& out) {
    if (src == FillSource::Xml) {
        double d = xmlNumber(v);
        out = std::isnan(d) ? 0 : dvk::toInt32(d);
        return true;
    }
    if (v.isArray() || v.isObject() || v.isBytes()) return false;
    out = v.toInt32();
    return true;
}

bool toUint(const Value& v, FillSource src, std::uint32_t& out) {
    if (src == FillSource::Server && (v.isArray() || v.isObject() || v.isBytes())) return false;
    double d = src == FillSource::Xml ? xmlNumber(v) : v.toNumber();
    out = dvk::toUint32(d);
    return true;
}

bool toInt64(const Value& v, FillSource src, std::int64_t& out) {
    if (src == FillSource::Server && (v.isArray() || v.isObject() || v.isBytes())) return false;
    double d = src == FillSource::Xml ? xmlNumber(v) : v.toNumber();
    // Handled before the cast below, which is undefined for values an int64 cannot hold.
    if (std::isnan(d) || std::isinf(d)) {
        out = 0;
        return true;
    }
    d = std::trunc(d);
    // Just inside the int64 limit of about 9.223e18, so even 9.21e18 is cut to 9.2e18.
    constexpr double lim = 9.2e18;
    out = static_cast<std::int64_t>(d > lim ? lim : d < -lim ? -lim : d);
    return true;
}

bool toReal(const Value& v, FillSource src, double& out) {
    if (src == FillSource::Xml) {
        out = xmlNumber(v);
        return true;
    }
    if (v.isArray() || v.isObject() || v.isBytes()) return false;
    out = v.toNumber();
    return true;
}

bool toBool(const Value& v, FillSource src, bool& out) {
    if (src == FillSource::Xml && v.isString()) {
        // Only emptiness counts: "0" and "false" both give true.
        out = !v.asString().empty();
        return true;
    }
    out = v.truthy();
    return true;
}

bool toText(const Value& v, FillSource, std::string& out) {
    // Null becomes empty text, not a word for null.
    out = v.isNullish() ? std::string() : v.toString();
    return true;
}

bool toList(const Value& v, FillSource, Value& out) {
    if (auto list = asProtocolList(v)) {
        out = std::move(*list);
        return true;
    }
    // Null clears the field to an empty list; other values that are not lists are refused.
    if (v.isNullish()) {
        out = Value::array();
        return true;
    }
    return false;
}

bool toObject(const Value& v, FillSource, Value& out) {
    // Unlike toList, null is stored as it is, so readers of the member must expect it.
    if (v.isObject() || v.isNullish()) {
        out = v;
        return true;
    }
    return false;
}

bool textToInt(std::string_view s, std::int32_t& out) {
    std::int32_t whole;
    bool negative;
    // At most nine digits get through, so the magnitude stays within 999999999 and negating it
    // cannot overflow. "-42" ends here as -42, while "1.5" or "+5" takes the general path.
    if (shortWhole(s, whole, negative)) {
        out = negative ? -whole : whole;
        return true;
    }
    double d = stringToNumber(s);
    out = std::isnan(d) ? 0 : dvk::toInt32(d);
    return true;
}

bool textToUint(std::string_view s, std::uint32_t& out) {
    std::int32_t whole;
    bool negative;
    if (shortWhole(s, whole, negative)) {
        // For example, "-1" becomes 4294967295.
        out = static_cast<std::uint32_t>(negative ? -whole : whole);  // wraps as toUint32
        return true;
    }
    out = dvk::toUint32(stringToNumber(s));
    return true;
}

bool textToInt64(std::string_view s, std::int64_t& out) {
    std::int32_t whole;
    bool negative;
    if (shortWhole(s, whole, negative)) {
        out = negative ? -whole : whole;
        return true;
    }
    // Goes through toInt64 so that long numbers get the same clamping.
    return toInt64(Value(s), FillSource::Xml, out);
}

bool textToReal(std::string_view s, double& out) {
    std::int32_t whole;
    bool negative;
    if (shortWhole(s, whole, negative)) {
        // Made a double before the sign is applied, because an integer has no negative zero.
        double d = static_cast<double>(whole);
        out = negative ? -d : d;  // "-0" stays a negative zero
        return true;
    }
    out = stringToNumber(s);
    return true;
}

bool textToBool(std::string_view s, bool& out) {
    out = !s.empty();
    return true;
}

}  // namespace dvk::fieldconv
