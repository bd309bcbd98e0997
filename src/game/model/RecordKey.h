#pragma once
// Keys of the database tables. Keys are text: a number used as a key stands
// for its decimal text, so the integer 3 and the text "3" name one row. Scans
// visit keys that are decimal integers in numeric order, then the other keys
// in text order.

#include <cstdint>
#include <string>
#include <string_view>

namespace dvk {

class RecordKey {
  public:
    RecordKey(std::string_view text) : text_(text) {}
    RecordKey(const std::string& text) : text_(text) {}
    RecordKey(const char* text) : text_(text ? text : "") {}
    RecordKey(std::int32_t n) : text_(std::to_string(n)) {}
    RecordKey(std::int64_t n) : text_(std::to_string(n)) {}

    const std::string& text() const { return text_; }

  private:
    std::string text_;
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
