/*
 * Decodes one AMF 3 value by its marker, recursing for what lists and objects hold. Texts, traits
 * and objects start with a number whose low bits tell content that follows from an index into
 * strings_, traits_ or objects_. Entries must be added in the order of the input, even where the
 * content is dropped, or later indices point at the wrong one. Objects of a shape seen before take
 * a shorter path, which rests on the keys and sizes remembered in Traits.
 */
#include "runtime/amf/Amf3Reader.h"

#include <algorithm>

#include "runtime/amf/Amf3.h"

namespace dvk::amf {

using namespace dvk::amf3;

namespace {

// Up to 16 names are compared pair by pair without allocating; longer lists are sorted as views,
// which puts equal names side by side.
bool distinct(const std::vector<MemberName>& names) {
    if (names.size() <= 16) {
        for (std::size_t i = 1; i < names.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (names[i] == names[j]) return false;
        return true;
    }
    std::vector<std::string_view> sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

}  // namespace

// Takes the first byte of a number that goes on, as at least one more byte is read. The second and
// third bytes give 7 bits each, the fourth all 8: 81 00 is 128, and FF FF FF FF is 0x1FFFFFFF, the
// 29-bit maximum.
std::uint32_t Amf3Reader::readU29Tail(std::uint8_t first) {
    std::uint32_t v = first & 0x7F;
    for (int i = 1; i < 3; ++i) {
        std::uint8_t b = in_.u8();
        v = v << 7 | (b & 0x7F);
        if (!(b & 0x80)) return v;
    }
    return v << 8 | in_.u8();
}

std::string_view Amf3Reader::readInlineString(std::uint32_t size, std::size_t at) {
    std::string_view s = in_.bytes(size, "string");
    spendText(s.size(), at);
    // The empty text gets no index. strings_ and stringNames_ grow together, so that one index
    // fits both.
    if (!s.empty()) {
        strings_.push_back(s);
        stringNames_.emplace_back();
    }
    return s;
}

std::uint32_t Amf3Reader::readName() {
    const std::size_t at = in_.position();
    const std::uint32_t ref = readU29();
    // Inline text of length 0 adds nothing to strings_, so without this return size() - 1 would
    // name an unrelated entry, or wrap on an empty table.
    if (ref == 1) return kNoName;  // the empty text ends the members
    if (ref & 1) {
        readInlineString(ref >> 1, at);
        return static_cast<std::uint32_t>(strings_.size() - 1);
    }
    // A ref of 7 was three bytes of inline text; 4 refers to entry 2. The text is charged again,
    // as a short reference can repeat a long name.
    const std::uint32_t index = ref >> 1;
    if (index >= strings_.size()) badStringRef(at);
    spendText(strings_[index].size(), at);
    return index;
}

void Amf3Reader::badStringRef(std::size_t at) {
    throw AmfError("string reference out of range", at);
}

Value Amf3Reader::objectRef(std::uint32_t index, int depth, std::size_t at) {
    // lists, objects and byte arrays are shared, but counted as the copies
    // that walkers make of them
    return objects_.resolve(index, depth, at);
}

Value Amf3Reader::readValue(int depth) {
    objects_.enter(depth);
    std::size_t at = in_.position();
    std::uint8_t marker = in_.u8();
    switch (marker) {
        case kUndefined:
            return Value();
        case kNull:
            return Value(nullptr);
        case kFalse:
            return Value(false);
        case kTrue:
            return Value(true);
        case kInteger: {
            // 0x1FFFFFFF has the sign bit 0x10000000 set and becomes 0xFFFFFFFF, which is -1;
            // 0x0FFFFFFF stays 268435455.
            std::uint32_t u = readU29();
            // sign-extend from 29 bits
            std::int32_t i = (u & 0x10000000) ? static_cast<std::int32_t>(u | 0xE0000000u)
                                              : static_cast<std::int32_t>(u);
            return Value(i);
        }
        case kDouble:
            return Value(in_.f64());
        case kString:
            return Value(readStringView());
        case kXmlDoc:
        case kXml:
            return readXml(depth);
        case kDate:
            return readDate(depth);
        case kArray:
            return readArray(depth);
        case kObject:
            return readObject(depth);
        case kByteArray:
            return readBytes(depth);
        case kVectorInt:
        case kVectorUint:
        case kVectorDouble:
        case kVectorObject:
            return readVector(marker, depth);
        case kDictionary:
            return readDictionary(depth);
        default:
            throw AmfError("unknown AMF3 marker " + std::to_string(marker), at);
    }
}

// A shortcut that builds texts in place in the list. It has to keep in step with readValue: the
// same enter call, one marker byte, then the text.
void Amf3Reader::readItem(Array& items, int depth) {
    if (in_.nextIs(kString)) {
        objects_.enter(depth);
        in_.skip1();
        items.emplace_back(readStringView());
        return;
    }
    items.push_back(readValue(depth));
}

Value Amf3Reader::readXml(int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1, depth, at);
    std::string_view text = in_.bytes(ref >> 1, "xml");
    spendText(text.size(), at);
    // XML becomes a plain text, yet takes its index in objects_ and not in strings_.
    Value v(text);
    objects_.leaf(v, text.size());
    return v;
}

Value Amf3Reader::readDate(int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1, depth, at);
    Value v(Date{in_.f64()});
    objects_.leaf(v, 0);
    return v;
}

Value Amf3Reader::readBytes(int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1, depth, at);
    std::string_view raw = in_.bytes(ref >> 1, "byte array");
    spendText(raw.size(), at);
    Value v = Value::bytes(ByteArray(raw.begin(), raw.end()));
    objects_.leaf(v, raw.size());
    return v;
}

Value Amf3Reader::readArray(int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1, depth, at);
    std::uint32_t dense = ref >> 1;
    // each item takes at least one byte
    in_.need(dense, "array items");
    // An empty key straight away means a pure list. Otherwise the named members come first and the
    // dense items follow under "0", "1" and so on: the name "a" and 2 dense items give an object
    // with the keys a, 0 and 1.
    std::string key = readString();
    if (key.empty()) {
        Value list = Value::array();
        std::size_t slot = objects_.open(list, depth);
        Array& items = list.asArray();
        items.reserve(dense);
        for (std::uint32_t i = 0; i < dense; ++i) readItem(items, depth + 1);
        objects_.close(slot, depth);
        return list;
    }
    Value obj = Value::emptyObject();
    std::size_t slot = objects_.open(obj, depth);
    Object& members = obj.asObject();
    while (!key.empty()) {
        Value value = readValue(depth + 1);
        objects_.put(members, key, std::move(value));
        key = readString();
    }
    for (std::uint32_t i = 0; i < dense; ++i) {
        Value value = readValue(depth + 1);
        objects_.put(members, std::to_string(i), std::move(value));
    }
    objects_.close(slot, depth);
    return obj;
}

// The low bits of ref are flags: 0x0B is an inline object with inline, dynamic traits and no
// sealed names; 0x23 announces two sealed names and no dynamic ones; 0x05 refers to traits entry
// 1.
Amf3Reader::Traits& Amf3Reader::readTraits(std::uint32_t ref, std::size_t at) {
    if (!(ref & 2)) {
        std::uint32_t index = ref >> 2;
        if (index >= traits_.size()) throw AmfError("traits reference out of range", at);
        lastShape_ = traits_[index];
        spendText(lastShape_->textBytes, at);
        return *lastShape_;
    }
    if (ref & 4) throw AmfError("externalizable objects are not supported", at);
    bool dynamic = (ref & 8) != 0;
    std::uint32_t sealedCount = ref >> 4;
    in_.need(sealedCount, "sealed member names");
    std::string_view className = readStringView();
    names_.clear();
    for (std::uint32_t i = 0; i < sealedCount; ++i) names_.push_back(readStringView());
    // A shape equal to the last one is reused, so its lastKeys and lastSize carry over. traits_
    // still gets an entry, since the input counts each inline traits.
    if (Traits* last = lastShape_;
        last && last->dynamic == dynamic && last->className == className &&
        std::equal(last->sealed.begin(), last->sealed.end(), names_.begin(), names_.end())) {
        traits_.push_back(last);
        return *last;
    }
    Traits t;
    t.dynamic = dynamic;
    t.className = className;
    t.sealed.assign(names_.begin(), names_.end());
    t.textBytes = t.className.size();
    for (const MemberName& name : t.sealed) t.textBytes += name.size();
    t.sealedDistinct = distinct(t.sealed);
    t.lastSize = t.sealed.size();
    // traits_ and lastShape_ keep pointers into shapes_, and readObject holds a reference across
    // nested reads, so shapes_ must not move its elements when it grows.
    shapes_.push_back(std::move(t));
    lastShape_ = &shapes_.back();
    traits_.push_back(lastShape_);
    return *lastShape_;
}

Value Amf3Reader::readObject(int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1, depth, at);
    Traits& t = readTraits(ref, at);
    Value obj = Value::emptyObject();
    Object& members = obj.asObject();
    if (!t.className.empty()) members.className = t.className;
    members.reserve(t.lastSize);
    std::size_t slot = objects_.open(obj, depth);
    for (const MemberName& name : t.sealed) {
        // readMember is used only for names known to be new to the object; if the sealed names
        // repeat, they all go through put.
        if (t.sealedDistinct) {
            readMember(members, name, depth + 1);
        } else {
            Value value = readValue(depth + 1);
            objects_.put(members, name, std::move(value));
        }
    }
    if (t.dynamic) readDynamicMembers(t, members, depth);
    t.lastSize = members.size();
    objects_.close(slot, depth);
    return obj;
}

// Compares the keys place by place with those of the last recorded object of this shape. Only
// objects without a repeated key, sealed names included, are recorded, so a matching run needs no
// lookup. After a, b, c, an object with a, b, d matches twice, copies a and b to keys_, looks up d
// and leaves a, b, d as the record.
void Amf3Reader::readDynamicMembers(Traits& t, Object& members, int depth) {
    // keys_ is one stack shared by nested calls: each uses the part above its base and cuts it
    // back at the end.
    const std::size_t base = keys_.size();
    // Each change to lastKeys raises keysVersion. Values read below can hold objects of this same
    // shape that change it, which can leave the lastKeys pointer dangling.
    const std::uint32_t version = t.keysVersion;
    // the last object's keys, valid while the version is unchanged
    const std::string_view* lastKeys = t.lastKeys.data();
    const std::size_t lastCount = t.lastKeys.size();
    bool known = true;   // every key so far is the last object's, in its order
    bool record = true;  // this object's keys are at hand in keys_ or lastKeys
    bool fresh = true;   // no key twice
    std::size_t count = 0;
    for (std::uint32_t index = readName(); index != kNoName; index = readName()) {
        const std::string_view key = strings_[index];
        const std::size_t i = count++;
        if (known) {
            // a view at the same place is the same text
            if (i < lastCount && t.keysVersion == version && lastKeys[i].data() == key.data()) {
                readMember(members, index, depth + 1);
                continue;
            }
            known = false;
            // nested objects of this shape replaced the keys matched so far
            if (t.keysVersion != version)
                record = false;
            else
                keys_.insert(keys_.end(), t.lastKeys.begin(),
                             t.lastKeys.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (record) keys_.push_back(key);
        // A key seen before, or equal to a sealed name, takes the later value in the same place,
        // and the object's keys are then not recorded.
        if (Value* existing = members.find(key)) {
            fresh = false;
            Value value = readValue(depth + 1);
            // the value may add objects, but never to this one: `existing` holds
            objects_.retire(std::move(*existing));
            *existing = std::move(value);
        } else {
            readMember(members, index, depth + 1);
        }
    }
    if (known) {
        // a shorter run of the same keys has no key twice either
        if (t.keysVersion == version && count < t.lastKeys.size()) {
            // After a, b, c, an object with only a and b cuts the record to those two.
            t.lastKeys.resize(count);
            ++t.keysVersion;
        }
    } else if (record && fresh) {
        t.lastKeys.assign(keys_.begin() + static_cast<std::ptrdiff_t>(base), keys_.end());
        ++t.keysVersion;
    }
    keys_.resize(base);
}

Value Amf3Reader::readVector(std::uint8_t marker, int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1, depth, at);
    std::uint32_t count = ref >> 1;
    in_.u8();  // fixed-length flag: nothing to keep
    // The fewest bytes an item can take; an object item has at least its marker. The check below
    // comes before reserve, so an impossible count allocates no list.
    std::size_t itemSize = marker == kVectorDouble ? 8 : marker == kVectorObject ? 1 : 4;
    in_.need(static_cast<std::size_t>(count) * itemSize, "vector items");
    // Read although unused, as the text can take an index in the string table.
    if (marker == kVectorObject) readString();  // item type name
    Value list = Value::array();
    std::size_t slot = objects_.open(list, depth);
    Array& items = list.asArray();
    items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (marker == kVectorObject) {
            readItem(items, depth + 1);
            continue;
        }
        objects_.enter(depth + 1);
        // Unsigned items become doubles, as 4294967295 does not fit an int.
        if (marker == kVectorInt)
            items.emplace_back(static_cast<int>(static_cast<std::int32_t>(in_.u32())));
        else if (marker == kVectorUint)
            items.emplace_back(static_cast<double>(in_.u32()));
        else
            items.emplace_back(in_.f64());
    }
    objects_.close(slot, depth);
    return list;
}

Value Amf3Reader::readDictionary(int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1, depth, at);
    std::uint32_t count = ref >> 1;
    in_.u8();  // weak-keys flag
    in_.need(static_cast<std::size_t>(count) * 2, "dictionary entries");
    Value obj = Value::emptyObject();
    std::size_t slot = objects_.open(obj, depth);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t keyAt = in_.position();
        Value key = readValue(depth + 1);
        // a list's text joins its items, which shared references can make huge
        if (key.isArray()) throw AmfError("dictionary key is a list", keyAt);
        // a byte array's text is a copy of it
        if (key.isBytes()) spendText(key.asBytes().size(), keyAt);
        Value value = readValue(depth + 1);
        // Entries are stored by the text of their key, so different keys with the same text meet
        // under one name. The text is taken before key is moved away.
        objects_.put(obj.asObject(), key.toString(), std::move(value));
        objects_.retire(std::move(key));
    }
    objects_.close(slot, depth);
    return obj;
}

}  // namespace dvk::amf
