/*
 * Turns an AMFPacket into bytes and back, and does the same for single values in either format.
 * encode and decode walk the headers, then the messages, and hand each value to writeValue or
 * readValue, which set up a new writer or reader for it, so references cannot reach from one value
 * into another. The decoding functions end in requireEnd, so the input has to be used up to its
 * last byte.
 */
#include "runtime/amf/AMFPacket.h"

#include "runtime/amf/Amf0Reader.h"
#include "runtime/amf/Amf0Writer.h"
#include "runtime/amf/Amf3Reader.h"
#include "runtime/amf/Amf3Writer.h"
#include "runtime/amf/ByteReader.h"
#include "runtime/amf/ByteWriter.h"

namespace dvk::amf {

namespace {

// The length goes out as FF FF FF FF, which saves going back to fill it in. Both writers append to
// the same vector, so the marker has to be written before the value.
void writeValue(std::vector<std::uint8_t>& out, std::uint16_t version, const Value& v) {
    ByteWriter w(out);
    w.u32(static_cast<std::uint32_t>(AMFPacket::UNKNOWN_CONTENT_LENGTH));
    if (version == 3) {
        w.u8(AMFPacket::AVMPLUS_TYPE_MARKER);
        Amf3Writer(out).write(v);
    } else {
        Amf0Writer(out).write(v);
    }
}

// The marker is only peeked at, so that Amf0Reader still finds its own first byte. With
// allowSwitch false a 0x11 still leads to AMF 3, through the kAvmPlus case of Amf0Reader.
Value readValue(ByteReader& in, bool allowSwitch, const Limits& limits) {
    if (allowSwitch && in.peek() == AMFPacket::AVMPLUS_TYPE_MARKER) {
        in.u8();
        Amf3Reader reader(in, limits);
        reader.reserveFor(in.remaining());
        return reader.read();
    }
    return Amf0Reader(in, limits).read();
}

void requireEnd(const ByteReader& in) {
    if (!in.atEnd()) throw AmfError("bytes left after the packet", in.position());
}

}  // namespace

std::vector<std::uint8_t> AMFPacket::encode() const {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    w.u16(version);
    // Checked before the casts, as 65536 would otherwise be written as a count of 0.
    if (headers.size() > 0xFFFF || messages.size() > 0xFFFF)
        throw AmfError("too many headers or messages", 0);
    w.u16(static_cast<std::uint16_t>(headers.size()));
    for (const AMFHeader& h : headers) {
        w.utf(h.name);
        w.u8(h.mustUnderstand ? 1 : 0);
        writeValue(out, version, h.data);
    }
    w.u16(static_cast<std::uint16_t>(messages.size()));
    for (const AMFMessage& m : messages) {
        // An empty URI goes out as the text "null", and decode hands back that text, not an empty
        // one.
        w.utf(m.targetURI.empty() ? "null" : m.targetURI);
        w.utf(m.responseURI.empty() ? "null" : m.responseURI);
        writeValue(out, version, m.body);
    }
    return out;
}

AMFPacket AMFPacket::decode(const std::uint8_t* data, std::size_t size, Limits limits) {
    ByteReader in(data, size);
    AMFPacket p;
    p.version = in.u16();
    std::uint16_t headerCount = in.u16();
    for (std::uint16_t i = 0; i < headerCount; ++i) {
        AMFHeader h;
        h.name = in.utf();
        h.mustUnderstand = in.u8() != 0;
        in.u32();  // length: not trusted, the values delimit themselves
        h.data = readValue(in, p.version == 3, limits);
        p.headers.push_back(std::move(h));
    }
    std::uint16_t messageCount = in.u16();
    for (std::uint16_t i = 0; i < messageCount; ++i) {
        AMFMessage m;
        m.targetURI = in.utf();
        m.responseURI = in.utf();
        in.u32();
        // the switch is honoured in every message, whatever the version
        m.body = readValue(in, true, limits);
        p.messages.push_back(std::move(m));
    }
    requireEnd(in);
    return p;
}

std::vector<std::uint8_t> encodeAmf3(const Value& v) {
    std::vector<std::uint8_t> out;
    Amf3Writer(out).write(v);
    return out;
}

std::vector<std::uint8_t> encodeAmf0(const Value& v) {
    std::vector<std::uint8_t> out;
    Amf0Writer(out).write(v);
    return out;
}

Value decodeAmf3(const std::uint8_t* data, std::size_t size, Limits limits) {
    ByteReader in(data, size);
    Amf3Reader reader(in, limits);
    reader.reserveFor(size);
    Value v = reader.read();
    requireEnd(in);
    return v;
}

Value decodeAmf0(const std::uint8_t* data, std::size_t size, Limits limits) {
    ByteReader in(data, size);
    Value v = Amf0Reader(in, limits).read();
    requireEnd(in);
    return v;
}

}  // namespace dvk::amf
