#pragma once
// Encodes Values as AMF 0: numbers as doubles, texts as strings or long
// strings, lists as strict arrays, objects as anonymous or typed objects,
// byte arrays through the switch to AMF 3. Repeated lists and objects are
// written as references.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/Value.h"
#include "runtime/amf/ByteWriter.h"

namespace dvk::amf {

class Amf0Writer {
public:
    explicit Amf0Writer(std::vector<std::uint8_t>& out) : raw_(out), out_(out) {}
    void write(const Value& v);

private:
    bool writeRef(const Value& v);

    std::vector<std::uint8_t>& raw_;
    ByteWriter out_;
    std::unordered_map<const void*, std::uint16_t> objects_;
    std::size_t objectCount_ = 0;
};

}  // namespace dvk::amf
