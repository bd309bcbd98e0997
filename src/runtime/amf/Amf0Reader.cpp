/*
 * Reads one AMF 0 value by its marker byte and builds lists and objects by recursion through
 * readValue and readMembers. Lists, objects and references go through objects_, which is also told
 * of each level entered and each text read, so one table sees the whole value. Markers that cannot
 * start a value end in an AmfError with their position.
 */
#include "runtime/amf/Amf0Reader.h"

#include "runtime/amf/Amf0.h"
#include "runtime/amf/Amf3Reader.h"

namespace dvk::amf {

using namespace dvk::amf0;

// An empty key ends the members only when the byte after it is 0x09; with another byte behind it,
// it is read as a member with an empty name. The peek leaves that byte for readValue.
void Amf0Reader::readMembers(Object& obj, int depth) {
    for (;;) {
        std::size_t at = in_.position();
        std::string key = in_.utf();
        if (key.empty() && in_.peek() == kObjectEnd) {
            in_.u8();
            return;
        }
        objects_.spendText(key.size(), at);
        Value value = readValue(depth + 1);
        objects_.put(obj, key, std::move(value));
    }
}

Value Amf0Reader::readValue(int depth) {
    objects_.enter(depth);
    std::size_t at = in_.position();
    std::uint8_t marker = in_.u8();
    switch (marker) {
        case kNumber:
            return Value(in_.f64());
        case kBoolean:
            return Value(in_.u8() != 0);
        case kString: {
            std::string_view text = in_.bytes(in_.u16(), "text");
            objects_.spendText(text.size(), at);
            return Value(text);
        }
        case kLongString:
        case kXmlDocument: {
            std::string_view text = in_.bytes(in_.u32(), "long text");
            objects_.spendText(text.size(), at);
            return Value(text);
        }
        case kNull:
            return Value(nullptr);
        case kUndefined:
        case kUnsupported:
            return Value();
        case kObject:
        case kTypedObject: {
            Value obj = Value::emptyObject();
            if (marker == kTypedObject) {
                obj.asObject().className = in_.utf();
                objects_.spendText(obj.asObject().className.size(), at);
            }
            // Opened before its members are read, so an outer object comes before those inside it.
            // Amf0Writer numbers them in the same order, on which the reference indices depend.
            std::size_t slot = objects_.open(obj, depth);
            readMembers(obj.asObject(), depth);
            objects_.close(slot, depth);
            return obj;
        }
        case kEcmaArray: {
            in_.u32();  // the count is only a hint; the end marker ends it
            Value obj = Value::object();
            std::size_t slot = objects_.open(obj, depth);
            readMembers(obj.asObject(), depth);
            objects_.close(slot, depth);
            return obj;
        }
        case kStrictArray: {
            std::uint32_t count = in_.u32();
            // Each item takes at least its marker byte, so a count above the bytes left is refused
            // before reserve asks for memory.
            in_.need(count, "array items");
            Value list = Value::array();
            std::size_t slot = objects_.open(list, depth);
            Array& items = list.asArray();
            items.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) items.push_back(readValue(depth + 1));
            objects_.close(slot, depth);
            return list;
        }
        case kReference: {
            std::uint16_t index = in_.u16();
            return objects_.resolve(index, depth, at);
        }
        case kDate: {
            double ms = in_.f64();
            in_.u16();  // time zone: unused by every writer
            return Value(Date{ms});
        }
        case kAvmPlus: {
            // its own tables, but the same bounds: it counts from this depth
            Amf3Reader amf3(in_, limits_);
            Value v = amf3.readAt(depth);
            // The AMF 3 value was measured by its own tables; its deepest level is passed on so
            // that objects_ learns of it too.
            objects_.reach(amf3.deepest());
            return v;
        }
        case kObjectEnd:
            throw AmfError("object end outside an object", at);
        case kMovieClip:
        case kRecordSet:
            throw AmfError("reserved AMF0 marker " + std::to_string(marker), at);
        default:
            throw AmfError("unknown AMF0 marker " + std::to_string(marker), at);
    }
}

}  // namespace dvk::amf
