// libFuzzer target: packets and single values from arbitrary bytes must
// decode or fail with AmfError, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dvk;
    try {
        amf::AMFPacket p = amf::AMFPacket::decode(data, size);
        p.encode();
    } catch (const amf::AmfError&) {
    }
    try {
        amf::encodeAmf3(amf::decodeAmf3(data, size));
    } catch (const amf::AmfError&) {
    }
    try {
        amf::encodeAmf0(amf::decodeAmf0(data, size));
    } catch (const amf::AmfError&) {
    }
    return 0;
}
