#pragma once
// Decodes AMF 0 values into Values, with the same checks as the AMF 3
// reader. The AVM+ marker switches one value to AMF 3 (fresh AMF 3 tables).
// ECMA arrays become objects, strict arrays lists, XML documents texts.

#include "runtime/Value.h"
#include "runtime/amf/ByteReader.h"
#include "runtime/amf/Limits.h"
#include "runtime/amf/ReferenceTable.h"

namespace dvk::amf {

// Used inside the codec only: its calls stay within the library.
class __attribute__((visibility("hidden"))) Amf0Reader {
public:
    explicit Amf0Reader(ByteReader& in, Limits limits = {})
        : in_(in), limits_(limits), objects_(in_, limits_) {}
    Value read() { return readValue(0); }

private:
    Value readValue(int depth);
    void readMembers(Object& obj, int depth);

    ByteReader& in_;
    Limits limits_;
    ReferenceTable objects_;
};

}  // namespace dvk::amf
