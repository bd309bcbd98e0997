#include "game/model/DatabaseXml.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dvk {

namespace {

enum : std::uint8_t {
    kNameStart = 1,
    kNameChar = 2,
    kSpace = 4,
    kValueStop = 8,  // ends the plain run of an attribute value
};

constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> c{};
    for (int i = 0; i < 256; ++i) {
        bool letter = (i >= 'a' && i <= 'z') || (i >= 'A' && i <= 'Z');
        bool start = letter || i == '_' || i == ':' || i >= 0x80;
        bool name = start || (i >= '0' && i <= '9') || i == '-' || i == '.';
        c[i] = static_cast<std::uint8_t>((start ? kNameStart : 0) | (name ? kNameChar : 0));
    }
    for (int s : {' ', '\t', '\n', '\r'}) c[s] |= kSpace;
    for (int s : {'"', '\'', '&', '<', '\t', '\n', '\r', '\0'}) c[s] |= kValueStop;
    return c;
}

constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

inline std::uint8_t classOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

#if !defined(__SSE2__)
static_assert(std::endian::native == std::endian::little, "the word scan reads bytes low first");

// The bytes of eight that may end the plain run of a value (quotes, '&', '<'
// and control bytes), as their high bits. Only the lowest is exact: a borrow
// may mark bytes above it, which the caller never looks at.
inline std::uint64_t mayStop(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    auto zeroIn = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    std::uint64_t below = (w - kOnes * 0x20) & ~w & kHighs;
    return zeroIn(w ^ (kOnes * '"')) | zeroIn(w ^ (kOnes * '\'')) | zeroIn(w ^ (kOnes * '&')) |
           zeroIn(w ^ (kOnes * '<')) | below;
}
#endif

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

// The scan itself: one cursor over the text, every step bounded by its end.
class DatabaseXmlScan {
public:
    DatabaseXmlScan(DatabaseXml& out, DatabaseRowSink& sink, std::string_view text)
        : out_(out),
          sink_(sink),
          begin_(text.data()),
          p_(text.data()),
          end_(text.data() + text.size()) {}

    DatabaseXml::Outcome run() {
        std::size_t n = static_cast<std::size_t>(end_ - p_);
        auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p_[i]); };
        if (n >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
            p_ += 3;
        } else if (n >= 2 &&
                   ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE))) {
            return DatabaseXml::Outcome::Unsupported;
        } else if ((n >= 1 && byte(0) == 0) || (n >= 2 && byte(1) == 0)) {
            return DatabaseXml::Outcome::Unsupported;  // UTF-16 or UTF-32 without a mark
        }
        start_ = p_;
        if (document()) {
            handOn();
            return DatabaseXml::Outcome::Read;
        }
        return unsupported_ ? DatabaseXml::Outcome::Unsupported : DatabaseXml::Outcome::Malformed;
    }

private:
    bool fail(const char* at, std::string what) {
        out_.errorOffset_ = static_cast<std::size_t>(at - begin_);
        out_.error_ = std::move(what);
        return false;
    }

    bool startsWith(const char* at, std::string_view s) const {
        return static_cast<std::size_t>(end_ - at) >= s.size() &&
               std::memcmp(at, s.data(), s.size()) == 0;
    }

    // The position just after the first `s` at or after `from`, or nullptr;
    // also nullptr when a NUL comes first, which ends any text.
    const char* after(const char* from, std::string_view s) const {
        std::string_view rest(from, static_cast<std::size_t>(end_ - from));
        std::size_t at = rest.find(s);
        if (at == std::string_view::npos || std::memchr(from, '\0', at)) return nullptr;
        return from + at + s.size();
    }

    // The hot loops run on a local cursor: a char read may alias the
    // members, which would otherwise be stored and loaded on every step.
    static const char* spaceEnd(const char* s, const char* end) {
        while (s < end && (classOf(*s) & kSpace)) ++s;
        return s;
    }
    void skipSpace() { p_ = spaceEnd(p_, end_); }

    // The name at `s`; empty when none starts there.
    static std::string_view nameAt(const char* s, const char* end) {
        const char* from = s;
        if (s < end && (classOf(*s) & kNameStart)) {
            ++s;
            while (s < end && (classOf(*s) & kNameChar)) ++s;
        }
        return {from, static_cast<std::size_t>(s - from)};
    }
    std::string_view name() {
        std::string_view n = nameAt(p_, end_);
        p_ += n.size();
        return n;
    }

    // An entity reference at `s` (on its '&'); its character goes to `into`
    // when given. Moves `s` past the ';'.
    bool entity(const char*& s, std::string* into) {
        const char* amp = s;
        const char* q = s + 1;
        const char* semi = q;
        while (semi < end_ && semi - q < 16 && *semi != ';') ++semi;
        if (semi >= end_ || *semi != ';') return fail(amp, "unknown entity");
        std::string_view ref(q, static_cast<std::size_t>(semi - q));
        char plain = 0;
        if (ref == "amp")
            plain = '&';
        else if (ref == "lt")
            plain = '<';
        else if (ref == "gt")
            plain = '>';
        else if (ref == "quot")
            plain = '"';
        else if (ref == "apos")
            plain = '\'';
        if (plain != 0) {
            if (into) into->push_back(plain);
        } else {
            if (ref.size() < 2 || ref[0] != '#') return fail(amp, "unknown entity");
            bool hex = ref[1] == 'x';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            std::uint32_t code = 0;
            auto [end, ec] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
                code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return fail(amp, "bad character reference");
            if (into) appendUtf8(*into, code);
        }
        s = semi + 1;
        return true;
    }

    // The end of the plain run of a value from `s`: the first closing
    // `quote`, '&', '<' or line break, tab or NUL, or the end of the text.
    static const char* plainRun(const char* s, const char* end, char quote) {
#if defined(__SSE2__)
        const __m128i quotes = _mm_set1_epi8(quote);
        const __m128i amps = _mm_set1_epi8('&');
        const __m128i lts = _mm_set1_epi8('<');
        const __m128i controls = _mm_set1_epi8(0x1F);
        while (end - s >= 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            __m128i stop = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, quotes), _mm_cmpeq_epi8(v, amps)),
                _mm_or_si128(_mm_cmpeq_epi8(v, lts), _mm_cmpeq_epi8(_mm_min_epu8(v, controls), v)));
            auto mask = static_cast<unsigned>(_mm_movemask_epi8(stop));
            if (mask == 0) {
                s += 16;
                continue;
            }
            s += std::countr_zero(mask);
            if (classOf(*s) & kValueStop) return s;
            ++s;  // another control byte is a plain character
        }
#else
        while (end - s >= 8) {
            std::uint64_t word;
            std::memcpy(&word, s, 8);
            std::uint64_t stops = mayStop(word);
            if (stops == 0) {
                s += 8;
                continue;
            }
            s += std::countr_zero(stops) / 8;
            // Another control byte, or the other quote, is a plain character.
            if ((classOf(*s) & kValueStop) && !((*s == '"' || *s == '\'') && *s != quote)) return s;
            ++s;
        }
#endif
        for (; s < end; ++s)
            if ((classOf(*s) & kValueStop) && !((*s == '"' || *s == '\'') && *s != quote)) return s;
        return s;
    }

    // Whether the text at `p` goes on with the bytes of `earlier`, a view
    // into the text before `p`.
    static bool sameBytes(const char* p, const char* end, std::string_view earlier) {
        std::size_t n = earlier.size();
        if (static_cast<std::size_t>(end - p) < n) return false;
#if defined(__SSE2__)
        // Sixteen bytes from p_ are in the text, and so from anything before it.
        if (n <= 16 && end - p >= 16) {
            __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(earlier.data()));
            auto equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
            unsigned wanted = (1u << n) - 1;
            return (equal & wanted) == wanted;
        }
#endif
        return std::memcmp(p, earlier.data(), n) == 0;
    }

    // The value of an attribute, on its opening quote at `p`; kept only when
    // `keep`. Returns the text after it, or nullptr when it is refused. Most
    // values are plain and are taken here; the rest are decoded apart, so
    // that this stays small enough to be inlined at every attribute.
    const char* valueAt(const char* p, const char* end, std::string_view& out, bool keep) {
        const char* from = p + 1;
        const char* close = plainRun(from, end, *p);
        if (close < end && *close == *p) {
            out = {from, static_cast<std::size_t>(close - from)};
            return close + 1;
        }
        p_ = p;
        return decodedValue(out, keep) ? p_ : nullptr;
    }

    // A value with entities, tabs or line breaks (decoded into a copy), or
    // one that is not closed; on its opening quote.
    [[gnu::noinline]] bool decodedValue(std::string_view& out, bool keep) {
        const char* open = p_;
        char quote = *p_++;
        const char* from = p_;
        p_ = plainRun(from, end_, quote);
        std::string* into = keep ? &out_.decoded_.emplace_back(from, p_) : nullptr;
        while (p_ < end_ && *p_ != quote) {
            char c = *p_;
            if (c == '&') {
                if (!entity(p_, into)) return false;
                continue;
            }
            if (c == '<') return fail(p_, "'<' in an attribute value");
            if (c == '\0') return fail(p_, "null character");
            ++p_;
            if (c == '\r' || c == '\t' || c == '\n') {
                if (c == '\r' && p_ < end_ && *p_ == '\n') ++p_;
                c = ' ';
            }
            if (into) into->push_back(c);
        }
        if (p_ >= end_) return fail(open, "unclosed attribute value");
        ++p_;
        if (into) out = *into;
        return true;
    }

    // The tag name, most often the one of the row before.
    std::string_view tagName() {
        std::size_t n = lastTag_.size();
        if (n != 0 && static_cast<std::size_t>(end_ - p_) > n && sameBytes(p_, end_, lastTag_) &&
            !(classOf(p_[n]) & kNameChar)) {
            std::string_view tag(p_, n);
            p_ += n;
            return tag;
        }
        return name();
    }

    // A start tag, after its '<'. Rows of a kind mostly repeat the row
    // before: the same tag and, before each value, the same text (spaces,
    // name, '=' and quote). Those runs are matched whole.
    bool startTag(const char* lt) {
        std::string_view tag = tagName();
        std::size_t depth = open_.size();
        if (depth == 0) ++roots_;
        bool keep = depth == 2 && roots_ == 1 && groupOpen_;
        bool sameTag = keep && haveLast_ && tag == lastTag_;
        // A run is rows of one tag; it is handed on when another tag comes
        // or when it is full.
        if (keep && (!sameTag || run_.size() == kRunRows)) handOn();
        std::size_t count = 0;
        if (sameTag) {
            // On local cursors and pointers: the stores of the attributes
            // might otherwise alias the members and reload them each time.
            std::size_t last = lastCount_;
            slot(last);  // room for the whole row
            XmlAttribute* row = out_.row_.data() + used_;
            const XmlAttribute* lastRow = out_.row_.data() + lastFirst_;
            std::string_view* gaps = gaps_.data() + used_;
            const std::string_view* lastGaps = gaps_.data() + lastFirst_;
            const char* p = p_;
            const char* end = end_;
            while (count < last) {
                std::string_view gap = lastGaps[count];
                if (!sameBytes(p, end, gap)) break;
                gaps[count] = std::string_view(p, gap.size());
                row[count].name = lastRow[count].name;
                p = valueAt(p + gap.size() - 1, end, row[count].value, true);  // on the quote
                if (!p) return false;
                ++count;
            }
            p_ = p;
        }
        bool sameNames = sameTag;  // so far
        std::size_t knownNames = count;
        const char* p = p_;
        const char* end = end_;
        for (;;) {
            const char* gap = p;
            p = spaceEnd(p, end);
            if (p >= end) return fail(lt, "unclosed tag <" + std::string(tag) + ">");
            if (*p == '/') {
                if (p + 1 >= end || p[1] != '>') return fail(p, "expected '/>'");
                p += 2;
                break;
            }
            if (*p == '>') {
                ++p;
                if (depth == 1) groupOpen_ = tag == "Group";
                open_.push_back(tag);
                break;
            }
            if (p == gap || !(classOf(*p) & kNameStart))
                return fail(p, "bad attribute in <" + std::string(tag) + ">");
            std::string_view attrName = nameAt(p, end);
            p += attrName.size();
            sameNames =
                sameNames && count < lastCount_ && attrName == out_.row_[lastFirst_ + count].name;
            p = spaceEnd(p, end);
            if (p >= end || *p != '=')
                return fail(p, "expected '=' after attribute " + std::string(attrName));
            p = spaceEnd(p + 1, end);
            if (p >= end || (*p != '"' && *p != '\''))
                return fail(p, "attribute " + std::string(attrName) + " has no quoted value");
            if (keep) {
                XmlAttribute& attr = slot(count);
                gaps_[used_ + count] = std::string_view(gap, static_cast<std::size_t>(p + 1 - gap));
                attr.name = attrName;
                p = valueAt(p, end, attr.value, true);
                if (!p) return false;
                ++count;
                if (sameNames) knownNames = count;
            } else {
                std::string_view ignored;
                p = valueAt(p, end, ignored, false);
                if (!p) return false;
            }
        }
        p_ = p;
        if (keep) {
            sameNames = sameNames && count == lastCount_;
            run_.push_back(RunRow{tag, used_, count, knownNames, sameTag, sameNames});
            lastTag_ = tag;
            haveLast_ = true;
            lastFirst_ = used_;
            lastCount_ = count;
            used_ += count;
        }
        return true;
    }

    // The place of the attribute at `index` of the row being read (and of
    // the text before its value, in gaps_).
    XmlAttribute& slot(std::size_t index) {
        std::size_t at = used_ + index;
        if (at >= out_.row_.size()) {
            out_.row_.resize(at * 2 + 16);
            gaps_.resize(at * 2 + 16);
        }
        return out_.row_[at];
    }

    // Hands the run on; the last row stays, at the front, for the next row
    // to be matched against.
    void handOn() {
        if (!run_.empty()) {
            handed_.clear();
            for (const RunRow& r : run_)
                handed_.push_back(DatabaseRow{r.tag,
                                              {out_.row_.data() + r.first, r.count},
                                              r.sameTag,
                                              r.sameNames,
                                              static_cast<std::uint32_t>(r.knownNames)});
            sink_.rows(handed_);
            run_.clear();
        }
        for (std::size_t i = 0; i < lastCount_; ++i) {
            out_.row_[i] = out_.row_[lastFirst_ + i];
            gaps_[i] = gaps_[lastFirst_ + i];
        }
        lastFirst_ = 0;
        used_ = lastCount_;
    }

    // An end tag, after its "</".
    bool endTag(const char* lt) {
        std::string_view tag = name();
        if (tag.empty()) return fail(lt, "bad end tag");
        if (open_.empty()) return fail(lt, "end tag </" + std::string(tag) + "> closes nothing");
        if (tag != open_.back())
            return fail(lt, "end tag </" + std::string(tag) + "> does not close <" +
                                std::string(open_.back()) + ">");
        skipSpace();
        if (p_ >= end_ || *p_ != '>') return fail(p_, "expected '>'");
        ++p_;
        open_.pop_back();
        return true;
    }

    // A processing instruction, after its "<?"; the declaration may name
    // an encoding this reader does not read.
    bool instruction(const char* lt) {
        std::string_view target = name();
        if (target.empty()) return fail(lt, "bad processing instruction");
        const char* close = after(p_, "?>");
        if (!close) return fail(lt, "unclosed processing instruction");
        if (lt == start_ && target == "xml") {
            std::string_view body(p_, static_cast<std::size_t>(close - 2 - p_));
            std::size_t at = body.find("encoding");
            if (at != std::string_view::npos) {
                std::size_t q = body.find_first_of("\"'", at);
                if (q != std::string_view::npos) {
                    std::size_t qEnd = body.find(body[q], q + 1);
                    std::string_view enc =
                        body.substr(q + 1, qEnd == std::string_view::npos ? std::string_view::npos
                                                                          : qEnd - q - 1);
                    if (!equalsNoCase(enc, "utf-8") && !equalsNoCase(enc, "utf8")) {
                        unsupported_ = true;
                        return false;
                    }
                }
            }
        }
        p_ = close;
        return true;
    }

    // Markup that starts "<!".
    bool declaration(const char* lt) {
        if (startsWith(lt, "<!--")) {
            const char* close = after(lt + 4, "-->");
            if (!close) return fail(lt, "unclosed comment");
            p_ = close;
            return true;
        }
        if (startsWith(lt, "<![CDATA[")) {
            const char* close = after(lt + 9, "]]>");
            if (!close) return fail(lt, "unclosed CDATA section");
            p_ = close;
            return true;
        }
        if (startsWith(lt, "<!DOCTYPE")) {
            unsupported_ = true;
            return false;
        }
        return fail(lt, "unknown markup");
    }

    // Text up to the next '<': entities must be known, and no NUL.
    bool text() {
        while (p_ < end_ && *p_ != '<') {
            if (*p_ == '&') {
                if (!entity(p_, nullptr)) return false;
            } else if (*p_ == '\0') {
                return fail(p_, "null character");
            } else {
                ++p_;
            }
        }
        return true;
    }

    bool document() {
        open_.reserve(8);
        for (;;) {
            if (!text()) return false;
            if (p_ >= end_) break;
            const char* lt = p_++;
            if (p_ >= end_) return fail(lt, "unclosed tag");
            char c = *p_;
            bool ok;
            if (c == '?') {
                ++p_;
                ok = instruction(lt);
            } else if (c == '!') {
                ok = declaration(lt);
            } else if (c == '/') {
                ++p_;
                ok = endTag(lt);
            } else if (classOf(c) & kNameStart) {
                ok = startTag(lt);
            } else {
                ok = fail(lt, "bad tag");
            }
            if (!ok) return false;
        }
        if (!open_.empty())
            return fail(end_, "unclosed element <" + std::string(open_.back()) + ">");
        if (roots_ == 0) return fail(end_, "no root element");
        return true;
    }

    DatabaseXml& out_;
    DatabaseRowSink& sink_;
    const char* begin_;
    const char* start_ = nullptr;  // after a byte order mark
    const char* p_;
    const char* end_;
    std::vector<std::string_view> open_;  // the elements open around p_
    std::string_view lastTag_;            // of the last row read
    bool haveLast_ = false;
    // The rows of the run not yet handed on. Their attributes are in the
    // reader's row buffer from index 0 on, the text before each value at the
    // same index in gaps_; the last row read is among them, or at the front.
    struct RunRow {
        std::string_view tag;
        std::size_t first;
        std::size_t count;
        std::size_t knownNames;
        bool sameTag;
        bool sameNames;
    };
    static constexpr std::size_t kRunRows = 64;  // a run stays in the near caches
    std::vector<RunRow> run_;
    std::vector<DatabaseRow> handed_;
    std::vector<std::string_view> gaps_;
    std::size_t used_ = 0;  // attributes in the buffer
    std::size_t lastFirst_ = 0;
    std::size_t lastCount_ = 0;
    bool groupOpen_ = false;  // the open element at depth one is a Group
    int roots_ = 0;
    bool unsupported_ = false;
};

namespace {

// Keeps every row, with its attributes back to back.
class KeptRows : public DatabaseRowSink {
public:
    KeptRows(std::vector<XmlRow>& rows, std::vector<XmlAttribute>& attributes)
        : rows_(rows), attributes_(attributes) {}
    void rows(std::span<const DatabaseRow> run) override {
        for (const DatabaseRow& row : run) {
            rows_.push_back(XmlRow{row.tag, static_cast<std::uint32_t>(attributes_.size()),
                                   static_cast<std::uint32_t>(row.attributes.size())});
            attributes_.insert(attributes_.end(), row.attributes.begin(), row.attributes.end());
        }
    }

private:
    std::vector<XmlRow>& rows_;
    std::vector<XmlAttribute>& attributes_;
};

}  // namespace

DatabaseXml::Outcome DatabaseXml::read(std::string_view text) {
    rows_.clear();
    attributes_.clear();
    KeptRows kept(rows_, attributes_);
    Outcome outcome = read(text, kept);
    if (outcome != Outcome::Read) {
        rows_.clear();
        attributes_.clear();
    }
    return outcome;
}

DatabaseXml::Outcome DatabaseXml::read(std::string_view text, DatabaseRowSink& sink) {
    decoded_.clear();
    error_.clear();
    errorOffset_ = 0;
    row_.clear();
    return DatabaseXmlScan(*this, sink, text).run();
}

}  // namespace dvk
