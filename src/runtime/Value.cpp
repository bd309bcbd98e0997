/*
 * Builds, frees, converts and compares the dynamic values, and keeps the member table of Object
 * together with the number and text conversions both rest on. Lists, objects and byte arrays live
 * in counted nodes, so a change through one holder shows in all the others, and the last holder to
 * let go hands the node to freeTree(). Conversions branch on the stored type and end in the free
 * functions below: toNumber() reads texts with stringToNumber(), and toString() prints numbers
 * with numberToString(). An Object is a plain vector in insertion order, with a hash index of
 * positions beside it once it is large. The code that appends or erases members has to keep that
 * index in step.
 */
#include "runtime/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace dvk {

namespace {

// Whole numbers become Int when they fit 32 bits and Double otherwise, so 2147483647u is held as
// Int and 2147483648u as Double. Past 2^53 the Double may be rounded.
Value numberValue(long double x) {
    if (x >= std::numeric_limits<std::int32_t>::min() &&
        x <= std::numeric_limits<std::int32_t>::max())
        return Value(static_cast<int>(x));
    return Value(static_cast<double>(x));
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

Value::Value(unsigned u) : Value(numberValue(u)) {}
Value::Value(long l) : Value(numberValue(l)) {}
Value::Value(long long l) : Value(numberValue(l)) {}
Value::Value(unsigned long l) : Value(numberValue(l)) {}
Value::Value(unsigned long long l) : Value(numberValue(l)) {}
Value::Value(Array a) : type_(Type::Array) {
    u_.node = new Held<Array>(std::move(a));
}
Value::Value(Object o) : type_(Type::Object) {
    u_.node = new Held<Object>(std::move(o));
}
Value::Value(ByteArray b) : type_(Type::Bytes) {
    u_.node = new Held<ByteArray>(std::move(b));
}

Value Value::array(std::initializer_list<Value> items) {
    Value v;
    // The node is allocated before `v` changes its type: if that throws, `v` is still Undefined
    // and frees nothing. From then on `v` owns the node, so a throw while the items are copied
    // frees it.
    auto* node = new Held<Array>();
    v.type_ = Type::Array;
    v.u_.node = node;
    node->data.assign(items);
    return v;
}
Value Value::object(std::initializer_list<std::pair<std::string, Value>> members) {
    Value v = emptyObject();
    Object& o = v.asObject();
    o.reserve(members.size());
    // A name given twice keeps its first position and takes the last value.
    for (const auto& [key, value] : members) o.set(key, value);
    return v;
}
Value Value::bytes(ByteArray b) {
    return Value(std::move(b));
}

void Value::wrongType() {
    throw std::bad_variant_access();
}

namespace {

// Nested lists and objects are freed inside their parent down to this many
// levels; deeper ones wait on a list, so that the stack stays shallow
// however deep a tree is.
constexpr int kFreeDepth = 48;

}  // namespace

// The caller has already found that no holder is left. freeNode() recurses for a bounded number of
// levels and creates `deferred` only when a tree goes deeper. With 100 lists nested in one
// another, the first pass frees 48, the next starts at depth 1 and frees 47, and the last frees 5.
void Value::freeTree(Type t, Node* n) noexcept {
    std::vector<Value>* deferred = nullptr;
    freeNode(t, n, 0, deferred);
    if (!deferred) return;
    while (!deferred->empty()) {
        // Moved out before pop_back(), because freeNode() may push onto the same vector and move
        // its items.
        Value next = std::move(deferred->back());
        deferred->pop_back();
        Node* child = next.u_.node;
        const Type type = next.type_;
        // The count is settled by lastHolder() below. Without this mark the destructor of `next`
        // would let go of the node a second time.
        next.type_ = Type::Undefined;
        if (lastHolder(child)) freeNode(type, child, 1, deferred);
    }
    delete deferred;
}

void Value::freeNode(Type t, Node* n, int depth, std::vector<Value>*& deferred) noexcept {
    // lets go of a nested list or object here, before its holder is freed
    auto letGo = [&](Value& child) {
        // Texts and byte arrays cannot nest, so they are left to their own destructors when the
        // holder is deleted.
        if (child.type_ != Type::Array && child.type_ != Type::Object) return;
        if (depth + 1 >= kFreeDepth) {
            // This function is noexcept, so a failed allocation must not leave it. The child still
            // has its node in that case, and the code below can go on with it.
            try {
                if (!deferred) deferred = new std::vector<Value>();
                deferred->push_back(std::move(child));
                return;
            } catch (...) {
                // no room on the list: this one child is freed in place
            }
        }
        Node* node = child.u_.node;
        const Type type = child.type_;
        // The holder's vector destroys this child later; as Undefined it is passed over there and
        // the node is not counted down twice.
        child.type_ = Type::Undefined;
        if (lastHolder(node)) freeNode(type, node, depth + 1, deferred);
    };
    switch (t) {
        case Type::Array: {
            auto* held = static_cast<Held<Array>*>(n);
            for (Value& item : held->data) letGo(item);
            delete held;
            return;
        }
        case Type::Object: {
            auto* held = static_cast<Held<Object>*>(n);
            for (Object::Member& m : held->data.members_) letGo(m.second);
            delete held;
            return;
        }
        // Only byte arrays get here, as release() is called for the three shared kinds alone.
        default:
            delete static_cast<Held<ByteArray>*>(n);
            return;
    }
}

// One value for the whole program, so that a lookup that finds nothing can still return a
// reference that outlives the call.
const Value& Value::undefinedRef() {
    static const Value u;
    return u;
}

// The address of the data inside the shared node: equal for all copies of a value, unchanged when
// the content changes, and different for a clone.
const void* Value::identity() const {
    switch (type()) {
        case Type::Array:
            return &asArray();
        case Type::Object:
            return &asObject();
        case Type::Bytes:
            return &asBytes();
        default:
            return nullptr;
    }
}

bool Value::truthy() const {
    switch (type()) {
        case Type::Undefined:
        case Type::Null:
            return false;
        case Type::Bool:
            return asBool();
        case Type::Int:
            return asInt() != 0;
        case Type::Double: {
            double d = asDouble();
            // The comparison with 0 also catches negative zero.
            return !(d == 0 || std::isnan(d));
        }
        case Type::String:
            return !asString().empty();
        // Lists, objects and byte arrays count as true even when empty, and so does any date.
        default:
            return true;
    }
}

double Value::toNumber() const {
    switch (type()) {
        case Type::Undefined:
            return std::numeric_limits<double>::quiet_NaN();
        case Type::Null:
            return 0;
        case Type::Bool:
            return asBool() ? 1 : 0;
        case Type::Int:
            return asInt();
        case Type::Double:
            return asDouble();
        case Type::String:
            return stringToNumber(asString());
        case Type::Date:
            return asDate().ms;
        // An empty list gives "" and so 0, a list holding 5 gives "5" and so 5, and a list of 1
        // and 2 gives "1,2" and so NaN. The std::length_error of toString() can come out of here
        // too.
        case Type::Array: {
            // As the runtime does: via the list's text.
            return stringToNumber(toString());
        }
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

std::int32_t Value::toInt32() const {
    // The namespace is spelled out because the member of the same name hides the free function.
    return isInt() ? asInt() : dvk::toInt32(toNumber());
}
std::uint32_t Value::toUint32() const {
    return dvk::toUint32(toNumber());
}

namespace {

// The text of a list: items joined by ",", nested lists the same way.
// Shared lists count at every place they occur, within the value bounds.
void appendListText(const Array& list, std::string& out, int depth, std::size_t& budget) {
    // The outermost list is depth 0. A list that contains itself ends here with the exception
    // instead of exhausting the stack.
    if (depth > kMaxValueDepth) throw std::length_error("list nested too deeply to write as text");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (budget == 0) throw std::length_error("list too large to write as text");
        // All nesting levels draw on the same budget, and each item costs one, even an empty one
        // or a nested list.
        --budget;
        if (i) out += ',';
        // Undefined and null add no text but keep their comma: the list 1, null, [2, 3] becomes
        // "1,,2,3".
        const Value& item = list[i];
        if (item.isArray())
            appendListText(item.asArray(), out, depth + 1, budget);
        else if (!item.isNullish())
            out += item.toString();
    }
}

}  // namespace

std::string Value::toString() const {
    switch (type()) {
        case Type::Undefined:
            return "undefined";
        case Type::Null:
            return "null";
        case Type::Bool:
            return asBool() ? "true" : "false";
        case Type::Int:
            return std::to_string(asInt());
        case Type::Double:
            return numberToString(asDouble());
        case Type::String:
            return asString();
        case Type::Array: {
            std::string out;
            // A fresh budget for each outermost call; appendListText() hands it down by reference.
            std::size_t budget = kMaxValueNodes;
            appendListText(asArray(), out, 0, budget);
            return out;
        }
        case Type::Object:
            return "[object Object]";
        case Type::Bytes:
            return std::string(asBytes().begin(), asBytes().end());
        case Type::Date:
            return numberToString(asDate().ms);
    }
    return {};
}

bool Value::has(std::string_view key) const {
    return isObject() && asObject().has(key);
}

const Value& Value::operator[](std::string_view key) const {
    if (!isObject()) return undefinedRef();
    // The result points into the member storage, so it ends when members are added or erased or
    // the object is freed.
    const Value* v = asObject().find(key);
    return v ? *v : undefinedRef();
}

Value& Value::set(std::string_view key, Value v) {
    // A value of another kind loses its content here, while other holders of a former list keep
    // theirs. When this is an object already, the new member shows through every holder.
    if (!isObject()) *this = emptyObject();
    return asObject().set(key, std::move(v));
}

std::size_t Value::size() const {
    switch (type()) {
        case Type::Array:
            return asArray().size();
        case Type::Object:
            return asObject().size();
        case Type::Bytes:
            return asBytes().size();
        default:
            return 0;
    }
}

const Value& Value::operator[](std::size_t i) const {
    if (!isArray() || i >= asArray().size()) return undefinedRef();
    return asArray()[i];
}

Value& Value::push(Value v) {
    if (!isArray()) *this = Value(Array{});
    // `v` is a separate value by now, so pushing an item of this same list works even when the
    // vector moves its storage. The returned reference lasts only until the storage moves again.
    asArray().push_back(std::move(v));
    return asArray().back();
}

// Copies the tree level by level. A list that occurs at two places becomes two separate lists, so
// sharing inside the tree is not carried over.
Value Value::clone() const {
    switch (type()) {
        case Type::Array: {
            Array copy;
            copy.reserve(asArray().size());
            for (const Value& v : asArray()) copy.push_back(v.clone());
            return Value(std::move(copy));
        }
        case Type::Object: {
            Object copy;
            copy.className = asObject().className;
            copy.reserve(asObject().size());
            // the names are distinct already
            for (const auto& [k, v] : asObject()) copy.appendName(k, v.clone());
            return Value(std::move(copy));
        }
        case Type::Bytes:
            // Returning *this, as the default does, would share the bytes instead of copying them.
            return Value(ByteArray(asBytes()));
        default:
            return *this;
    }
}

bool Value::strictEquals(const Value& o) const {
    // Comes before the type check so that Int 1 equals Double 1.0. NaN equals nothing here, not
    // even itself.
    if (isNumber() && o.isNumber()) return toNumber() == o.toNumber();
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::Undefined:
        case Type::Null:
            return true;
        case Type::Bool:
            return asBool() == o.asBool();
        case Type::String:
            return asString() == o.asString();
        case Type::Date:
            return asDate().ms == o.asDate().ms;
        // Lists, objects and byte arrays are left: two with the same content are equal only when
        // they share one node.
        default:
            return identity() == o.identity();
    }
}

bool Value::deepEquals(const Value& o) const {
    if (isNumber() && o.isNumber()) {
        double a = toNumber(), b = o.toNumber();
        // Unlike strictEquals(), this takes two NaNs as equal, so decoded data can be compared
        // with a copy of itself.
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::Array: {
            const Array &a = asArray(), &b = o.asArray();
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!a[i].deepEquals(b[i])) return false;
            return true;
        }
        case Type::Object: {
            const Object &a = asObject(), &b = o.asObject();
            // With equal sizes and distinct names, finding each member of `a` in `b` is enough.
            // The order of members and className are not compared.
            if (a.size() != b.size()) return false;
            for (const auto& [k, v] : a) {
                const Value* w = b.find(k);
                if (!w || !v.deepEquals(*w)) return false;
            }
            return true;
        }
        case Type::Bytes:
            return asBytes() == o.asBytes();
        default:
            return strictEquals(o);
    }
}

Object::Object(std::initializer_list<Member> members) {
    for (const auto& m : members) set(m.first, m.second);
}

namespace {

std::size_t keyHash(std::string_view key) noexcept {
    return std::hash<std::string_view>()(key);
}

}  // namespace

// Builds the index afresh from the positions, or drops it when the object has become small, where
// find() scans in order.
void Object::buildIndex() {
    if (members_.size() < kIndexFrom) {
        index_.reset();
        indexMask_ = 0;
        return;
    }
    // The slot count stays a power of two, so that `& indexMask_` wraps a probe around, and at
    // least twice the member count. 32 members fit 64 slots; 33 need 128.
    std::size_t slots = 64;
    while (slots < members_.size() * 2) slots *= 2;
    index_ = std::make_unique<std::uint32_t[]>(slots);  // zeroed: all empty
    indexMask_ = static_cast<std::uint32_t>(slots - 1);
    for (std::size_t i = 0; i < members_.size(); ++i) fileInIndex(i);
}

void Object::fileInIndex(std::size_t i) noexcept {
    const std::string_view key = members_[i].first;
    // Linear probing: a taken slot sends the search to the next one. It ends because at least half
    // the slots are empty.
    for (std::size_t slot = keyHash(key) & indexMask_;; slot = (slot + 1) & indexMask_) {
        const std::uint32_t at = index_[slot];
        if (at == 0) {
            index_[slot] = static_cast<std::uint32_t>(i + 1);
            return;
        }
        // The name is filed already, and keeping the earlier position gives the same answer as the
        // in-order scan in find().
        if (members_[at - 1].first == key) return;
    }
}

const Value* Object::find(std::string_view key) const {
    if (index_) {
        for (std::size_t slot = keyHash(key) & indexMask_;; slot = (slot + 1) & indexMask_) {
            const std::uint32_t at = index_[slot];
            // An empty slot proves the name absent, since slots are never cleared one by one:
            // erase() rebuilds the whole index.
            if (at == 0) return nullptr;
            if (members_[at - 1].first == key) return &members_[at - 1].second;
        }
    }
    for (const auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

Value* Object::find(std::string_view key) {
    return const_cast<Value*>(static_cast<const Object*>(this)->find(key));
}

Value& Object::set(std::string_view key, Value v) {
    // Replacing in place keeps the member's position, and with it the write order, and leaves the
    // index valid.
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return *existing;
    }
    return appendName(MemberName(key), std::move(v));
}

Value& Object::put(std::string&& key, Value&& v) {
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return *existing;
    }
    return append(std::move(key), std::move(v));
}

Value& Object::append(std::string&& key, Value&& v) {
    return appendName(MemberName(key), std::move(v));
}

Value& Object::appendKey(std::string_view key, Value&& v) {
    return appendName(MemberName(key), std::move(v));
}

// The flag is ignored because the index holds positions, not addresses, and so survives a move of
// the members. The 16th member builds 64 slots, the 17th to 32nd are filed one at a time, and the
// 33rd brings a rebuild with 128.
void Object::indexLarge(bool) {
    // at most half full, so that a probe ends soon
    if (!index_ || members_.size() * 2 > std::size_t{indexMask_} + 1)
        buildIndex();
    else
        fileInIndex(members_.size() - 1);
}

bool Object::erase(std::string_view key) {
    // Scans even when there is an index, as removal shifts the later members down anyway.
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->first == key) {
            members_.erase(it);
            // Every position after the erased one has changed, so the old index would name the
            // wrong members.
            buildIndex();
            return true;
        }
    }
    return false;
}

std::string numberToString(double d) {
    if (std::isnan(d)) return "NaN";
    // Taken before the sign is worked out, so negative zero prints without one.
    if (d == 0) return "0";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    std::string sign = d < 0 ? "-" : "";
    double a = std::fabs(d);

    // Shortest round-trip digits in scientific form: "d.ddde+XX".
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::size_t e = sci.find('e');
    std::string mant = sci.substr(0, e);
    int exp10 = std::atoi(sci.c_str() + e + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    // `k` counts the digits and `n` says how many stand before the point. 123.45 comes as
    // "1.2345e+02", which gives digits "12345", k = 5 and n = 3.
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1;  // position of the decimal point

    std::string out;
    // Whole numbers, padded with zeros: 1e20 has k = 1 and n = 21 and gets 20 zeros, while 1e21
    // has n = 22 and takes the exponent form.
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        // 0.00001 has n = -4, so four zeros go before its digit. 1e-6 has n = -5 and is still
        // written out; 1e-7 has n = -6 and is not.
        out = "0." + std::string(-n, '0') + digits;
    } else {
        // The exponent belongs to a point after the first digit, hence one less than `n`.
        int ex = n - 1;
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += ex < 0 ? "e-" : "e+";
        out += std::to_string(ex < 0 ? -ex : ex);
    }
    return sign + out;
}

double stringToNumber(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    s = s.substr(b, e - b);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (s.empty()) return 0;
    // A lone "0x" fails this length test and becomes NaN in the decimal part, as does a hex number
    // with a sign.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            char c = s[i];
            int dgt;
            if (c >= '0' && c <= '9')
                dgt = c - '0';
            else if (c >= 'a' && c <= 'f')
                dgt = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                dgt = c - 'A' + 10;
            else
                return nan;
            // Summed in a double, so long input loses precision instead of wrapping around: "0x1F"
            // gives 1 * 16 + 15 = 31.
            v = v * 16 + dgt;
        }
        return v;
    }
    bool neg = false;
    std::string_view body = s;
    // The sign is taken off here because std::from_chars accepts no leading plus.
    if (body[0] == '+' || body[0] == '-') {
        neg = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") return neg ? -INFINITY : INFINITY;
    // Only the decimal literal grammar: digits, one point, an optional exponent.
    std::size_t i = 0;
    // The grammar is checked by hand since std::from_chars would also accept "inf" and "nan", and
    // would stop quietly at trailing text.
    bool anyDigit = false;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, anyDigit = true;
    std::size_t point = std::string_view::npos;
    if (i < body.size() && body[i] == '.') {
        point = i++;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, anyDigit = true;
    }
    // "5." and ".5" pass, while ".", "e5" and a lone sign have no digit and fail.
    if (!anyDigit) return nan;
    bool exponent = i < body.size() && (body[i] == 'e' || body[i] == 'E');
    if (exponent) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        std::size_t expStart = i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i;
        // "1e" is NaN; std::from_chars alone would read it as 1.
        if (i == expStart) return nan;
    }
    if (i != body.size()) return nan;
    // Whole numbers that a double holds exactly need no rounding.
    if (body.size() <= 15 && point == std::string_view::npos && !exponent) {
        std::int64_t whole = 0;
        for (char c : body) whole = whole * 10 + (c - '0');
        double v = static_cast<double>(whole);
        // Negating the double rather than the integer lets "-0" become negative zero.
        return neg ? -v : v;
    }
    // A decimal fraction of at most 15 digits is its digits over a power of
    // ten, both exact in a double, and one division rounds correctly.
    if (point != std::string_view::npos && body.size() <= 16 && !exponent) {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::int64_t digits = 0;
        for (char c : body)
            if (c != '.') digits = digits * 10 + (c - '0');
        // The index is the number of digits after the point. "3.25" has size 4 and its point at 1,
        // so 325 is divided by kTens[2]. With the point first and 15 digits it reaches the last
        // entry.
        double v = static_cast<double>(digits) / kTens[body.size() - 1 - point];
        return neg ? -v : v;
    }
    // Correctly rounded, as strtod is, but without a copy or the locale.
    double v = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    // std::from_chars leaves `v` untouched here, so strtod supplies the limit value: "1e400"
    // becomes infinity and "1e-400" becomes 0. It needs a terminated text, hence the copy.
    if (ec == std::errc::result_out_of_range) {
        std::string text(body);
        v = std::strtod(text.c_str(), nullptr);
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return nan;
    }
    return neg ? -v : v;
}

std::int32_t toInt32(double d) {
    // The upper half of the unsigned range turns negative: 4294967295 becomes -1.
    return static_cast<std::int32_t>(toUint32(d));
}

std::uint32_t toUint32(double d) {
    if (std::isnan(d) || std::isinf(d)) return 0;
    double t = std::trunc(d);
    // Reduced modulo 2^32 first, because casting a double outside the target's range is undefined.
    // 4294967301 becomes 5.
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its input, so -1 stays -1 and is lifted to 4294967295.
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

}  // namespace dvk
