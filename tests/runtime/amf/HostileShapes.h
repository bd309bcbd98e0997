#pragma once
// Values built of references that stand for huge or deep trees, as bytes:
// for the decoder's tests and for hostile requests and replies.
//   reference chains: K lists, each nested `depth` deep, the innermost
//     holding a reference to the outermost list of the chain before
//   doubling lists: lists whose two items both reference the list before

#include <cstdint>
#include <string>
#include <vector>

namespace dvk::amftest {

using Bytes = std::vector<std::uint8_t>;

inline void u29(Bytes& out, std::uint32_t v) {
    if (v < 0x80) {
        out.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out.push_back(static_cast<std::uint8_t>(v >> 7 | 0x80));
        out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out.push_back(static_cast<std::uint8_t>(v >> 14 | 0x80));
        out.push_back(static_cast<std::uint8_t>((v >> 7 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else {
        out.push_back(static_cast<std::uint8_t>(v >> 22 | 0x80));
        out.push_back(static_cast<std::uint8_t>((v >> 15 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>((v >> 8 & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
}

inline void be(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// AMF3 list header: `items` dense items, no named members.
inline void list3(Bytes& out, std::uint32_t items) {
    out.push_back(0x09);
    u29(out, items << 1 | 1);
    out.push_back(0x01);
}
inline void ref3(Bytes& out, std::uint32_t index) {
    out.push_back(0x09);
    u29(out, index << 1);
}
inline void list0(Bytes& out, std::uint32_t items) {
    out.push_back(0x0A);
    be(out, items, 4);
}
inline void ref0(Bytes& out, std::uint32_t index) {
    out.push_back(0x07);
    be(out, index, 2);
}

inline Bytes referenceChains(bool amf3, int lists, int depth = 120) {
    Bytes out;
    amf3 ? list3(out, lists) : list0(out, lists);
    std::uint32_t next = 1;  // the table index of the next list; 0 is the top
    std::uint32_t previous = 0;
    for (int k = 0; k < lists; ++k) {
        std::uint32_t outer = next;
        for (int d = 0; d < depth; ++d) {
            std::uint32_t items = d + 1 < depth || k > 0 ? 1 : 0;
            amf3 ? list3(out, items) : list0(out, items);
            ++next;
        }
        if (k > 0) amf3 ? ref3(out, previous) : ref0(out, previous);
        previous = outer;
    }
    return out;
}

inline Bytes doublingLists(bool amf3, int lists) {
    Bytes out;
    amf3 ? list3(out, lists) : list0(out, lists);
    amf3 ? list3(out, 0) : list0(out, 0);
    for (int i = 1; i < lists; ++i) {
        amf3 ? list3(out, 2) : list0(out, 2);
        for (int twice = 0; twice < 2; ++twice) amf3 ? ref3(out, i) : ref0(out, i);
    }
    return out;
}

// A version-3 packet of one message whose body is `value` (AMF3 bytes after
// the switch marker, or AMF0 bytes).
inline Bytes packetOf(const Bytes& value, bool amf3, const std::string& target = "/0/onResult") {
    Bytes out;
    be(out, 3, 2);  // version
    be(out, 0, 2);  // headers
    be(out, 1, 2);  // messages
    be(out, static_cast<std::uint32_t>(target.size()), 2);
    out.insert(out.end(), target.begin(), target.end());
    be(out, 4, 2);
    for (char c : std::string("null")) out.push_back(static_cast<std::uint8_t>(c));
    be(out, 0xFFFFFFFF, 4);
    if (amf3) out.push_back(0x11);
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

}  // namespace dvk::amftest
