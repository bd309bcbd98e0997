/*
 * Appends a value to the byte vector as a marker and its content, writing lists and objects by
 * recursion. Those two first pass writeRef, which either emits a reference or counts them as the
 * next index. raw_ and out_ stand for the same vector, so what a nested Amf3Writer appends lands
 * in its place.
 */
#include "runtime/amf/Amf0Writer.h"

#include "runtime/amf/Amf0.h"
#include "runtime/amf/Amf3Writer.h"

namespace dvk::amf {

using namespace dvk::amf0;

bool Amf0Writer::writeRef(const Value& v) {
    auto it = objects_.find(v.identity());
    if (it != objects_.end()) {
        out_.u8(kReference);
        out_.u16(it->second);
        return true;
    }
    // The highest index given is 65534; a list or object counted after that is not remembered and
    // is written in full each time it occurs.
    if (objectCount_ < 0xFFFF)
        objects_.emplace(v.identity(), static_cast<std::uint16_t>(objectCount_));
    ++objectCount_;
    return false;
}

void Amf0Writer::write(const Value& v) {
    switch (v.type()) {
        case Value::Type::Undefined:
            out_.u8(kUndefined);
            return;
        case Value::Type::Null:
            out_.u8(kNull);
            return;
        case Value::Type::Bool:
            out_.u8(kBoolean);
            out_.u8(v.asBool() ? 1 : 0);
            return;
        case Value::Type::Int:
        case Value::Type::Double:
            out_.u8(kNumber);
            out_.f64(v.toNumber());
            return;
        case Value::Type::String: {
            const std::string& s = v.asString();
            // 65535 bytes still fit the 16-bit length; from 65536 on the 32-bit form is needed.
            if (s.size() <= 0xFFFF) {
                out_.u8(kString);
                out_.utf(s);
            } else {
                if (s.size() > 0xFFFFFFFFu) throw AmfError("text too long for AMF0", out_.size());
                out_.u8(kLongString);
                out_.u32(static_cast<std::uint32_t>(s.size()));
                out_.bytes(s);
            }
            return;
        }
        case Value::Type::Date:
            out_.u8(kDate);
            out_.f64(v.asDate().ms);
            out_.u16(0);
            return;
        case Value::Type::Bytes: {
            out_.u8(kAvmPlus);
            // Byte arrays do not enter objects_, so they take no AMF 0 index, and each occurrence
            // is written out again.
            Amf3Writer amf3(raw_);
            amf3.write(v);
            return;
        }
        case Value::Type::Array: {
            // Registered before its items are written, so a list that has an index and contains
            // itself ends in a reference instead of endless recursion.
            if (writeRef(v)) return;
            const Array& items = v.asArray();
            if (items.size() > 0xFFFFFFFFu) throw AmfError("list too long for AMF0", out_.size());
            out_.u8(kStrictArray);
            out_.u32(static_cast<std::uint32_t>(items.size()));
            for (std::size_t i = 0; i < items.size(); ++i) write(items[i]);
            return;
        }
        case Value::Type::Object: {
            if (writeRef(v)) return;
            const Object& obj = v.asObject();
            if (obj.className.empty()) {
                out_.u8(kObject);
            } else {
                out_.u8(kTypedObject);
                out_.utf(obj.className);
            }
            for (const auto& [key, member] : obj.members()) {
                if (key.empty()) continue;  // the empty name ends the members
                out_.utf(key);
                write(member);
            }
            out_.u16(0);
            out_.u8(kObjectEnd);
            return;
        }
    }
}

}  // namespace dvk::amf
