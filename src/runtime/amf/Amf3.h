/*
 * Names the byte in front of each AMF 3 value and the limits of its integers.
 */
#pragma once
// AMF 3 value markers and the 29-bit integer range.

#include <cstdint>

namespace dvk::amf3 {

enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDoc = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

// Signed, 29 bits hold -268435456 to 268435455; unsigned, as in kU29Max, they reach 536870911.
constexpr std::int32_t kIntMin = -(1 << 28);
constexpr std::int32_t kIntMax = (1 << 28) - 1;
constexpr std::uint32_t kU29Max = (1u << 29) - 1;

}  // namespace dvk::amf3
