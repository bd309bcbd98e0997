#include "runtime/amf/Amf0Reader.h"

#include "runtime/amf/Amf0.h"
#include "runtime/amf/Amf3Reader.h"

namespace dvk::amf {

using namespace dvk::amf0;

std::size_t Amf0Reader::addObject(Value v) {
    objects_.push_back(std::move(v));
    complete_.push_back(false);
    return objects_.size() - 1;
}

void Amf0Reader::readMembers(Value& obj, int depth) {
    for (;;) {
        std::string key = in_.utf();
        if (key.empty() && in_.peek() == kObjectEnd) {
            in_.u8();
            return;
        }
        obj.asObject().set(key, readValue(depth + 1));
    }
}

Value Amf0Reader::readValue(int depth) {
    if (depth > limits_.maxDepth) throw AmfError("values nested too deeply", in_.position());
    std::size_t at = in_.position();
    std::uint8_t marker = in_.u8();
    switch (marker) {
        case kNumber:
            return Value(in_.f64());
        case kBoolean:
            return Value(in_.u8() != 0);
        case kString:
            return Value(in_.utf());
        case kLongString:
        case kXmlDocument:
            return Value(std::string(in_.bytes(in_.u32(), "long text")));
        case kNull:
            return Value(nullptr);
        case kUndefined:
        case kUnsupported:
            return Value();
        case kObject:
        case kTypedObject: {
            Value obj = Value::object();
            if (marker == kTypedObject) obj.asObject().className = in_.utf();
            std::size_t slot = addObject(obj);
            readMembers(obj, depth);
            complete_[slot] = true;
            return obj;
        }
        case kEcmaArray: {
            in_.u32();  // the count is only a hint; the end marker ends it
            Value obj = Value::object();
            std::size_t slot = addObject(obj);
            readMembers(obj, depth);
            complete_[slot] = true;
            return obj;
        }
        case kStrictArray: {
            std::uint32_t count = in_.u32();
            in_.need(count, "array items");
            Value list = Value::array();
            std::size_t slot = addObject(list);
            list.asArray().reserve(count);
            for (std::uint32_t i = 0; i < count; ++i)
                list.asArray().push_back(readValue(depth + 1));
            complete_[slot] = true;
            return list;
        }
        case kReference: {
            std::uint16_t index = in_.u16();
            if (index >= objects_.size()) throw AmfError("object reference out of range", at);
            if (!complete_[index]) throw AmfError("cyclic object reference", at);
            return objects_[index];
        }
        case kDate: {
            double ms = in_.f64();
            in_.u16();  // time zone: unused by every writer
            return Value(Date{ms});
        }
        case kAvmPlus: {
            Amf3Reader amf3(in_, Limits{limits_.maxDepth - depth});
            return amf3.read();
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
