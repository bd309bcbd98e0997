#include "runtime/amf/Amf3Writer.h"

#include <cmath>

#include "runtime/amf/Amf3.h"

namespace dvk::amf {

using namespace dvk::amf3;

void Amf3Writer::writeU29(std::uint32_t v) {
    if (v > kU29Max) throw AmfError("value does not fit 29 bits", out_.size());
    if (v < 0x80) {
        out_.u8(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out_.u8(static_cast<std::uint8_t>(v >> 7 | 0x80));
        out_.u8(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out_.u8(static_cast<std::uint8_t>(v >> 14 | 0x80));
        out_.u8(static_cast<std::uint8_t>((v >> 7 & 0x7F) | 0x80));
        out_.u8(static_cast<std::uint8_t>(v & 0x7F));
    } else {
        out_.u8(static_cast<std::uint8_t>(v >> 22 | 0x80));
        out_.u8(static_cast<std::uint8_t>((v >> 15 & 0x7F) | 0x80));
        out_.u8(static_cast<std::uint8_t>((v >> 8 & 0x7F) | 0x80));
        out_.u8(static_cast<std::uint8_t>(v & 0xFF));
    }
}

void Amf3Writer::writeString(const std::string& s) {
    if (s.empty()) {
        out_.u8(0x01);
        return;
    }
    auto it = strings_.find(s);
    if (it != strings_.end()) {
        writeU29(it->second << 1);
        return;
    }
    if (s.size() > (kU29Max >> 1)) throw AmfError("text too long for AMF3", out_.size());
    auto index = static_cast<std::uint32_t>(strings_.size());
    strings_.emplace(s, index);
    writeU29(static_cast<std::uint32_t>(s.size()) << 1 | 1);
    out_.bytes(s);
}

void Amf3Writer::writeInt(std::int32_t i) {
    out_.u8(kInteger);
    writeU29(static_cast<std::uint32_t>(i) & kU29Max);
}

void Amf3Writer::writeNumber(double d) {
    if (d >= kIntMin && d <= kIntMax && d == std::floor(d) && !(d == 0 && std::signbit(d))) {
        writeInt(static_cast<std::int32_t>(d));
        return;
    }
    out_.u8(kDouble);
    out_.f64(d);
}

bool Amf3Writer::writeRef(const Value& v) {
    const void* id = v.identity();
    auto it = objects_.find(id);
    if (it != objects_.end()) {
        writeU29(it->second << 1);
        return true;
    }
    objects_.emplace(id, objectCount_++);
    return false;
}

void Amf3Writer::write(const Value& v) {
    switch (v.type()) {
        case Value::Type::Undefined:
            out_.u8(kUndefined);
            return;
        case Value::Type::Null:
            out_.u8(kNull);
            return;
        case Value::Type::Bool:
            out_.u8(v.asBool() ? kTrue : kFalse);
            return;
        case Value::Type::Int:
            if (v.asInt() >= kIntMin && v.asInt() <= kIntMax) {
                writeInt(v.asInt());
            } else {
                out_.u8(kDouble);
                out_.f64(v.asInt());
            }
            return;
        case Value::Type::Double:
            writeNumber(v.asDouble());
            return;
        case Value::Type::String:
            out_.u8(kString);
            writeString(v.asString());
            return;
        case Value::Type::Date:
            out_.u8(kDate);
            objectCount_++;  // dates take a slot in the reader's table
            out_.u8(0x01);
            out_.f64(v.asDate().ms);
            return;
        case Value::Type::Bytes: {
            out_.u8(kByteArray);
            if (writeRef(v)) return;
            const ByteArray& b = v.asBytes();
            if (b.size() > (kU29Max >> 1))
                throw AmfError("byte array too long for AMF3", out_.size());
            writeU29(static_cast<std::uint32_t>(b.size()) << 1 | 1);
            out_.bytes(b);
            return;
        }
        case Value::Type::Array: {
            out_.u8(kArray);
            if (writeRef(v)) return;
            const Array& items = v.asArray();
            if (items.size() > (kU29Max >> 1))
                throw AmfError("list too long for AMF3", out_.size());
            writeU29(static_cast<std::uint32_t>(items.size()) << 1 | 1);
            out_.u8(0x01);  // no named members
            for (std::size_t i = 0; i < items.size(); ++i) write(items[i]);
            return;
        }
        case Value::Type::Object: {
            out_.u8(kObject);
            if (writeRef(v)) return;
            const Object& obj = v.asObject();
            out_.u8(0x0B);  // inline object, inline traits, dynamic, no sealed members
            writeString(obj.className);
            for (const auto& [key, member] : obj.members()) {
                if (key.empty()) continue;  // the empty name ends the members
                writeString(key);
                write(member);
            }
            out_.u8(0x01);
            return;
        }
    }
}

}  // namespace dvk::amf
