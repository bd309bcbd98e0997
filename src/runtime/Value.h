#pragma once
// The one dynamic value of the program: AMF payloads, server objects, XML
// attribute values, local-store values and callback arguments are all Values.
// Lists and objects are shared by reference, as in the scripting runtime the
// wire protocol comes from; clone() makes a deep copy.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/KeptBlocks.h"
#include "runtime/MemberName.h"

namespace dvk {

class Value;
class Object;
using Array = std::vector<Value>;
using ByteArray = std::vector<std::uint8_t>;

// A point in time as milliseconds since 1970 (UTC).
struct Date {
    double ms = 0;
    bool operator==(const Date&) const = default;
};

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

// Bounds every walker of a Value keeps (the AMF decoder, the text form, the
// request signature, the JSON form), so that lists and objects shared by
// reference cannot make one recurse or expand without limit: the nesting
// depth, and the number of values met when every shared one is counted at
// each place it occurs. Both are far above any real reply.
inline constexpr int kMaxValueDepth = 128;
inline constexpr std::size_t kMaxValueNodes = std::size_t{1} << 22;

class Value {
public:
    enum class Type { Undefined, Null, Bool, Int, Double, String, Array, Object, Bytes, Date };

    Value() = default;
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;
    // Frees nested lists and objects without recursing, however deep.
    ~Value() {
        if (holdsLastTree()) releaseTree();
    }
    Value(Undefined) {}
    Value(Null) : v_(Null{}) {}
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<std::int32_t>(i)) {}
    Value(unsigned u);
    Value(long l);
    Value(long long l);
    Value(unsigned long l);
    Value(unsigned long long l);
    Value(double d) : v_(d) {}
    // Texts are built in place, not built and then moved in.
    Value(const char* s) : v_(std::in_place_type<std::string>, s) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::in_place_type<std::string>, s) {}
    Value(const MemberName& name) : v_(std::in_place_type<std::string>, name.str()) {}
    Value(Array a);
    Value(Object o);
    Value(ByteArray b);
    Value(Date d) : v_(d) {}
    Value(std::shared_ptr<Array> a);
    Value(std::shared_ptr<Object> o);
    Value(std::shared_ptr<ByteArray> b);

    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<std::pair<std::string, Value>> members = {});
    static Value bytes(ByteArray b = {});

    // Makes this a text, reusing the room of a text it holds already.
    void assignString(std::string_view s) {
        if (auto* text = std::get_if<std::string>(&v_))
            text->assign(s);
        else
            v_ = std::string(s);
    }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isDate() const { return type() == Type::Date; }

    // Raw access; the caller has checked the type.
    bool asBool() const { return std::get<bool>(v_); }
    std::int32_t asInt() const { return std::get<std::int32_t>(v_); }
    double asDouble() const { return std::get<double>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    Date asDate() const { return std::get<Date>(v_); }
    Array& asArray() const { return *std::get<std::shared_ptr<Array>>(v_); }
    Object& asObject() const { return *std::get<std::shared_ptr<Object>>(v_); }
    ByteArray& asBytes() const { return *std::get<std::shared_ptr<ByteArray>>(v_); }
    const void* identity() const;  // the shared list/object/bytes, else nullptr

    // Conversions with the scripting runtime's rules.
    bool truthy() const;
    double toNumber() const;
    std::int32_t toInt32() const;
    std::uint32_t toUint32() const;
    // "undefined", "null", "true", numbers, lists joined by ","; throws
    // std::length_error past kMaxValueDepth or kMaxValueNodes.
    std::string toString() const;

    // Object members (a non-object reads as having none).
    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& get(std::string_view key) const { return (*this)[key]; }
    Value& set(std::string_view key, Value v);  // makes this an object when it is not one

    // List items (a non-list reads as empty).
    std::size_t size() const;  // items of a list, members of an object, bytes
    const Value& operator[](std::size_t i) const;
    const Value& operator[](int i) const { return (*this)[static_cast<std::size_t>(i)]; }
    Value& push(Value v);  // makes this a list when it is not one

    Value clone() const;
    // Strict equality (===): lists and objects by identity, numbers by value.
    bool strictEquals(const Value& o) const;
    // Structural equality, for tests and comparisons of decoded data.
    bool deepEquals(const Value& o) const;

    static const Value& undefinedRef();

private:
    // The last holder of a list or object with items (freeing it frees them).
    bool holdsLastTree() const noexcept;
    void releaseTree() noexcept;
    // Moves the nested lists and objects this value alone holds into `out`.
    void takeChildren(std::vector<Value>& out) noexcept;

    std::variant<Undefined, Null, bool, std::int32_t, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>, std::shared_ptr<ByteArray>, Date>
        v_;
};

// Object members in insertion order; the AMF write order and the request
// signature depend on it. Member names are shared (see MemberName).
class Object {
public:
    using Member = std::pair<MemberName, Value>;
    // Member storage of small objects comes from blocks the thread keeps.
    using Members = std::vector<Member, keptblocks::KeptAllocator<Member>>;
    Object() = default;
    Object(std::initializer_list<Member> members);
    Object(const Object& o) : className(o.className), members_(o.members_) { buildIndex(); }
    Object(Object&& o) noexcept
        : className(std::move(o.className)),
          members_(std::move(o.members_)),
          index_(std::move(o.index_)),
          indexMask_(std::exchange(o.indexMask_, 0)) {
        o.members_.clear();
    }
    Object& operator=(const Object& o) {
        if (this != &o) {
            className = o.className;
            members_ = o.members_;
            buildIndex();
        }
        return *this;
    }
    Object& operator=(Object&& o) noexcept {
        if (this != &o) {
            className = std::move(o.className);
            members_ = std::move(o.members_);
            index_ = std::move(o.index_);
            indexMask_ = std::exchange(o.indexMask_, 0);
            o.members_.clear();
        }
        return *this;
    }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    Value& set(std::string_view key, Value v);  // replaces in place, or appends
    Value& put(std::string&& key, Value&& v);   // as set, taking the key's storage
    // Appends a member the caller knows is not there yet (no search).
    Value& append(std::string&& key, Value&& v);
    // The same with the key given as a text.
    Value& appendKey(std::string_view key, Value&& v);
    // The same with a name at hand: decoders look each distinct name up once.
    Value& appendName(const MemberName& name, Value&& v) {
        const bool reallocates = members_.size() == members_.capacity();
        members_.emplace_back(name, std::move(v));
        indexLast(reallocates);
        return members_.back().second;
    }
    void reserve(std::size_t n) { members_.reserve(n); }
    bool erase(std::string_view key);
    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    const Members& members() const { return members_; }
    Members::const_iterator begin() const { return members_.begin(); }
    Members::const_iterator end() const { return members_.end(); }

    // An optional class name, as AMF typed objects carry.
    std::string className;

private:
    friend class Value;  // frees members without recursing
    // Small objects are searched in order; past kIndexFrom members a hash
    // index keeps lookups and decoding of large objects linear overall.
    static constexpr std::size_t kIndexFrom = 16;
    void buildIndex();
    // Indexes the member just appended (all of them when the vector moved).
    void indexLast(bool reallocated) {
        if (members_.size() >= kIndexFrom) indexLarge(reallocated);
    }
    void indexLarge(bool reallocated);
    // Files member `i` in the index (its first key wins).
    void fileInIndex(std::size_t i) noexcept;
    Members members_;
    // Open addressing over member positions, built only for large objects:
    // one block, 0 for an empty slot and i + 1 for member i. Positions stay
    // valid when the members move, so growing the vector keeps it.
    std::unique_ptr<std::uint32_t[]> index_;
    std::uint32_t indexMask_ = 0;  // slots - 1
};

inline bool Value::holdsLastTree() const noexcept {
    if (const auto* a = std::get_if<std::shared_ptr<Array>>(&v_))
        return a->use_count() == 1 && !(*a)->empty();
    if (const auto* o = std::get_if<std::shared_ptr<Object>>(&v_))
        return o->use_count() == 1 && !(*o)->empty();
    return false;
}

// Number to text exactly as the scripting runtime prints numbers: shortest
// round trip, exponent form from 1e21 ("1e+21") and below 1e-6, "NaN",
// "Infinity", "-Infinity", and negative zero as "0".
std::string numberToString(double d);
// Text to number: surrounding blanks ignored, the empty text is 0, "0x" hex,
// "Infinity"; anything else that is not a number is NaN.
double stringToNumber(std::string_view s);
std::int32_t toInt32(double d);
std::uint32_t toUint32(double d);

}  // namespace dvk
