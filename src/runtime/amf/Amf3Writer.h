#pragma once
// Encodes Values as AMF 3. Objects are written as dynamic objects with their
// class name (empty for anonymous ones) and no sealed members, members in
// insertion order; lists as dense arrays; a number as an integer when it is
// whole and fits 29 bits, else as a double. Texts and repeated lists,
// objects and byte arrays are written as references.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Value.h"
#include "runtime/amf/ByteWriter.h"

namespace dvk::amf {

class Amf3Writer {
public:
    explicit Amf3Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void write(const Value& v);

    void writeU29(std::uint32_t v);
    void writeString(const std::string& s);

private:
    void writeNumber(double d);
    void writeInt(std::int32_t i);
    // Writes a reference and returns true when `v` was written before.
    bool writeRef(const Value& v);

    ByteWriter out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::uint32_t objectCount_ = 0;
};

}  // namespace dvk::amf
