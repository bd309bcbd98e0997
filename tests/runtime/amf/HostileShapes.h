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

// A value that repeats one long part `refs` times by reference: a list whose
// first item is the part (a byte array, or a list holding one text of
// `bytes`) and whose other items reference it. `tableIndex` is the part's
// index in the object table of the input (the values opened before it: 1
// when the list is the top value). AMF0 has no byte arrays: a list of a
// long text serves for both.
enum class RepeatedPart { Bytes, ListOfText };
inline Bytes repeatedPart(bool amf3, RepeatedPart part, std::uint32_t refs,
                          std::uint32_t bytes = 64 * 1024, std::uint32_t tableIndex = 1) {
    Bytes out;
    amf3 ? list3(out, refs + 1) : list0(out, refs + 1);
    if (amf3 && part == RepeatedPart::Bytes) {
        out.push_back(0x0C);
        u29(out, bytes << 1 | 1);
    } else if (amf3) {
        list3(out, 1);
        out.push_back(0x06);
        u29(out, bytes << 1 | 1);
    } else {
        list0(out, 1);
        out.push_back(0x0C);  // long string
        be(out, bytes, 4);
    }
    out.insert(out.end(), bytes, static_cast<std::uint8_t>('7'));
    for (std::uint32_t i = 0; i < refs; ++i) {
        if (!amf3) {
            ref0(out, tableIndex);
            continue;
        }
        out.push_back(part == RepeatedPart::Bytes ? 0x0C : 0x09);
        u29(out, tableIndex << 1);
    }
    return out;
}

// An AMF3 reply body answering Login whose `gameuid` is `value`, encoded with
// the object table at 4 (the body, `response`, its entry and `data` before it).
inline Bytes loginReplyWithGameuid(const Bytes& value) {
    auto text = [](Bytes& out, const std::string& s) {
        u29(out, static_cast<std::uint32_t>(s.size()) << 1 | 1);
        out.insert(out.end(), s.begin(), s.end());
    };
    auto object = [](Bytes& out) { out.insert(out.end(), {0x0A, 0x0B, 0x01}); };
    Bytes out;
    object(out);
    text(out, "response");
    list3(out, 1);
    object(out);
    text(out, "commandName");
    out.push_back(0x06);
    text(out, "Login");
    text(out, "status");
    out.push_back(0x04);
    out.push_back(0x01);
    text(out, "data");
    object(out);
    text(out, "gameuid");
    out.insert(out.end(), value.begin(), value.end());
    out.insert(out.end(), {0x01, 0x01, 0x01});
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
