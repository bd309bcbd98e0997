#pragma once
// Big-endian reads over untrusted bytes; every read checks what is left.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/amf/AmfError.h"

namespace dvk::amf {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return size_ - pos_; }
    bool atEnd() const { return pos_ >= size_; }

    void need(std::size_t n, const char* what) const {
        if (n > remaining()) [[unlikely]]
            truncated(what);
    }
    std::uint8_t u8() {
        need(1, "byte");
        return data_[pos_++];
    }
    // Whether a byte is left and it is `b`.
    bool nextIs(std::uint8_t b) const { return pos_ < size_ && data_[pos_] == b; }
    // Passes the byte that nextIs() found.
    void skip1() { ++pos_; }
    std::uint8_t peek() const {
        need(1, "byte");
        return data_[pos_];
    }
    std::uint16_t u16() {
        need(2, "u16");
        std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] << 8 | data_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    std::uint32_t u32() {
        need(4, "u32");
        std::uint32_t v = static_cast<std::uint32_t>(data_[pos_]) << 24 |
                          static_cast<std::uint32_t>(data_[pos_ + 1]) << 16 |
                          static_cast<std::uint32_t>(data_[pos_ + 2]) << 8 | data_[pos_ + 3];
        pos_ += 4;
        return v;
    }
    double f64() {
        need(8, "double");
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | data_[pos_ + i];
        pos_ += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    std::string_view bytes(std::size_t n, const char* what) {
        need(n, what);
        std::string_view v(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return v;
    }
    // A u16 length followed by that many bytes of UTF-8.
    std::string utf() { return std::string(bytes(u16(), "text")); }

    // Text built by the readers over this input, references included, so that
    // a few bytes repeating a long text cannot make the decoder allocate without
    // bound. Returns the running total.
    std::size_t addText(std::size_t n) { return textBytes_ += n; }
    std::size_t text() const { return textBytes_; }
    // Values decoded from this input, each shared one counted at every place
    // it is referenced, as a walker that copies the tree would meet them.
    std::size_t addNodes(std::size_t n) { return nodes_ += n; }
    std::size_t nodes() const { return nodes_; }

private:
    // Out of the way of the reads, which stay small enough to inline.
    [[noreturn, gnu::cold, gnu::noinline]] void truncated(const char* what) const {
        throw AmfError(std::string("truncated ") + what, pos_);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::size_t textBytes_ = 0;
    std::size_t nodes_ = 0;
};

}  // namespace dvk::amf
