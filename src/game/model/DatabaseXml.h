#pragma once
// A one-pass reader of game database text. It checks that the text is
// well-formed XML and hands on the rows (the element children of the first
// root element's Group children) with their attributes as views into the
// text, one by one as it meets them, or keeps them all.
// An attribute value is copied only when it holds an entity or a tab or line
// break, which are decoded and normalised as a general XML parser would
// (entities replaced, each tab, line break or CR LF pair one space). Text,
// comments, CDATA sections and processing instructions are checked and
// skipped. A document type declaration or an encoding other than UTF-8 is
// left to the general parser.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dvk {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;  // decoded
};

struct XmlRow {
    std::string_view name;
    std::uint32_t firstAttribute = 0;
    std::uint32_t attributeCount = 0;
};

// One row as it is met.
struct DatabaseRow {
    std::string_view tag;
    std::span<const XmlAttribute> attributes;
    // The row before (of any tag) had the same tag; and also the same
    // attribute names in the same order.
    bool sameTag = false;
    bool sameNames = false;
    // The first so many attribute names are those of the row before, in
    // order (none unless sameTag).
    std::uint32_t knownNames = 0;
};

// Takes the rows in document order, in runs of rows of one tag. The views
// stay valid as long as the text; the rows and their attribute lists only
// during the call.
class DatabaseRowSink {
public:
    virtual ~DatabaseRowSink() = default;
    virtual void rows(std::span<const DatabaseRow> run) = 0;
};

class DatabaseXml {
public:
    enum class Outcome {
        Read,
        Malformed,    // error() and errorOffset() say what and where
        Unsupported,  // a document type or another encoding: use the general parser
    };

    // Reads `text`, which must outlive the rows and attributes, and keeps
    // the rows.
    Outcome read(std::string_view text);
    // Reads `text`, handing each row to `sink` as it is read; rows already
    // handed on stay handed on when the text turns out malformed later.
    Outcome read(std::string_view text, DatabaseRowSink& sink);

    const std::string& error() const { return error_; }
    std::size_t errorOffset() const { return errorOffset_; }

    // The rows in document order, and their attributes in document order.
    const std::vector<XmlRow>& rows() const { return rows_; }
    std::span<const XmlAttribute> attributesOf(const XmlRow& row) const {
        return {attributes_.data() + row.firstAttribute, row.attributeCount};
    }

private:
    std::vector<XmlRow> rows_;
    std::vector<XmlAttribute> attributes_;
    std::deque<std::string> decoded_;  // values that could not stay views
    std::vector<XmlAttribute> row_;    // the attributes of the rows being read
    std::string error_;
    std::size_t errorOffset_ = 0;

    friend class DatabaseXmlScan;
};

}  // namespace dvk
