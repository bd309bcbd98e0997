/*
 * Appends an nlohmann tree to a string in one fixed form without spaces, calling itself for list
 * items and object members. All levels share the caller's output string, so nothing is joined
 * afterwards.
 */
#pragma once
// nlohmann's tree written as JsonNode::dump writes the reader's values, so
// that the two parsers' readings of one text compare as texts.

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/JsonDocument.h"

namespace dvk::testing {

inline void canon(const nlohmann::json& v, std::string& out) {
    // Room enough for any number written here: a 64-bit integer takes at most 20 characters and
    // the shortest form of a double at most 24, so to_chars cannot run out of space.
    char buf[32];
    using T = nlohmann::json::value_t;
    switch (v.type()) {
        case T::null:
            out += "null";
            return;
        case T::boolean:
            out += v.get<bool>() ? "true" : "false";
            return;
        case T::number_integer:
            out.append(buf, std::to_chars(buf, buf + 32, v.get<std::int64_t>()).ptr);
            return;
        case T::number_unsigned:
            out.append(buf, std::to_chars(buf, buf + 32, v.get<std::uint64_t>()).ptr);
            return;
        case T::number_float:
            // The mark keeps 1.0 apart from the integer 1, as to_chars writes both as "1".
            out += 'f';
            out.append(buf, std::to_chars(buf, buf + 32, v.get<double>()).ptr);
            return;
        case T::string:
            JsonNode::quote(v.get<std::string>(), out);
            return;
        case T::array: {
            out += '[';
            bool first = true;
            for (const auto& e : v) {
                if (!first) out += ',';
                first = false;
                canon(e, out);
            }
            out += ']';
            return;
        }
        case T::object: {
            out += '{';
            bool first = true;
            // The default nlohmann object is a sorted map, so members come out in key order, each
            // key once.
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                first = false;
                JsonNode::quote(it.key(), out);
                out += ':';
                canon(*it, out);
            }
            out += '}';
            return;
        }
        default:
            out += '?';
    }
}

}  // namespace dvk::testing
