/*
 * Maps five device codes to text-file codes by exact, case-sensitive match: "zh-Hant" gives
 * "zh_TW", while "fr", which is not listed, gives "en".
 */
#include "game/shell/LanguageTable.h"

namespace dvk {

LanguageTable::LanguageTable()
    : languages_{{"zh-Hant", "zh_TW"},
                 {"en", "en"},
                 {"zh_TW", "zh_TW"},
                 {"zh_CN", "zh_CN"},
                 {"zh-Hans", "zh_CN"}} {}

std::string LanguageTable::lookup(std::string_view deviceLanguage) const {
    auto it = languages_.find(std::string(deviceLanguage));
    return it == languages_.end() ? "en" : it->second;
}

}  // namespace dvk
