#include "JsonValue.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace dvk::amfjson {

using json = nlohmann::ordered_json;

namespace {

std::string hex(const ByteArray& b) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (auto c : b) {
        s += digits[c >> 4];
        s += digits[c & 0xF];
    }
    return s;
}

ByteArray unhex(const std::string& s) {
    if (s.size() % 2) throw std::invalid_argument("$bytes needs an even number of hex digits");
    ByteArray out;
    for (std::size_t i = 0; i < s.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)));
    return out;
}

// A member name that begins with "$" takes one more, so that no member is
// read back as a tag ("$class" is written "$$class").
std::string escapedName(const std::string& name) {
    return !name.empty() && name[0] == '$' ? "$" + name : name;
}

double specialNumber(const std::string& n, const char* tag) {
    if (n == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (n == "Infinity") return std::numeric_limits<double>::infinity();
    if (n == "-Infinity") return -std::numeric_limits<double>::infinity();
    throw std::invalid_argument(std::string("bad ") + tag + " " + n);
}

json build(const Value& v, std::size_t& budget, int depth) {
    if (depth > kMaxValueDepth) throw std::length_error("the value is nested too deeply for JSON");
    if (budget == 0)
        throw std::length_error("the value expands to too many JSON values (shared references)");
    --budget;
    switch (v.type()) {
        case Value::Type::Undefined:
            return json{{"$undefined", true}};
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return v.asBool();
        case Value::Type::Int:
            return v.asInt();
        case Value::Type::Double: {
            double d = v.asDouble();
            if (std::isnan(d)) return json{{"$number", "NaN"}};
            if (std::isinf(d)) return json{{"$number", d > 0 ? "Infinity" : "-Infinity"}};
            return d;
        }
        case Value::Type::String:
            return v.asString();
        case Value::Type::Date: {
            double ms = v.asDate().ms;
            if (std::isnan(ms)) return json{{"$date", "NaN"}};
            if (std::isinf(ms)) return json{{"$date", ms > 0 ? "Infinity" : "-Infinity"}};
            return json{{"$date", ms}};
        }
        case Value::Type::Bytes:
            return json{{"$bytes", hex(v.asBytes())}};
        case Value::Type::Array: {
            json a = json::array();
            for (const Value& item : v.asArray()) a.push_back(build(item, budget, depth + 1));
            return a;
        }
        case Value::Type::Object: {
            json o = json::object();
            if (!v.asObject().className.empty()) o["$class"] = v.asObject().className;
            for (const auto& [k, m] : v.asObject())
                o[escapedName(k)] = build(m, budget, depth + 1);
            return o;
        }
    }
    return nullptr;
}

}  // namespace

json toJson(const Value& v, std::size_t maxNodes) {
    return build(v, maxNodes, 0);
}

Value fromJson(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return Value(nullptr);
        case json::value_t::boolean:
            return Value(j.get<bool>());
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: {
            double d = j.get<double>();
            if (j.is_number_integer() &&
                j.get<long long>() >= std::numeric_limits<std::int32_t>::min() &&
                j.get<long long>() <= std::numeric_limits<std::int32_t>::max())
                return Value(static_cast<int>(j.get<long long>()));
            return Value(d);
        }
        case json::value_t::number_float:
            return Value(j.get<double>());
        case json::value_t::string:
            return Value(j.get<std::string>());
        case json::value_t::array: {
            Value a = Value::array();
            for (const auto& item : j) a.push(fromJson(item));
            return a;
        }
        case json::value_t::object: {
            if (j.size() == 1) {
                if (j.contains("$undefined")) return Value();
                if (j.contains("$bytes"))
                    return Value::bytes(unhex(j["$bytes"].get<std::string>()));
                if (j.contains("$date")) {
                    const json& ms = j["$date"];
                    if (ms.is_string()) return Value(Date{specialNumber(ms, "$date")});
                    if (!ms.is_number()) throw std::invalid_argument("bad $date");
                    return Value(Date{ms.get<double>()});
                }
                if (j.contains("$number"))
                    return Value(specialNumber(j["$number"].get<std::string>(), "$number"));
            }
            Value o = Value::object();
            for (const auto& [k, item] : j.items()) {
                if (k == "$class") {
                    o.asObject().className = item.get<std::string>();
                    continue;
                }
                // "$$name" is the member "$name"
                o.set(k.size() > 1 && k[0] == '$' && k[1] == '$' ? std::string_view(k).substr(1)
                                                                 : std::string_view(k),
                      fromJson(item));
            }
            return o;
        }
        default:
            throw std::invalid_argument("unsupported JSON value");
    }
}

}  // namespace dvk::amfjson
