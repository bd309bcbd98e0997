/*
 * Turns a Value into tagged JSON text and back. Encoding recurses over the value and builds arrays
 * such as ["i",5] or ["a",[["n"],["b",true]]], which encode() then dumps as text; decoding parses
 * the text and recurses over the same shapes. Both directions count depth from 0 against one
 * limit, and a failure at some inner level travels up as false or nullopt, so the caller gets a
 * whole result or none. Strings and doubles that JSON cannot hold take a detour through hex or a
 * named word.
 */
#include "so/StoredValueCodec.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace dvk {
namespace {

using nlohmann::json;

// Accepts strict UTF-8 only, because dump() throws on a string that is not valid UTF-8; text()
// uses the answer to choose plain or hex storage. The lead byte gives the number n of following
// bytes and the first bits of the code point, and each following byte adds six bits. For C3 A9, n
// is 1, cp starts at 3 and ends as 0xE9.
bool validUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c >> 5) == 0x6) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + n is the index of the sequence's last byte, so a sequence cut off by the end of the
        // string fails here before it is read.
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses code points written longer than needed (C0 80 gives 0 with n = 1), values above
        // 0x10FFFF and the surrogate range (ED A0 80 gives 0xD800).
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n + 1;
    }
    return true;
}

const char* kHex = "0123456789abcdef";

// High nibble first, two lower-case digits per byte: 0A FF becomes "0aff".
std::string toHex(const std::uint8_t* data, std::size_t n) {
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(kHex[data[i] >> 4]);
        out.push_back(kHex[data[i] & 0xF]);
    }
    return out;
}

// The exact inverse of toHex: an odd length or a character outside 0-9 and a-f, upper case
// included, gives nullopt. An empty string gives an empty array, not a failure.
std::optional<ByteArray> fromHex(const std::string& s) {
    if (s.size() % 2) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    ByteArray out(s.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = nibble(s[2 * i]);
        const int lo = nibble(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return out;
}

// JSON has no literal for NaN or the infinities, so they are written as strings under the same
// tag; readNumber maps these three words back.
json number(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}

std::optional<double> readNumber(const json& j) {
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::nan("");
        if (s == "Infinity") return HUGE_VAL;
        if (s == "-Infinity") return -HUGE_VAL;
    }
    return std::nullopt;
}

// Bytes that are not UTF-8 are kept exactly as hex under "sx". Keys and class names go through
// here too, so they survive in the same way.
json text(const std::string& s) {
    if (validUtf8(s)) return json::array({"s", s});
    return json::array({"sx", toHex(reinterpret_cast<const std::uint8_t*>(s.data()), s.size())});
}

// Writes into out and returns false once the value nests beyond kMaxDepth. The root has depth 0,
// so a number inside 64 lists is at depth 64 and still fits, while one more list around it fails.
// This limit also ends the recursion for a list that contains itself.
bool encodeValue(const Value& v, int depth, json& out) {
    if (depth > StoredValueCodec::kMaxDepth) return false;
    switch (v.type()) {
        case Value::Type::Undefined:
            out = json::array({"u"});
            return true;
        case Value::Type::Null:
            out = json::array({"n"});
            return true;
        case Value::Type::Bool:
            out = json::array({"b", v.asBool()});
            return true;
        case Value::Type::Int:
            out = json::array({"i", v.asInt()});
            return true;
        case Value::Type::Double:
            out = json::array({"d", number(v.asDouble())});
            return true;
        case Value::Type::String:
            out = text(v.asString());
            return true;
        case Value::Type::Date:
            out = json::array({"t", number(v.asDate().ms)});
            return true;
        case Value::Type::Bytes: {
            const ByteArray& b = v.asBytes();
            out = json::array({"x", toHex(b.data(), b.size())});
            return true;
        }
        case Value::Type::Array: {
            json items = json::array();
            for (const Value& item : v.asArray()) {
                json j;
                if (!encodeValue(item, depth + 1, j)) return false;
                items.push_back(std::move(j));
            }
            out = json::array({"a", std::move(items)});
            return true;
        }
        case Value::Type::Object: {
            const Object& o = v.asObject();
            json members = json::array();
            for (const auto& [key, member] : o.members()) {
                json j;
                if (!encodeValue(member, depth + 1, j)) return false;
                // Needs the explicit json::array: a plain brace list of two arrays that each start
                // with a string, such as ["s","x"] and ["i",1], would be taken for a JSON object.
                // An array also keeps the members in their order.
                members.push_back(json::array({text(key), std::move(j)}));
            }
            out = json::array({"o", std::move(members)});
            // The class name is an optional third element, so an object without one has two
            // elements; decodeValue tells them apart by size.
            if (!o.className.empty()) out.push_back(text(o.className));
            return true;
        }
    }
    return false;
}

std::optional<std::string> readText(const json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_string() || !j[1].is_string()) {
        return std::nullopt;
    }
    const auto& tag = j[0].get_ref<const std::string&>();
    if (tag == "s") return j[1].get<std::string>();
    if (tag == "sx") {
        auto bytes = fromHex(j[1].get_ref<const std::string&>());
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

// Checks the shape of each level before reading it, since the text comes from storage. The depth
// limit matches encodeValue, so whatever that function wrote can be read back.
std::optional<Value> decodeValue(const json& j, int depth) {
    if (depth > StoredValueCodec::kMaxDepth || !j.is_array() || j.empty() || !j[0].is_string()) {
        return std::nullopt;
    }
    const std::string& tag = j[0].get_ref<const std::string&>();
    // Only "u" and "n" stand alone. Other tags carry a body even when it is empty, as in ["a",[]],
    // so body can be read below this block.
    if (j.size() == 1) {
        if (tag == "u") return Value();
        if (tag == "n") return Value(nullptr);
        return std::nullopt;
    }
    const json& body = j[1];
    if (tag == "s" || tag == "sx") {
        auto s = readText(j);
        if (!s) return std::nullopt;
        return Value(std::move(*s));
    }
    if (j.size() != 2 && tag != "o") return std::nullopt;
    if (tag == "b" && body.is_boolean()) return Value(body.get<bool>());
    if (tag == "i" && body.is_number_integer()) {
        const auto n = body.get<std::int64_t>();
        // Reads 64 bits first, so that 2147483648 is refused here rather than changed by the cast
        // to int.
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    if (tag == "d") {
        auto d = readNumber(body);
        if (!d) return std::nullopt;
        return Value(*d);
    }
    if (tag == "t") {
        auto d = readNumber(body);
        if (!d) return std::nullopt;
        return Value(Date{*d});
    }
    if (tag == "x" && body.is_string()) {
        auto bytes = fromHex(body.get_ref<const std::string&>());
        if (!bytes) return std::nullopt;
        return Value(std::move(*bytes));
    }
    if (tag == "a" && body.is_array()) {
        Value list = Value::array();
        for (const json& item : body) {
            auto v = decodeValue(item, depth + 1);
            if (!v) return std::nullopt;
            list.push(std::move(*v));
        }
        return list;
    }
    if (tag == "o" && body.is_array() && j.size() <= 3) {
        Value obj = Value::object();
        for (const json& member : body) {
            if (!member.is_array() || member.size() != 2) return std::nullopt;
            auto key = readText(member[0]);
            auto v = decodeValue(member[1], depth + 1);
            if (!key || !v) return std::nullopt;
            obj.set(*key, std::move(*v));
        }
        if (j.size() == 3) {
            auto name = readText(j[2]);
            if (!name) return std::nullopt;
            obj.asObject().className = std::move(*name);
        }
        return obj;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StoredValueCodec::encode(const Value& value) {
    json j;
    if (!encodeValue(value, 0, j)) return std::nullopt;
    return j.dump();
}

std::optional<Value> StoredValueCodec::decode(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return decodeValue(j, 0);
}

}  // namespace dvk
