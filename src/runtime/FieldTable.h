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
// line and never stops the fill. Fields of a plain type also have a text
// setter that converts attribute text directly, by the Xml rules above,
// without making a Value of it.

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

// Attribute text by the Xml rules, as the functions above convert a text Value.
bool textToInt(std::string_view s, std::int32_t& out);
bool textToUint(std::string_view s, std::uint32_t& out);
bool textToInt64(std::string_view s, std::int64_t& out);
bool textToReal(std::string_view s, double& out);
bool textToBool(std::string_view s, bool& out);
// Inline: the fill of a database calls it for most of its members, and a
// call would cost as much as the short copy it makes.
inline bool textToText(std::string_view s, std::string& out) {
    out.assign(s);
    return true;
}

// Text that is only a '-' and at most 9 decimal digits (most database
// numbers): its magnitude and sign, without the general number grammar.
inline bool shortWhole(std::string_view s, std::int32_t& magnitude, bool& negative) {
    negative = !s.empty() && s[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (s.size() == i || s.size() - i > 9) return false;
    std::int32_t v = 0;
    for (; i < s.size(); ++i) {
        auto digit = static_cast<unsigned>(s[i] - '0');
        if (digit > 9) return false;
        v = v * 10 + static_cast<std::int32_t>(digit);
    }
    magnitude = v;
    return true;
}

// The number of attribute text (0 for blank text, NaN for junk); logs
// "Bad number = <text> for property = <name> on <class>" for junk.
double checkedNumber(const char* name, std::string_view text, const char* className);

// Attribute text into a checked number member; plain short whole numbers
// skip the grammar. The names are only read for a log line.
template <class M>
void textToChecked(const char* name, std::string_view text, const char* className, M& m) {
    std::int32_t whole;
    bool negative;
    if (shortWhole(text, whole, negative)) {
        if constexpr (std::is_same_v<M, double>)
            m = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        else
            m = negative ? -whole : whole;
        return;
    }
    double d = checkedNumber(name, text, className);
    if constexpr (std::is_same_v<M, double>)
        m = d;
    else
        m = std::isnan(d) ? 0 : dvk::toInt32(d);
}

// How a field converts attribute text: into a plain or a checked member,
// or through code of its own (Untyped, Refused, Own).
enum class TextKind : std::uint8_t {
    Int,
    Uint,
    Int64,
    Real,
    Bool,
    Text,
    Untyped,
    Refused,
    CheckedInt,
    CheckedReal,
    Own
};

// Whether fields of the kind write a member at a fixed place in the record.
constexpr bool placedKind(TextKind kind) {
    return kind != TextKind::Untyped && kind != TextKind::Refused && kind != TextKind::Own;
}

}  // namespace fieldconv

// Marks a Value member that must hold a list (text is refused).
struct ValueList {
    Value value = Value::array();
};

template <class T>
class FieldTable {
public:
    using Setter = std::function<bool(T&, const Value&, FillSource)>;
    // Writes attribute text (Xml rules); false when the text is refused.
    using TextSetter = std::function<bool(T&, std::string_view)>;
    // A setter of one's own together with its text form.
    struct Setters {
        Setter value;
        TextSetter text;
    };
    // A number member whose junk text is logged with the field's and the
    // class's names (Xml rules otherwise).
    template <class M>
    struct Checked {
        const char* name;
        M T::*member;
        const char* className;
    };

    // The text form of a field. Plain and checked members are written
    // directly (loading a database calls this for every attribute); only
    // setters of one's own go through a function object.
    class TextField {
    public:
        bool operator()(T& t, std::string_view s) const {
            switch (kind_) {
                case Kind::Int:
                    return fieldconv::textToInt(s, t.*int_);
                case Kind::Uint:
                    return fieldconv::textToUint(s, t.*uint_);
                case Kind::Int64:
                    return fieldconv::textToInt64(s, t.*int64_);
                case Kind::Real:
                    return fieldconv::textToReal(s, t.*real_);
                case Kind::Bool:
                    return fieldconv::textToBool(s, t.*bool_);
                case Kind::Text:
                    return fieldconv::textToText(s, t.*text_);
                case Kind::Untyped:
                    t.*value_ = Value(s);
                    return true;
                case Kind::Refused:
                    return false;
                case Kind::CheckedInt:
                    fieldconv::textToChecked(name_, s, className_, t.*int_);
                    return true;
                case Kind::CheckedReal:
                    fieldconv::textToChecked(name_, s, className_, t.*real_);
                    return true;
                case Kind::Own:
                    return own_(t, s);
            }
            return false;
        }

        // How the field converts text and, for a placed kind, where its
        // member lies in `t` (its byte offset), so that a fill of many rows
        // can write members by place.
        fieldconv::TextKind place(const T& t, std::size_t& offset) const {
            auto address = [&t](auto member) -> const void* {
                return member ? &(t.*member) : nullptr;
            };
            // A field holds at most one member.
            for (const void* member : {address(int_), address(uint_), address(int64_),
                                       address(real_), address(bool_), address(text_)})
                if (member)
                    offset = static_cast<std::size_t>(static_cast<const char*>(member) -
                                                      reinterpret_cast<const char*>(&t));
            return kind_;
        }
        // The names a checked number's log line gives.
        const char* checkedName() const { return name_; }
        const char* checkedClassName() const { return className_; }

    private:
        friend class FieldTable;
        template <class>
        friend class FieldTable;
        using Kind = fieldconv::TextKind;
        Kind kind_ = Kind::Refused;
        std::int32_t T::*int_ = nullptr;
        std::uint32_t T::*uint_ = nullptr;
        std::int64_t T::*int64_ = nullptr;
        double T::*real_ = nullptr;
        bool T::*bool_ = nullptr;
        std::string T::*text_ = nullptr;
        Value T::*value_ = nullptr;
        const char* name_ = nullptr;
        const char* className_ = nullptr;
        TextSetter own_;

        // The text form of a plain member, by its type; lists refuse text.
        template <class M>
        static TextField of(M T::*m) {
            TextField f;
            if constexpr (std::is_same_v<M, std::int32_t>)
                f.hold(Kind::Int, &TextField::int_, m);
            else if constexpr (std::is_same_v<M, std::uint32_t>)
                f.hold(Kind::Uint, &TextField::uint_, m);
            else if constexpr (std::is_same_v<M, std::int64_t>)
                f.hold(Kind::Int64, &TextField::int64_, m);
            else if constexpr (std::is_same_v<M, double>)
                f.hold(Kind::Real, &TextField::real_, m);
            else if constexpr (std::is_same_v<M, bool>)
                f.hold(Kind::Bool, &TextField::bool_, m);
            else if constexpr (std::is_same_v<M, std::string>)
                f.hold(Kind::Text, &TextField::text_, m);
            else if constexpr (std::is_same_v<M, Value>)
                f.hold(Kind::Untyped, &TextField::value_, m);
            else
                static_assert(std::is_same_v<M, ValueList>, "a field of a type tables fill");
            return f;
        }
        template <class Slot, class M>
        void hold(Kind kind, Slot TextField::*slot, M member) {
            kind_ = kind;
            this->*slot = member;
        }
        static TextField own(TextSetter set) {
            TextField f;
            f.kind_ = Kind::Own;
            f.own_ = std::move(set);
            return f;
        }

        // The same field of a base class, on the derived class.
        template <class B>
        static TextField from(const typename FieldTable<B>::TextField& b) {
            TextField f;
            f.kind_ = b.kind_;
            f.int_ = b.int_;
            f.uint_ = b.uint_;
            f.int64_ = b.int64_;
            f.real_ = b.real_;
            f.bool_ = b.bool_;
            f.text_ = b.text_;
            f.value_ = b.value_;
            f.name_ = b.name_;
            f.className_ = b.className_;
            if (b.kind_ == Kind::Own)
                f.own_ = [set = b.own_](T& t, std::string_view s) {
                    return set(static_cast<B&>(t), s);
                };
            return f;
        }
    };

    FieldTable() = default;

    // A plain member; the conversion follows the member's type.
    template <class M>
    FieldTable& field(const std::string& name, M T::*member) {
        setters_[name] = [member](T& t, const Value& v, FillSource src) {
            return convert(v, src, t.*member);
        };
        textSetters_[name] = TextField::of(member);
        return *this;
    }

    // A checked number member (see Checked).
    template <class M>
    FieldTable& custom(const std::string& name, Checked<M> checked) {
        static_assert(std::is_same_v<M, std::int32_t> || std::is_same_v<M, double>,
                      "checked numbers are int or real");
        setters_[name] = [checked](T& t, const Value& v, FillSource src) {
            if (src == FillSource::Xml && v.isString()) {
                fieldconv::textToChecked(checked.name, v.asString(), checked.className,
                                         t.*checked.member);
                return true;
            }
            return convert(v, src, t.*checked.member);
        };
        TextField f = TextField::of(checked.member);
        f.kind_ =
            std::is_same_v<M, double> ? TextField::Kind::CheckedReal : TextField::Kind::CheckedInt;
        f.name_ = checked.name;
        f.className_ = checked.className;
        textSetters_[name] = std::move(f);
        return *this;
    }

    // A setter of one's own: receives the raw value and the regime.
    FieldTable& custom(const std::string& name, Setter setter) {
        setters_[name] = std::move(setter);
        textSetters_.erase(name);  // text goes through the setter above
        return *this;
    }
    FieldTable& custom(const std::string& name, Setters setters) {
        setters_[name] = std::move(setters.value);
        textSetters_[name] = TextField::own(std::move(setters.text));
        return *this;
    }

    // A member that is converted, then handed to a setter (derives fields).
    template <class M>
    FieldTable& setter(const std::string& name, std::function<void(T&, M)> set) {
        setters_[name] = [set](T& t, const Value& v, FillSource src) {
            M m{};
            if (!convert(v, src, m)) return false;
            set(t, std::move(m));
            return true;
        };
        textSetters_[name] = TextField::own([set = std::move(set)](T& t, std::string_view s) {
            M m{};
            if (!convertText(s, m)) return false;
            set(t, std::move(m));
            return true;
        });
        return *this;
    }

    FieldTable& alias(const std::string& aliasName, const std::string& existing) {
        auto it = setters_.find(existing);
        if (it == setters_.end()) return *this;
        setters_[aliasName] = it->second;
        auto text = textSetters_.find(existing);
        if (text != textSetters_.end())
            textSetters_[aliasName] = text->second;
        else
            textSetters_.erase(aliasName);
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
            textSetters_.erase(entry.first);
        }
        for (const auto& entry : base.textSetters())
            textSetters_[entry.first] = TextField::template from<B>(entry.second);
        return *this;
    }

    bool has(std::string_view name) const { return setters_.find(name) != setters_.end(); }

    // The setter of a field, or nullptr; stays valid as long as the table.
    const Setter* find(std::string_view name) const {
        auto it = setters_.find(name);
        return it == setters_.end() ? nullptr : &it->second;
    }
    // The text setter of a field, or nullptr (then text goes through find()).
    const TextField* findText(std::string_view name) const {
        auto it = textSetters_.find(name);
        return it == textSetters_.end() ? nullptr : &it->second;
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
    using TextSetterMap = std::unordered_map<std::string, TextField, NameHash, std::equal_to<>>;

    const SetterMap& setters() const { return setters_; }
    const TextSetterMap& textSetters() const { return textSetters_; }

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

    static bool convertText(std::string_view s, std::int32_t& m) {
        return fieldconv::textToInt(s, m);
    }
    static bool convertText(std::string_view s, std::uint32_t& m) {
        return fieldconv::textToUint(s, m);
    }
    static bool convertText(std::string_view s, std::int64_t& m) {
        return fieldconv::textToInt64(s, m);
    }
    static bool convertText(std::string_view s, double& m) { return fieldconv::textToReal(s, m); }
    static bool convertText(std::string_view s, bool& m) { return fieldconv::textToBool(s, m); }
    static bool convertText(std::string_view s, std::string& m) {
        return fieldconv::textToText(s, m);
    }
    static bool convertText(std::string_view, ValueList&) { return false; }  // lists refuse text
    static bool convertText(std::string_view s, Value& m) {
        m = Value(s);  // untyped: the text itself
        return true;
    }

    SetterMap setters_;
    TextSetterMap textSetters_;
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
