#pragma once
// Device language codes to the codes of the text files. A code the table
// does not know reads as English.

#include <map>
#include <string>
#include <string_view>

namespace dvk {

class LanguageTable {
public:
    LanguageTable();

    // The text-file code of a device language code ("zh-Hans" -> "zh_CN").
    std::string lookup(std::string_view deviceLanguage) const;

    const std::map<std::string, std::string>& entries() const { return languages_; }

private:
    std::map<std::string, std::string> languages_;
};

}  // namespace dvk
