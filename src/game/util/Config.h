#pragma once
// One key=value store: the environment values, the game settings or the
// texts of one language (AppConfig holds the three). Keys are exact and
// case-sensitive. A missing key reads as the key itself; nothing throws.
//
// Line rules of the files: lines end at "\n" only (a "\r" before it stays in
// the value); empty lines are skipped; the key is everything before the first
// "=" and the value everything after it, untrimmed; a line without "=" is kept
// under the empty key; no comments, no escapes; a later line wins.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

class Config {
  public:
    static constexpr const char* DELIMITER = "_";
    static constexpr const char* PLACEHOLDER = "$";
    // The named placeholders, replaced in every value by the text store's
    // text of the name without braces.
    static const std::vector<std::string>& namedPlaceholders();
    // Nesting of named placeholders deeper than this is left unreplaced (a
    // text that names itself would otherwise never finish).
    static constexpr int kMaxPlaceholderDepth = 4;

    using Entries = std::map<std::string, std::string, std::less<>>;

    Config() = default;
    virtual ~Config() = default;
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Replaces every entry by the lines of one file's content.
    void populate(std::string_view content);

    // The value with named placeholders replaced; the first "\r" of the key
    // and of the result removed; a missing key returns the key.
    std::string getValue(std::string_view key) const;

    // The text with named placeholders, then "{0}", "{1}", ... replaced by
    // the arguments (the first occurrence of each index only). A missing key
    // returns the key; an empty text returns "unkown".
    std::string getText(std::string_view key, const std::vector<Value>& args = {}) const;
    template <class A, class... More>
    std::string getText(std::string_view key, const A& first, const More&... more) const {
        return getText(key, std::vector<Value>{Value(first), Value(more)...});
    }

    bool getBooleanValue(std::string_view key) const;
    std::int32_t getIntValue(std::string_view key) const;
    std::uint32_t getUintValue(std::string_view key) const;
    double getNumberValue(std::string_view key) const;
    std::vector<double> getNumberArray(std::string_view key) const;
    std::vector<std::string> getStringArray(std::string_view key) const;

    // The live entries (not a copy).
    const Entries& getAllProperties() const { return entries_; }
    bool hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    std::size_t size() const { return entries_.size(); }

    // Writes one entry; used only where start-up mends an unusable setting.
    void setValue(std::string_view key, std::string value);

    // Every distinct character (a UTF-8 code point) met in a value, in order
    // of first occurrence; kept across fills.
    std::vector<std::string> characters;

  protected:
    virtual std::string applyValueTransform(std::string value) const { return value; }
    bool _hasValueTransforms = false;

  private:
    friend class AppConfig;
    std::string lookupWithDepth(std::string_view key, int depth) const;
    std::string applyNamedPlaceholders(std::string value, int depth) const;
    void noteCharacters(const std::string& value);
    double readNumber(std::string_view key, const std::string& text) const;

    Entries entries_;
    std::unordered_set<std::string> characterSet_;
    // Keys whose unreadable number was logged since the last fill.
    mutable std::unordered_set<std::string> warnedKeys_;
};

}  // namespace dvk
