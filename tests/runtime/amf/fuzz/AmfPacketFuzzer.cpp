// libFuzzer target: packets and single values from arbitrary bytes must
// decode or fail with AmfError, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/AmfError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dvk;
    // Smaller bounds than the default, the same checks: an input that
    // expands to millions of values would slow every run, not find more.
    amf::Limits limits;
    limits.maxNodes = std::size_t{1} << 16;
    limits.maxTextBytes = std::size_t{1} << 20;
    try {
        amf::AMFPacket p = amf::AMFPacket::decode(data, size, limits);
        p.encode();
    } catch (const amf::AmfError&) {
    }
    try {
        Value v = amf::decodeAmf3(data, size, limits);
        amf::encodeAmf3(v);
        // what decodes is within the bounds every walker keeps
        if (v.isArray()) v.toString();
    } catch (const amf::AmfError&) {
    }
    try {
        amf::encodeAmf0(amf::decodeAmf0(data, size, limits));
    } catch (const amf::AmfError&) {
    }
    return 0;
}
