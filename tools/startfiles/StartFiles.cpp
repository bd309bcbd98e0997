/*
 * Reads the start files of an assets folder as whole strings, checks the text file and the
 * optional database, and fills the global AppConfig and MapConfig stores. Each step that fails
 * puts its message into the report and returns early with ok still false. The stores are filled
 * last, so a failed read or parse leaves them as they were.
 */
#include "StartFiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "game/util/AppConfig.h"
#include "game/util/GameTextParser.h"
#include "game/util/MapConfig.h"

namespace dvk {
namespace {

std::optional<std::string> readFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": no such file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    // A file that could not be opened is neither good nor at its end, and is caught here. An empty
    // file passes and gives an empty string, since the failed insertion marks out, not in.
    if (!in.good() && !in.eof()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return out.str();
}

std::string placeOf(const std::string& text, std::ptrdiff_t offset) {
    int line = 1, column = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string StartFiles::textLanguage(const std::string& deviceLanguage) {
    static const std::map<std::string, std::string> table = {{"zh-Hant", "zh_TW"},
                                                             {"en", "en"},
                                                             {"zh_TW", "zh_TW"},
                                                             {"zh_CN", "zh_CN"},
                                                             {"zh-Hans", "zh_CN"}};
    // The match is exact, including case, so "fr" and plain "zh" both fall back to "en".
    auto it = table.find(deviceLanguage);
    return it == table.end() ? "en" : it->second;
}

StartFilesReport StartFiles::load(const std::string& assetsDir, const std::string& language) {
    StartFilesReport report;
    report.language = language;
    const std::string envPath = assetsDir + "/game_env";
    const std::string settingPath = assetsDir + "/game_setting";
    const std::string textPath = assetsDir + "/local/text_" + language + ".xml";
    const std::string databasePath = assetsDir + "/database.local.xml";

    const auto env = readFile(envPath, report.error);
    if (!env) return report;
    const auto settings = readFile(settingPath, report.error);
    if (!settings) return report;
    const auto textXml = readFile(textPath, report.error);
    if (!textXml) return report;
    const GameTextParseResult text = GameTextParser::parse(*textXml);
    if (!text.ok) {
        report.error = textPath + ": not a well-formed text file: " + text.error;
        return report;
    }

    std::error_code ec;
    // An absent database is no error: hasDatabase stays false and loading goes on. One that is
    // present must be readable and well-formed, or the whole load fails.
    if (std::filesystem::exists(databasePath, ec)) {
        const auto databaseXml = readFile(databasePath, report.error);
        if (!databaseXml) return report;
        pugi::xml_document doc;
        const auto parsed = doc.load_buffer(databaseXml->data(), databaseXml->size());
        if (!parsed) {
            report.error = databasePath + ": not well-formed XML: " + parsed.description() +
                           " at " + placeOf(*databaseXml, parsed.offset);
            return report;
        }
        report.hasDatabase = true;
        for (const pugi::xml_node group : doc.document_element().children()) {
            if (group.type() != pugi::node_element) continue;
            const char* name = group.name();
            // pugixml keeps the prefix in the name, so the part after the colon is compared:
            // "x:Group" and "Group" both count, "Groups" does not.
            const char* colon = std::strchr(name, ':');
            if (std::strcmp(colon ? colon + 1 : name, "Group") != 0) continue;
            ++report.databaseGroups;
            for (const pugi::xml_node row : group.children()) {
                // Only direct child elements count as rows; comments, text and deeper elements do
                // not.
                if (row.type() == pugi::node_element) ++report.databaseRows;
            }
        }
    }

    AppConfig::populate(text.text, *settings, *env);
    // Must follow AppConfig::populate, because it copies its properties from AppConfig::env.
    MapConfig::getInstance().populate(AppConfig::env.getAllProperties());
    report.envKeys = AppConfig::env.size();
    report.settingKeys = AppConfig::game.size();
    report.textKeys = AppConfig::text.size();
    report.ok = true;
    return report;
}

}  // namespace dvk
