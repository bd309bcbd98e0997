#include "runtime/JsonDocument.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace dvk {

double JsonNode::number() const {
    switch (kind_) {
        case Kind::Integer:
            return static_cast<double>(num_.i);
        case Kind::Unsigned:
            return static_cast<double>(num_.u);
        case Kind::Float:
            return num_.f;
        default:
            return 0;
    }
}

std::int64_t JsonNode::integer() const {
    switch (kind_) {
        case Kind::Integer:
            return num_.i;
        case Kind::Unsigned:
            return static_cast<std::int64_t>(num_.u);
        case Kind::Float: {
            double f = num_.f;
            if (std::isnan(f)) return 0;
            if (f >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
            if (f <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(f);
        }
        default:
            return 0;
    }
}

const JsonNode* JsonNode::find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    // Members are sorted by key: small objects are scanned, larger searched.
    if (count_ <= 8) {
        for (const JsonNode* n = kids_; n != kids_ + count_; ++n)
            if (n->key() == key) return n;
        return nullptr;
    }
    const JsonNode* it =
        std::lower_bound(kids_, kids_ + count_, key,
                         [](const JsonNode& n, std::string_view k) { return n.key() < k; });
    return it != kids_ + count_ && it->key() == key ? it : nullptr;
}

void JsonNode::quote(std::string_view s, std::string& out) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
}

void JsonNode::dumpTo(std::string& out) const {
    char buf[32];
    switch (kind_) {
        case Kind::Null:
            out += "null";
            break;
        case Kind::Boolean:
            out += boolean_ ? "true" : "false";
            break;
        case Kind::Integer:
            out.append(buf, std::to_chars(buf, buf + sizeof buf, num_.i).ptr);
            break;
        case Kind::Unsigned:
            out.append(buf, std::to_chars(buf, buf + sizeof buf, num_.u).ptr);
            break;
        case Kind::Float:
            // marked apart from an integer of the same value
            out += 'f';
            out.append(buf, std::to_chars(buf, buf + sizeof buf, num_.f).ptr);
            break;
        case Kind::String:
            quote(text(), out);
            break;
        case Kind::Array:
            out += '[';
            for (std::uint32_t k = 0; k < count_; ++k) {
                if (k) out += ',';
                kids_[k].dumpTo(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (std::uint32_t k = 0; k < count_; ++k) {
                if (k) out += ',';
                quote(kids_[k].key(), out);
                out += ':';
                kids_[k].dumpTo(out);
            }
            out += '}';
            break;
    }
}

std::string JsonNode::dump() const {
    std::string out;
    dumpTo(out);
    return out;
}

// Reads the text without recursion: values wait on a stack until the list
// or object holding them closes, which moves them into the document's table.
class JsonDocument::Reader {
public:
    explicit Reader(JsonDocument& doc) : doc_(doc), s_(doc.text_.data()), n_(doc.text_.size()) {}

    // False with `at` set to the failing position.
    bool read() {
        auto byteAt = [&](std::size_t k) {
            return k < n_ ? static_cast<unsigned char>(s_[k]) : 0u;
        };
        if (byteAt(0) == 0xEF) {  // a byte order mark, whole or refused
            if (byteAt(1) != 0xBB) return fail(1);
            if (byteAt(2) != 0xBF) return fail(2);
            p_ = 3;
        }
        for (;;) {
            // A value is expected here.
            skipSpace();
            if (p_ >= n_) return fail(p_);
            char c = s_[p_];
            JsonNode v;
            if (c == '{' || c == '[') {
                if (open_.size() >= kMaxDepth) return fail(p_);
                open_.push_back({static_cast<std::uint32_t>(stack_.size()), c == '{'});
                ++p_;
                skipSpace();
                if (p_ < n_ && s_[p_] == (c == '{' ? '}' : ']')) {
                    ++p_;
                    v = close();
                } else if (c == '{') {
                    if (!readKey()) return false;
                    continue;
                } else {
                    continue;
                }
            } else if (c == '"') {
                ++p_;
                if (!readText(v.str_, v.strLen_)) return false;
                v.kind_ = JsonNode::Kind::String;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                if (!readNumber(v)) return false;
            } else if (c == 't') {
                if (!literal("true")) return false;
                v.kind_ = JsonNode::Kind::Boolean;
                v.boolean_ = true;
            } else if (c == 'f') {
                if (!literal("false")) return false;
                v.kind_ = JsonNode::Kind::Boolean;
            } else if (c == 'n') {
                if (!literal("null")) return false;
            } else {
                return unexpected();
            }
            // A value is complete: it ends the text, or is followed by a
            // comma or by the closing of what holds it (perhaps several).
            for (;;) {
                if (open_.empty()) {
                    skipSpace();
                    // a NUL byte ends the text, so that files padded with
                    // zeros read as they always have
                    if (p_ != n_ && s_[p_] != '\0') return unexpected();
                    doc_.root_ = v;
                    return true;
                }
                if (open_.back().object) {
                    v.key_ = open_.back().key;
                    v.keyLen_ = open_.back().keyLen;
                }
                stack_.push_back(v);
                skipSpace();
                if (p_ >= n_) return fail(p_);
                char d = s_[p_];
                if (d == ',') {
                    ++p_;
                    if (open_.back().object && !readKey()) return false;
                    break;
                }
                if (d != (open_.back().object ? '}' : ']')) return unexpected();
                ++p_;
                v = close();
            }
        }
    }

    std::size_t at() const { return at_; }

private:
    struct Open {
        std::uint32_t start;  // first child's place on the stack
        bool object;
        const char* key = "";
        std::uint32_t keyLen = 0;
    };

    bool fail(std::size_t at) {
        at_ = at;
        return false;
    }

    // Something stands where it cannot: the fault is placed where a reader
    // taking the text token by token would stop, at the end of the token
    // or at its first character that cannot belong to it.
    bool unexpected() {
        if (p_ >= n_) return fail(n_);
        char c = s_[p_];
        const char* word = c == 't' ? "true" : c == 'f' ? "false" : c == 'n' ? "null" : nullptr;
        if (word) {
            std::size_t k = 0;
            while (word[k] && p_ + k < n_ && s_[p_ + k] == word[k]) ++k;
            return fail(word[k] ? p_ + k : p_ + k - 1);
        }
        if (c == '"') {  // read whole: a fault inside it comes first
            ++p_;
            const char* text = nullptr;
            std::uint32_t length = 0;
            return readText(text, length) && fail(p_ - 1);
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            JsonNode number;
            return readNumber(number) && fail(p_ - 1);
        }
        return fail(p_);
    }

    void skipSpace() {
        while (p_ < n_) {
            char c = s_[p_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++p_;
        }
    }

    bool literal(const char* word) {
        for (const char* w = word; *w; ++w, ++p_)
            if (p_ >= n_ || s_[p_] != *w) return fail(p_);
        return true;
    }

    // `"key"` and its colon, for the member that follows.
    bool readKey() {
        skipSpace();
        if (p_ >= n_ || s_[p_] != '"') return unexpected();
        ++p_;
        Open& o = open_.back();
        if (!readText(o.key, o.keyLen)) return false;
        skipSpace();
        if (p_ >= n_ || s_[p_] != ':') return unexpected();
        ++p_;
        return true;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // The four hex digits after "\u".
    bool hex4(std::uint32_t& out) {
        out = 0;
        for (int k = 0; k < 4; ++k, ++p_) {
            int d = p_ < n_ ? hexDigit(s_[p_]) : -1;
            if (d < 0) return fail(p_);
            out = out * 16 + static_cast<std::uint32_t>(d);
        }
        return true;
    }

    // The bytes of one UTF-8 sequence starting at p_, checked as well formed
    // (no overlong forms, no surrogates, nothing past U+10FFFF).
    bool utf8Sequence(std::size_t& length) {
        auto b = [&](std::size_t k) {
            return p_ + k < n_ ? static_cast<unsigned char>(s_[p_ + k]) : 0u;
        };
        unsigned lead = b(0);
        unsigned lo = 0x80, hi = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;
        } else {
            return fail(p_);
        }
        if (b(1) < lo || b(1) > hi) return fail(p_ + 1);
        for (std::size_t k = 2; k < length; ++k)
            if (b(k) < 0x80 || b(k) > 0xBF) return fail(p_ + k);
        return true;
    }

    // A text after its opening quote, unescaped in place: what is written
    // never passes what has been read.
    bool readText(const char*& out, std::uint32_t& length) {
        char* text = doc_.text_.data();
        std::size_t w = p_;
        const std::size_t begin = p_;
        for (;;) {
            if (p_ >= n_) return fail(p_);
            unsigned char c = static_cast<unsigned char>(s_[p_]);
            if (c == '"') {
                ++p_;
                break;
            }
            if (c < 0x20) return fail(p_);
            if (c < 0x80 && c != '\\') {
                text[w++] = static_cast<char>(c);
                ++p_;
                continue;
            }
            if (c >= 0x80) {
                std::size_t len = 0;
                if (!utf8Sequence(len)) return false;
                for (std::size_t k = 0; k < len; ++k) text[w++] = s_[p_++];
                continue;
            }
            ++p_;  // the backslash
            if (p_ >= n_) return fail(p_);
            char e = s_[p_++];
            // the one-letter escapes and what they stand for
            static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
            if (const std::size_t at = kFrom.find(e); at != std::string_view::npos) {
                text[w++] = kTo[at];
                continue;
            }
            if (e != 'u') return fail(p_ - 1);
            std::uint32_t cp = 0;
            if (!hex4(cp)) return false;
            if (cp >= 0xDC00 && cp <= 0xDFFF) return fail(p_ - 1);
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // a high surrogate needs its low half next
                if (p_ >= n_ || s_[p_] != '\\') return fail(p_);
                if (p_ + 1 >= n_ || s_[p_ + 1] != 'u') return fail(p_ + 1);
                p_ += 2;
                std::uint32_t low = 0;
                if (!hex4(low)) return false;
                if (low < 0xDC00 || low > 0xDFFF) return fail(p_ - 1);
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            w += encode(cp, text + w);
        }
        out = text + begin;
        length = static_cast<std::uint32_t>(w - begin);
        return true;
    }

    static std::size_t encode(std::uint32_t cp, char* out) {
        if (cp < 0x80) {
            out[0] = static_cast<char>(cp);
            return 1;
        }
        if (cp < 0x800) {
            out[0] = static_cast<char>(0xC0 | (cp >> 6));
            out[1] = static_cast<char>(0x80 | (cp & 0x3F));
            return 2;
        }
        if (cp < 0x10000) {
            out[0] = static_cast<char>(0xE0 | (cp >> 12));
            out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[2] = static_cast<char>(0x80 | (cp & 0x3F));
            return 3;
        }
        out[0] = static_cast<char>(0xF0 | (cp >> 18));
        out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[3] = static_cast<char>(0x80 | (cp & 0x3F));
        return 4;
    }

    bool digits() {
        if (p_ >= n_ || s_[p_] < '0' || s_[p_] > '9') return fail(p_);
        while (p_ < n_ && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; an integer too large for
    // 64 bits is kept as a float.
    bool readNumber(JsonNode& v) {
        const std::size_t begin = p_;
        bool negative = s_[p_] == '-';
        if (negative) ++p_;
        if (p_ < n_ && s_[p_] == '0')
            ++p_;
        else if (!digits())
            return false;
        bool whole = true;
        if (p_ < n_ && s_[p_] == '.') {
            ++p_;
            whole = false;
            if (!digits()) return false;
        }
        if (p_ < n_ && (s_[p_] == 'e' || s_[p_] == 'E')) {
            ++p_;
            whole = false;
            if (p_ < n_ && (s_[p_] == '+' || s_[p_] == '-')) ++p_;
            if (!digits()) return false;
        }
        const char* first = s_ + begin;
        const char* last = s_ + p_;
        if (whole) {
            if (negative) {
                if (std::from_chars(first, last, v.num_.i).ec == std::errc()) {
                    v.kind_ = JsonNode::Kind::Integer;
                    return true;
                }
            } else if (std::from_chars(first, last, v.num_.u).ec == std::errc()) {
                v.kind_ = JsonNode::Kind::Unsigned;
                return true;
            }
        }
        v.kind_ = JsonNode::Kind::Float;
        if (std::from_chars(first, last, v.num_.f).ec != std::errc()) {
            // Out of range: too small reads as zero (what the C library
            // gives, read in the C locale whatever the program's is), too
            // large is refused.
            static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
            std::string token(first, last);
            v.num_.f =
                c ? strtod_l(token.c_str(), nullptr, c) : std::strtod(token.c_str(), nullptr);
            if (std::isinf(v.num_.f)) return fail(p_ - 1);
        }
        return true;
    }

    // Ends the innermost list or object: its children move into the table,
    // an object's sorted by key with the last of a repeated key kept.
    JsonNode close() {
        Open o = open_.back();
        open_.pop_back();
        auto first = stack_.begin() + o.start;
        auto last = stack_.end();
        if (o.object && last - first > 1) {
            auto byKey = [](const JsonNode& a, const JsonNode& b) { return a.key() < b.key(); };
            if (last - first <= 16) {
                // most objects are small and often in order already: sorted
                // in place, stable, with nothing allocated
                for (auto it = first + 1; it != last; ++it)
                    for (auto at = it; at != first && byKey(*at, *(at - 1)); --at)
                        std::iter_swap(at, at - 1);
            } else {
                std::stable_sort(first, last, byKey);
            }
            auto out = first;
            for (auto it = first; it != last; ++it)
                if (it + 1 == last || (it + 1)->key() != it->key()) *out++ = *it;
            last = out;
        }
        JsonNode v;
        v.kind_ = o.object ? JsonNode::Kind::Object : JsonNode::Kind::Array;
        v.first_ = static_cast<std::uint32_t>(doc_.nodes_.size());
        v.count_ = static_cast<std::uint32_t>(last - first);
        doc_.nodes_.insert(doc_.nodes_.end(), first, last);
        stack_.resize(o.start);
        return v;
    }

    JsonDocument& doc_;
    const char* s_;
    std::size_t n_;
    std::size_t p_ = 0;
    std::size_t at_ = 0;
    std::vector<JsonNode> stack_;
    std::vector<Open> open_;
};

JsonDocument::JsonDocument(std::string_view text) : text_(text) {
    Reader reader(*this);
    ok_ = reader.read();
    if (!ok_) {
        errorByte_ = reader.at() + 1;
        nodes_.clear();
        root_ = JsonNode();
        return;
    }
    // The table no longer grows: children are found by address from here.
    const JsonNode* base = nodes_.data();
    for (JsonNode& n : nodes_)
        if (n.kind_ == JsonNode::Kind::Array || n.kind_ == JsonNode::Kind::Object)
            n.kids_ = base + n.first_;
    if (root_.kind_ == JsonNode::Kind::Array || root_.kind_ == JsonNode::Kind::Object)
        root_.kids_ = base + root_.first_;
}

}  // namespace dvk
