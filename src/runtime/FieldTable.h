#pragma once
// Filling records by field name. Each record class has one static
// FieldTable<T> from field name to member (or setter); tables of base classes
// compose into those of derived classes, and aliases are extra names for the
// same member. Two regimes convert the incoming value:
//  - Xml: the value is attribute text. int: trimmed, cut toward zero, junk or
//    empty 0; real: empty 0, junk NaN; bool: any non-empty text is true; list
//    fields refuse text.
//  - Server: the value is a decoded server object member, converted as the
//    scripting runtime coerces on assignment (int wraps to 32 bits, NaN is 0;
//    a number written to text becomes its decimal text; lists go unchanged).
// An unknown name, or a value that cannot be converted, is skipped with a log
// line and never stops the fill.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/Log.h"
#include "runtime/Value.h"

namespace dvk {

enum class FillSource { Xml, Server };

namespace fieldconv {

// Each returns false when the value cannot be converted (the field is left).
bool toInt(const Value& v, FillSource src, std::int32_t& out);
bool toUint(const Value& v, FillSource src, std::uint32_t& out);
bool toInt64(const Value& v, FillSource src, std::int64_t& out);
bool toReal(const Value& v, FillSource src, double& out);
bool toBool(const Value& v, FillSource src, bool& out);
bool toText(const Value& v, FillSource src, std::string& out);
bool toList(const Value& v, FillSource src, Value& out);    // a list Value
bool toObject(const Value& v, FillSource src, Value& out);  // an object Value

}  // namespace fieldconv

// Marks a Value member that must hold a list (text is refused).
struct ValueList {
    Value value = Value::array();
};

template <class T>
class FieldTable {
public:
    using Setter = std::function<bool(T&, const Value&, FillSource)>;

    FieldTable() = default;

    // A plain member; the conversion follows the member's type.
    template <class M>
    FieldTable& field(const std::string& name, M T::*member) {
        setters_[name] = [member](T& t, const Value& v, FillSource src) {
            return convert(v, src, t.*member);
        };
        return *this;
    }

    // A setter of one's own: receives the raw value and the regime.
    FieldTable& custom(const std::string& name, Setter setter) {
        setters_[name] = std::move(setter);
        return *this;
    }

    // A member that is converted, then handed to a setter (derives fields).
    template <class M>
    FieldTable& setter(const std::string& name, std::function<void(T&, M)> set) {
        setters_[name] = [set = std::move(set)](T& t, const Value& v, FillSource src) {
            M m{};
            if (!convert(v, src, m)) return false;
            set(t, std::move(m));
            return true;
        };
        return *this;
    }

    FieldTable& alias(const std::string& aliasName, const std::string& existing) {
        auto it = setters_.find(existing);
        if (it != setters_.end()) setters_[aliasName] = it->second;
        return *this;
    }

    // Every field of a base class's table; entries added later override.
    template <class B>
    FieldTable& inherit(const FieldTable<B>& base) {
        static_assert(std::is_base_of_v<B, T>, "inherit from a base class table");
        for (const auto& entry : base.setters()) {
            auto set = entry.second;
            setters_[entry.first] = [set](T& t, const Value& v, FillSource src) {
                return set(static_cast<B&>(t), v, src);
            };
        }
        return *this;
    }

    bool has(std::string_view name) const { return setters_.find(name) != setters_.end(); }

    // The setter of a field, or nullptr; stays valid as long as the table.
    const Setter* find(std::string_view name) const {
        auto it = setters_.find(name);
        return it == setters_.end() ? nullptr : &it->second;
    }

    // Writes one field; false when the name is unknown or the value refused.
    bool apply(T& target, std::string_view name, const Value& value, FillSource src) const {
        const Setter* set = find(name);
        return set && (*set)(target, value, src);
    }

    // Fills from every member of an object, in its order. For Xml the
    // members are the attributes (text values).
    void fill(T& target, const Value& members, FillSource src, std::string_view className) const {
        if (!members.isObject()) return;
        for (const auto& [name, value] : members.asObject()) {
            if (!apply(target, name, value, src)) logSkipped(name, src, className);
        }
    }

    static void logSkipped(std::string_view name, FillSource src, std::string_view className) {
        std::string line =
            src == FillSource::Xml ? "Failed to apply property = " : "Failed to find property = ";
        line.append(name).append(" on ").append(className);
        log::debug(line);
    }

    // Names looked up as views, without making a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using SetterMap = std::unordered_map<std::string, Setter, NameHash, std::equal_to<>>;

    const SetterMap& setters() const { return setters_; }

private:
    static bool convert(const Value& v, FillSource s, std::int32_t& m) {
        return fieldconv::toInt(v, s, m);
    }
    static bool convert(const Value& v, FillSource s, std::uint32_t& m) {
        return fieldconv::toUint(v, s, m);
    }
    static bool convert(const Value& v, FillSource s, std::int64_t& m) {
        return fieldconv::toInt64(v, s, m);
    }
    static bool convert(const Value& v, FillSource s, double& m) {
        return fieldconv::toReal(v, s, m);
    }
    static bool convert(const Value& v, FillSource s, bool& m) {
        return fieldconv::toBool(v, s, m);
    }
    static bool convert(const Value& v, FillSource s, std::string& m) {
        return fieldconv::toText(v, s, m);
    }
    static bool convert(const Value& v, FillSource s, ValueList& m) {
        return fieldconv::toList(v, s, m.value);
    }
    static bool convert(const Value& v, FillSource, Value& m) {
        m = v;  // untyped: unchanged
        return true;
    }

    SetterMap setters_;
};

// Fills `target` through its class's table: `T::fields()` returns the table
// and `T::kClassName` names the class in log lines.
template <class T>
void applyProperties(T& target, const Value& object) {
    T::fields().fill(target, object, FillSource::Server, T::kClassName);
}

template <class T>
void applyPropertiesFromAttributes(T& target, const Value& attributes) {
    T::fields().fill(target, attributes, FillSource::Xml, T::kClassName);
}

}  // namespace dvk
