#pragma once
// The AMF remoting packet: a version, headers and messages, each value
// encoded by itself (fresh reference tables). In a version-3 packet every
// value is preceded by the 0x11 switch to AMF 3; on reading, a value without
// it is read as AMF 0.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Value.h"
#include "runtime/amf/Limits.h"

namespace dvk::amf {

struct AMFHeader {
    std::string name;
    bool mustUnderstand = false;
    Value data;
};

struct AMFMessage {
    std::string targetURI;
    std::string responseURI;
    Value body;
};

struct AMFPacket {
    static constexpr std::uint8_t AVMPLUS_TYPE_MARKER = 0x11;
    static constexpr std::int32_t UNKNOWN_CONTENT_LENGTH = -1;

    std::uint16_t version = 3;
    std::vector<AMFHeader> headers;
    std::vector<AMFMessage> messages;

    std::vector<std::uint8_t> encode() const;
    // Throws AmfError on malformed input, including bytes left over.
    static AMFPacket decode(const std::uint8_t* data, std::size_t size, Limits limits = {});
    static AMFPacket decode(const std::vector<std::uint8_t>& bytes, Limits limits = {}) {
        return decode(bytes.data(), bytes.size(), limits);
    }
};

// Single values, each with fresh reference tables.
std::vector<std::uint8_t> encodeAmf3(const Value& v);
std::vector<std::uint8_t> encodeAmf0(const Value& v);
// Throws AmfError on malformed input or bytes left over.
Value decodeAmf3(const std::uint8_t* data, std::size_t size, Limits limits = {});
Value decodeAmf0(const std::uint8_t* data, std::size_t size, Limits limits = {});
inline Value decodeAmf3(const std::vector<std::uint8_t>& b) {
    return decodeAmf3(b.data(), b.size());
}
inline Value decodeAmf0(const std::vector<std::uint8_t>& b) {
    return decodeAmf0(b.data(), b.size());
}

}  // namespace dvk::amf
