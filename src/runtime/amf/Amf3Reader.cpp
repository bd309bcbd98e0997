#include "runtime/amf/Amf3Reader.h"

#include "runtime/amf/Amf3.h"

namespace dvk::amf {

using namespace dvk::amf3;

Value Amf3Reader::read() {
    return readValue(0);
}

std::uint32_t Amf3Reader::readU29() {
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = in_.u8();
        v = v << 7 | (b & 0x7F);
        if (!(b & 0x80)) return v;
    }
    return v << 8 | in_.u8();
}

std::string Amf3Reader::readString() {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) {
        std::uint32_t index = ref >> 1;
        if (index >= strings_.size()) throw AmfError("string reference out of range", at);
        spendText(strings_[index].size(), at);
        return strings_[index];
    }
    std::string s(in_.bytes(ref >> 1, "string"));
    spendText(s.size(), at);
    if (!s.empty()) strings_.push_back(s);
    return s;
}

std::size_t Amf3Reader::addObject(Value v) {
    objects_.push_back(std::move(v));
    complete_.push_back(false);
    return objects_.size() - 1;
}

void Amf3Reader::spendText(std::size_t n, std::size_t at) {
    if (in_.addText(n) > limits_.maxTextBytes) throw AmfError("text expands beyond the limit", at);
}

Value Amf3Reader::objectRef(std::uint32_t index) {
    if (index >= objects_.size()) throw AmfError("object reference out of range", in_.position());
    if (!complete_[index]) throw AmfError("cyclic object reference", in_.position());
    // lists and objects are shared, but an XML text is copied
    if (objects_[index].isString()) spendText(objects_[index].asString().size(), in_.position());
    return objects_[index];
}

Value Amf3Reader::readValue(int depth) {
    if (depth > limits_.maxDepth) throw AmfError("values nested too deeply", in_.position());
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
            std::uint32_t u = readU29();
            // sign-extend from 29 bits
            std::int32_t i = (u & 0x10000000) ? static_cast<std::int32_t>(u | 0xE0000000u)
                                              : static_cast<std::int32_t>(u);
            return Value(i);
        }
        case kDouble:
            return Value(in_.f64());
        case kString:
            return Value(readString());
        case kXmlDoc:
        case kXml:
            return readXml();
        case kDate:
            return readDate();
        case kArray:
            return readArray(depth);
        case kObject:
            return readObject(depth);
        case kByteArray:
            return readBytes();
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

Value Amf3Reader::readXml() {
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1);
    Value v(std::string(in_.bytes(ref >> 1, "xml")));
    complete_[addObject(v)] = true;
    return v;
}

Value Amf3Reader::readDate() {
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1);
    Value v(Date{in_.f64()});
    complete_[addObject(v)] = true;
    return v;
}

Value Amf3Reader::readBytes() {
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1);
    std::string_view raw = in_.bytes(ref >> 1, "byte array");
    Value v = Value::bytes(ByteArray(raw.begin(), raw.end()));
    complete_[addObject(v)] = true;
    return v;
}

Value Amf3Reader::readArray(int depth) {
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1);
    std::uint32_t dense = ref >> 1;
    // each item takes at least one byte
    in_.need(dense, "array items");
    std::string key = readString();
    if (key.empty()) {
        Value list = Value::array();
        std::size_t slot = addObject(list);
        list.asArray().reserve(dense);
        for (std::uint32_t i = 0; i < dense; ++i) list.asArray().push_back(readValue(depth + 1));
        complete_[slot] = true;
        return list;
    }
    Value obj = Value::object();
    std::size_t slot = addObject(obj);
    while (!key.empty()) {
        obj.asObject().set(key, readValue(depth + 1));
        key = readString();
    }
    for (std::uint32_t i = 0; i < dense; ++i)
        obj.asObject().set(std::to_string(i), readValue(depth + 1));
    complete_[slot] = true;
    return obj;
}

Value Amf3Reader::readObject(int depth) {
    std::size_t at = in_.position();
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1);
    const Traits* traits;
    if (!(ref & 2)) {
        std::uint32_t index = ref >> 2;
        if (index >= traits_.size()) throw AmfError("traits reference out of range", at);
        traits = &traits_[index];
        spendText(traits->textBytes, at);
    } else {
        if (ref & 4) throw AmfError("externalizable objects are not supported", at);
        Traits t;
        t.dynamic = (ref & 8) != 0;
        std::uint32_t sealedCount = ref >> 4;
        in_.need(sealedCount, "sealed member names");
        t.className = readString();
        t.sealed.reserve(sealedCount);
        for (std::uint32_t i = 0; i < sealedCount; ++i) t.sealed.push_back(readString());
        t.textBytes = t.className.size();
        for (const std::string& name : t.sealed) t.textBytes += name.size();
        traits_.push_back(std::move(t));
        traits = &traits_.back();
    }
    // copy: reading members may add traits and move the table
    Traits t = *traits;
    Value obj = Value::object();
    obj.asObject().className = t.className;
    std::size_t slot = addObject(obj);
    for (const std::string& name : t.sealed) obj.asObject().set(name, readValue(depth + 1));
    if (t.dynamic) {
        for (std::string key = readString(); !key.empty(); key = readString())
            obj.asObject().set(key, readValue(depth + 1));
    }
    complete_[slot] = true;
    return obj;
}

Value Amf3Reader::readVector(std::uint8_t marker, int depth) {
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1);
    std::uint32_t count = ref >> 1;
    in_.u8();  // fixed-length flag: nothing to keep
    std::size_t itemSize = marker == kVectorDouble ? 8 : marker == kVectorObject ? 1 : 4;
    in_.need(static_cast<std::size_t>(count) * itemSize, "vector items");
    if (marker == kVectorObject) readString();  // item type name
    Value list = Value::array();
    std::size_t slot = addObject(list);
    Array& items = list.asArray();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (marker == kVectorInt)
            items.emplace_back(static_cast<int>(static_cast<std::int32_t>(in_.u32())));
        else if (marker == kVectorUint)
            items.emplace_back(static_cast<double>(in_.u32()));
        else if (marker == kVectorDouble)
            items.emplace_back(in_.f64());
        else
            items.push_back(readValue(depth + 1));
    }
    complete_[slot] = true;
    return list;
}

Value Amf3Reader::readDictionary(int depth) {
    std::uint32_t ref = readU29();
    if (!(ref & 1)) return objectRef(ref >> 1);
    std::uint32_t count = ref >> 1;
    in_.u8();  // weak-keys flag
    in_.need(static_cast<std::size_t>(count) * 2, "dictionary entries");
    Value obj = Value::object();
    std::size_t slot = addObject(obj);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t keyAt = in_.position();
        Value key = readValue(depth + 1);
        // a list's text joins its items, which shared references can make huge
        if (key.isArray()) throw AmfError("dictionary key is a list", keyAt);
        if (key.isBytes()) spendText(key.asBytes().size(), keyAt);
        Value value = readValue(depth + 1);
        obj.asObject().set(key.toString(), std::move(value));
    }
    complete_[slot] = true;
    return obj;
}

}  // namespace dvk::amf
