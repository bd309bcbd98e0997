#pragma once
// A JSON text read once into one block, for readers that walk a document
// and let it go (the symbol libraries). Values sit in one flat table, texts
// are unescaped in place in the document's own copy of the text, and the
// members of an object are kept sorted by key, the last of a repeated key
// winning, so lookups and walks see what a map-based parser would.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dvk {

class JsonNode {
public:
    enum class Kind : std::uint8_t {
        Null,
        Boolean,
        Integer,
        Unsigned,
        Float,
        String,
        Array,
        Object
    };

    Kind kind() const { return kind_; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const {
        return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
    }
    // A number written without a fraction or an exponent.
    bool isInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
    bool isUnsigned() const { return kind_ == Kind::Unsigned; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool boolean() const { return boolean_; }
    // Any number as a double.
    double number() const;
    // An integer as a signed 64-bit value (an unsigned one above the signed
    // range wraps); a float cut toward zero, saturating at the range.
    std::int64_t integer() const;
    std::string_view text() const { return {str_, strLen_}; }

    // Members of an object, elements of an array; nothing for the rest.
    std::size_t size() const { return isArray() || isObject() ? count_ : 0; }
    bool empty() const { return size() == 0; }
    const JsonNode* begin() const { return kids_; }
    const JsonNode* end() const { return kids_ + size(); }
    const JsonNode& operator[](std::size_t i) const { return kids_[i]; }
    // The member's key, for a node inside an object.
    std::string_view key() const { return {key_, keyLen_}; }
    // The member of an object under `key`, or nullptr.
    const JsonNode* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // A compact text of the value with keys in order: equal values give
    // equal texts.
    std::string dump() const;
    // Appends a text quoted as dump() writes texts.
    static void quote(std::string_view text, std::string& out);

private:
    friend class JsonDocument;
    void dumpTo(std::string& out) const;

    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::uint32_t count_ = 0;
    std::uint32_t first_ = 0;  // index of the first child while building
    std::uint32_t strLen_ = 0;
    std::uint32_t keyLen_ = 0;
    union {
        double f;
        std::int64_t i;
        std::uint64_t u;
    } num_{0.0};
    const char* str_ = "";
    const char* key_ = "";
    const JsonNode* kids_ = nullptr;
};

class JsonDocument {
public:
    // Nesting deeper than this is refused as malformed.
    static constexpr std::size_t kMaxDepth = 512;

    explicit JsonDocument(std::string_view text);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // False when the text is not one JSON value; `errorByte` then gives the
    // 1-based position of the first character that could not be read (one
    // past the end for a text that stops short).
    bool ok() const { return ok_; }
    std::size_t errorByte() const { return errorByte_; }
    // The value read; null when the text is not JSON.
    const JsonNode& root() const { return root_; }

private:
    class Reader;
    std::string text_;
    std::vector<JsonNode> nodes_;
    JsonNode root_;
    bool ok_ = false;
    std::size_t errorByte_ = 0;
};

}  // namespace dvk
