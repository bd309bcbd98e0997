/*
 * Names the bytes that Amf0Reader switches on and Amf0Writer emits; kObjectEnd closes a run of
 * members instead of starting a value.
 */
#pragma once
// AMF 0 value markers.

#include <cstdint>

namespace dvk::amf0 {

enum Marker : std::uint8_t {
    kNumber = 0x00,
    kBoolean = 0x01,
    kString = 0x02,
    kObject = 0x03,
    kMovieClip = 0x04,
    kNull = 0x05,
    kUndefined = 0x06,
    kReference = 0x07,
    kEcmaArray = 0x08,
    kObjectEnd = 0x09,
    kStrictArray = 0x0A,
    kDate = 0x0B,
    kLongString = 0x0C,
    kUnsupported = 0x0D,
    kRecordSet = 0x0E,
    kXmlDocument = 0x0F,
    kTypedObject = 0x10,
    kAvmPlus = 0x11,
};

}  // namespace dvk::amf0
