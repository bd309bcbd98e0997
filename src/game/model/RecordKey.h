#pragma once
// Keys of the database tables. Keys are text: a number used as a key stands
// for its decimal text, so the integer 3 and the text "3" name one row. Scans
// visit keys that are decimal integers in numeric order, then the other keys
// in text order.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace dvk {

class RecordKey {
public:
    // Text keys are viewed, not copied: a key lives only as long as the
    // text it was made from (a lookup argument, as a rule).
    RecordKey(std::string_view text) : text_(text) {}
    RecordKey(const std::string& text) : text_(text) {}
    RecordKey(const char* text) : text_(text ? text : "") {}
    // Numbers are written into the key itself.
    RecordKey(std::int32_t n) { setNumber(n); }
    RecordKey(std::int64_t n) { setNumber(n); }
    RecordKey(const RecordKey& other) { *this = other; }
    RecordKey& operator=(const RecordKey& other) {
        if (this == &other) return *this;
        if (other.ownsText()) {
            std::memcpy(digits_, other.digits_, sizeof digits_);
            text_ = std::string_view(digits_, other.text_.size());
        } else {
            text_ = other.text_;
        }
        return *this;
    }

    std::string_view text() const { return text_; }

private:
    bool ownsText() const { return text_.data() == digits_; }
    void setNumber(std::int64_t n) {
        auto end = std::to_chars(digits_, digits_ + sizeof digits_, n).ptr;
        text_ = std::string_view(digits_, static_cast<std::size_t>(end - digits_));
    }

    std::string_view text_;
    // Zeroed: the compiler cannot tell that the key hash, which reads whole
    // words, stays within the digits written.
    char digits_[20] = {};  // "-9223372036854775808"
};

// The scan order of table keys.
struct NumericFirstLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// True for an optional "-" followed by one or more digits.
bool isDecimalKey(std::string_view key);

inline bool isDecimalKey(std::string_view key) {
    if (!key.empty() && key.front() == '-') key.remove_prefix(1);
    if (key.empty()) return false;
    for (char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

namespace recordkey_detail {

// Compares two decimal integers of any length; 0 when equal in value.
inline int compareDecimal(std::string_view a, std::string_view b) {
    bool negA = !a.empty() && a.front() == '-';
    bool negB = !b.empty() && b.front() == '-';
    if (negA) a.remove_prefix(1);
    if (negB) b.remove_prefix(1);
    auto strip = [](std::string_view& s) {
        while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    };
    strip(a);
    strip(b);
    if (a == "0") negA = false;  // "-0" is zero
    if (b == "0") negB = false;
    if (negA != negB) return negA ? -1 : 1;
    int magnitude = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1)
                    : a.compare(b) < 0   ? -1
                    : a == b             ? 0
                                         : 1;
    return negA ? -magnitude : magnitude;
}

}  // namespace recordkey_detail

inline bool NumericFirstLess::operator()(std::string_view a, std::string_view b) const {
    bool numA = isDecimalKey(a);
    bool numB = isDecimalKey(b);
    if (numA != numB) return numA;
    if (numA) {
        int c = recordkey_detail::compareDecimal(a, b);
        if (c != 0) return c < 0;
        // Equal values written differently ("7", "07") stay distinct keys.
    }
    return a < b;
}

}  // namespace dvk
