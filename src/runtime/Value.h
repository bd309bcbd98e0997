#pragma once
// The one dynamic value of the program: AMF payloads, server objects, XML
// attribute values, local-store values and callback arguments are all Values.
// Lists and objects are shared by reference, as in the scripting runtime the
// wire protocol comes from; clone() makes a deep copy.

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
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

    // All of it written, so that no reader of a value's words (nor the
    // compiler) ever meets unwritten ones.
    Value() noexcept : type_(Type::Undefined) {
        for (std::uint64_t& w : u_.words) w = 0;
    }
    Value(const Value& o) { copyFrom(o); }
    Value(Value&& o) noexcept { moveFrom(o); }
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    // Frees nested lists and objects without deep recursion, however deep.
    ~Value() {
        if (ownsSomething(type_)) destroy();
    }
    Value(Undefined) noexcept : Value() {}
    Value(Null) noexcept : Value() { type_ = Type::Null; }
    Value(std::nullptr_t) noexcept : Value() { type_ = Type::Null; }
    Value(bool b) noexcept : type_(Type::Bool) { u_.bits = bitsOf(b); }
    Value(int i) noexcept : type_(Type::Int) { u_.bits = bitsOf(static_cast<std::int32_t>(i)); }
    Value(unsigned u);
    Value(long l);
    Value(long long l);
    Value(unsigned long l);
    Value(unsigned long long l);
    Value(double d) noexcept : type_(Type::Double) { u_.number = d; }
    // Texts are built in place, not built and then moved in.
    Value(const char* s) : type_(Type::String) { new (&u_.text) std::string(s); }
    Value(std::string s) noexcept : type_(Type::String) {
        new (&u_.text) std::string(std::move(s));
    }
    Value(std::string_view s) : type_(Type::String) { new (&u_.text) std::string(s); }
    Value(const MemberName& name) : type_(Type::String) { new (&u_.text) std::string(name.str()); }
    Value(Array a);
    Value(Object o);
    Value(ByteArray b);
    Value(Date d) noexcept : type_(Type::Date) { u_.date = d; }

    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<std::pair<std::string, Value>> members = {});
    static Value bytes(ByteArray b = {});
    // An empty object, built in its block directly.
    [[gnu::visibility("hidden")]] static Value emptyObject();

    // Makes this a text, reusing the room of a text it holds already.
    void assignString(std::string_view s) {
        if (type_ == Type::String) {
            u_.text.assign(s);
            return;
        }
        // the text is built in place; `s` may lie inside what this held
        Value old(std::move(*this));
        new (&u_.text) std::string(s);
        type_ = Type::String;
    }

    Type type() const noexcept { return type_; }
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

    // Raw access; the caller has checked the type (a wrong one throws
    // std::bad_variant_access).
    bool asBool() const {
        expect(Type::Bool);
        return u_.boolean;
    }
    std::int32_t asInt() const {
        expect(Type::Int);
        return u_.integer;
    }
    double asDouble() const {
        expect(Type::Double);
        return u_.number;
    }
    const std::string& asString() const {
        expect(Type::String);
        return u_.text;
    }
    Date asDate() const {
        expect(Type::Date);
        return u_.date;
    }
    Array& asArray() const;
    Object& asObject() const;
    ByteArray& asBytes() const;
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

    // The shared list, object or byte array of a value, named without holding
    // it. A decoder keeps one for each value the input may refer to again,
    // while the tree it builds holds them, and shares one with share().
    class Handle {
    public:
        Handle() = default;
        bool empty() const noexcept { return node_ == nullptr; }

    private:
        friend class Value;
        Type type_ = Type::Undefined;
        void* node_ = nullptr;
    };
    // Empty for a value that shares nothing.
    Handle handle() const noexcept;
    // One more holder of what `h` names (which something still holds).
    static Value share(Handle h) noexcept;

private:
    // A shared list, object or byte array and the count of its holders.
    struct Node {
        std::atomic<std::size_t> holders{1};
    };
    template <class T>
    struct Held;

    static constexpr bool ownsSomething(Type t) noexcept {
        // texts, lists, objects and byte arrays
        return static_cast<unsigned>(t) - static_cast<unsigned>(Type::String) <= 3u;
    }
    static constexpr bool isShared(Type t) noexcept {
        return static_cast<unsigned>(t) - static_cast<unsigned>(Type::Array) <= 2u;
    }
    void expect(Type t) const {
        if (type_ != t) [[unlikely]]
            wrongType();
    }
    [[noreturn, gnu::cold]] static void wrongType();

    [[gnu::always_inline]] void copyFrom(const Value& o) {
        type_ = o.type_;
        if (type_ == Type::String) {
            new (&u_.text) std::string(o.u_.text);
            return;
        }
        u_.bits = o.u_.bits;
        if (isShared(type_)) u_.node->holders.fetch_add(1, std::memory_order_relaxed);
    }
    [[gnu::always_inline]] void moveFrom(Value& o) noexcept {
        type_ = o.type_;
        if (type_ == Type::String) {
            new (&u_.text) std::string(std::move(o.u_.text));
            o.u_.text.~basic_string();
        } else {
            u_.bits = o.u_.bits;
        }
        o.type_ = Type::Undefined;
    }
    // Each library keeps its own copy: called directly, not through the loader's table.
    [[gnu::visibility("hidden")]] void destroy() noexcept {
        if (type_ == Type::String)
            u_.text.~basic_string();
        else
            release(type_, u_.node);
    }
    // Whether the holder letting go of `n` was its last one.
    static bool lastHolder(Node* n) noexcept {
        // alone it cannot gain a holder meanwhile, as only a holder can add one
        return n->holders.load(std::memory_order_acquire) == 1 ||
               n->holders.fetch_sub(1, std::memory_order_acq_rel) == 1;
    }
    static void release(Type t, Node* n) noexcept {
        if (lastHolder(n)) freeTree(t, n);
    }
    // Frees a node whose last holder went, and the nodes only it held.
    static void freeTree(Type t, Node* n) noexcept;
    static void freeNode(Type t, Node* n, int depth, std::vector<Value>*& deferred) noexcept;

    // The whole word of a small kind, written at once: a copy or move reads
    // the word back, and a load that spans two stores waits for both.
    template <class T>
    static std::uint64_t bitsOf(T v) noexcept {
        struct Word {
            T v;
            char rest[sizeof(std::uint64_t) - sizeof(T)];
        };
        return std::bit_cast<std::uint64_t>(Word{v, {}});
    }

    using Words = std::uint64_t[sizeof(std::string) / sizeof(std::uint64_t)];
    union Storage {
        Storage() noexcept {}
        ~Storage() {}
        // What is copied and moved of the kinds that hold no text, read and
        // written beside their own members (union punning, as GCC and Clang
        // define it).
        std::uint64_t bits;
        Words words;
        bool boolean;
        std::int32_t integer;
        double number;
        Date date;
        Node* node;
        std::string text;
    } u_;
    Type type_;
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
    // The same with a text value, built in its place.
    Value& appendText(const MemberName& name, std::string_view text) {
        const bool reallocates = members_.size() == members_.capacity();
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(name),
                              std::forward_as_tuple(text));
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

template <class T>
struct Value::Held : Value::Node {
    Held() = default;
    explicit Held(T&& v) : data(std::move(v)) {}
    // The blocks come from those the thread keeps (see KeptBlocks).
    static void* operator new(std::size_t) {
        return keptblocks::BlockAllocator<Held>().allocate(1);
    }
    static void operator delete(void* p) noexcept {
        keptblocks::BlockAllocator<Held>().deallocate(static_cast<Held*>(p), 1);
    }
    T data;
};

inline Array& Value::asArray() const {
    expect(Type::Array);
    return static_cast<Held<Array>*>(u_.node)->data;
}
inline Object& Value::asObject() const {
    expect(Type::Object);
    return static_cast<Held<Object>*>(u_.node)->data;
}
inline ByteArray& Value::asBytes() const {
    expect(Type::Bytes);
    return static_cast<Held<ByteArray>*>(u_.node)->data;
}

inline Value Value::emptyObject() {
    Value v;
    v.u_.node = new Held<Object>();
    v.type_ = Type::Object;
    return v;
}

inline Value& Value::operator=(const Value& o) {
    // the old content goes last: `o` may live inside it
    const Type oldType = type_;
    if (oldType == Type::String) {
        if (o.type_ == Type::String) {
            u_.text = o.u_.text;
            return *this;
        }
        u_.text.~basic_string();
        copyFrom(o);
        return *this;
    }
    Node* const old = u_.node;
    copyFrom(o);
    if (isShared(oldType)) release(oldType, old);
    return *this;
}

inline Value& Value::operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    const Type oldType = type_;
    if (oldType == Type::String) {
        u_.text.~basic_string();
        moveFrom(o);
        return *this;
    }
    Node* const old = u_.node;
    moveFrom(o);
    if (isShared(oldType)) release(oldType, old);
    return *this;
}

inline Value::Handle Value::handle() const noexcept {
    Handle h;
    if (isShared(type_)) {
        h.type_ = type_;
        h.node_ = u_.node;
    }
    return h;
}

inline Value Value::share(Handle h) noexcept {
    Value v;
    if (h.node_) {
        v.type_ = h.type_;
        v.u_.node = static_cast<Node*>(h.node_);
        v.u_.node->holders.fetch_add(1, std::memory_order_relaxed);
    }
    return v;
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
