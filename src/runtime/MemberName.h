#pragma once
// The name of an object member. Names are shared: each distinct name is kept
// once, for the whole program, in a table that is never emptied, and a member
// holds a pointer to it. A reply's thousands of members carry a few dozen
// names, so decoding one copies a pointer per member instead of a text, and
// freeing one frees no text. The table is bounded, so that untrusted input
// cannot grow it without limit: names past its bound, and long names, are
// owned by the member holding them instead.
//
// It reads as the const std::string its many readers take it as.

#include <compare>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace dvk {

class MemberName {
public:
    MemberName() noexcept : bits_(emptyBits()) {}
    MemberName(std::string_view text);
    MemberName(const char* text) : MemberName(std::string_view(text)) {}
    MemberName(const std::string& text) : MemberName(std::string_view(text)) {}
    MemberName(const MemberName& o) : bits_(o.owned() ? ownCopy(o.str()) : o.bits_) {}
    MemberName(MemberName&& o) noexcept : bits_(std::exchange(o.bits_, emptyBits())) {}
    MemberName& operator=(const MemberName& o) {
        if (this != &o) {
            MemberName copy(o);
            std::swap(bits_, copy.bits_);
        }
        return *this;
    }
    MemberName& operator=(MemberName&& o) noexcept {
        std::swap(bits_, o.bits_);
        return *this;
    }
    ~MemberName() {
        if (owned()) freeOwned();
    }

    const std::string& str() const noexcept {
        return *reinterpret_cast<const std::string*>(bits_ & ~kOwned);
    }
    operator const std::string&() const noexcept { return str(); }
    operator std::string_view() const noexcept { return str(); }
    // Whether the text is the table's (shared) rather than this name's own.
    bool shared() const noexcept { return !owned(); }

    // The reading half of std::string, for readers that used the text as one.
    std::size_t size() const noexcept { return str().size(); }
    std::size_t length() const noexcept { return str().size(); }
    bool empty() const noexcept { return str().empty(); }
    const char* data() const noexcept { return str().data(); }
    const char* c_str() const noexcept { return str().c_str(); }
    char operator[](std::size_t i) const noexcept { return str()[i]; }
    char front() const noexcept { return str().front(); }
    char back() const noexcept { return str().back(); }
    std::string::const_iterator begin() const noexcept { return str().begin(); }
    std::string::const_iterator end() const noexcept { return str().end(); }
    std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const {
        return str().substr(pos, n);
    }
    std::size_t find(std::string_view s, std::size_t pos = 0) const noexcept {
        return std::string_view(str()).find(s, pos);
    }
    std::size_t find(char c, std::size_t pos = 0) const noexcept { return str().find(c, pos); }
    std::size_t rfind(std::string_view s, std::size_t pos = std::string::npos) const noexcept {
        return std::string_view(str()).rfind(s, pos);
    }
    std::size_t rfind(char c, std::size_t pos = std::string::npos) const noexcept {
        return str().rfind(c, pos);
    }
    int compare(std::string_view s) const noexcept { return std::string_view(str()).compare(s); }
    bool starts_with(std::string_view s) const noexcept {
        return std::string_view(str()).starts_with(s);
    }
    bool ends_with(std::string_view s) const noexcept {
        return std::string_view(str()).ends_with(s);
    }

    friend bool operator==(const MemberName& a, const MemberName& b) noexcept {
        return a.bits_ == b.bits_ || a.str() == b.str();
    }
    // One form per text type, so that none is ambiguous with the name's own.
    friend bool operator==(const MemberName& a, std::string_view b) noexcept {
        return std::string_view(a.str()) == b;
    }
    friend bool operator==(const MemberName& a, const std::string& b) noexcept {
        return a.str() == b;
    }
    friend bool operator==(const MemberName& a, const char* b) noexcept {
        return std::string_view(a.str()) == std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const MemberName& a, const MemberName& b) noexcept {
        return std::string_view(a.str()) <=> std::string_view(b.str());
    }
    friend std::strong_ordering operator<=>(const MemberName& a, std::string_view b) noexcept {
        return std::string_view(a.str()) <=> b;
    }
    friend std::strong_ordering operator<=>(const MemberName& a, const std::string& b) noexcept {
        return std::string_view(a.str()) <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const MemberName& a, const char* b) noexcept {
        return std::string_view(a.str()) <=> std::string_view(b);
    }
    friend std::string operator+(const MemberName& a, std::string_view b) {
        std::string out(a.str());
        out.append(b);
        return out;
    }
    friend std::string operator+(std::string_view a, const MemberName& b) {
        std::string out(a);
        out.append(b.str());
        return out;
    }
    friend std::ostream& operator<<(std::ostream& os, const MemberName& n) { return os << n.str(); }

private:
    static constexpr std::uintptr_t kOwned = 1;
    static std::uintptr_t emptyBits() noexcept { return reinterpret_cast<std::uintptr_t>(&kEmpty); }
    bool owned() const noexcept { return (bits_ & kOwned) != 0; }
    static std::uintptr_t ownCopy(std::string_view text);
    void freeOwned() noexcept;

    static const std::string kEmpty;
    // The table's text, or this name's own one (heap) with the low bit set.
    std::uintptr_t bits_;
};

}  // namespace dvk

template <>
struct std::hash<dvk::MemberName> {
    std::size_t operator()(const dvk::MemberName& n) const noexcept {
        return std::hash<std::string_view>()(n.str());
    }
};
