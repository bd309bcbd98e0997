#pragma once
// Text trimming for the property stores' list values.

#include <optional>
#include <string>
#include <string_view>

namespace dvk {

class StringUtil {
  public:
    StringUtil() = delete;
    // Without leading and trailing blanks and tabs (other white space stays).
    static std::string trim(std::string_view s);
    static std::string trim(const std::string& s) { return trim(std::string_view(s)); }
    static std::string trim(const char* s) { return trim(std::string_view(s)); }
    static std::optional<std::string> trim(const std::optional<std::string>& s);
    // Without one pair of enclosing quotes, both ' or both ".
    static std::string trimQuotes(std::string_view s);
    static std::string trimQuotes(const std::string& s) { return trimQuotes(std::string_view(s)); }
    static std::string trimQuotes(const char* s) { return trimQuotes(std::string_view(s)); }
    static std::optional<std::string> trimQuotes(const std::optional<std::string>& s);
    // Lower case with the first word character of every word in upper case.
    static std::string toTitleCase(std::string_view s);
};

}  // namespace dvk
