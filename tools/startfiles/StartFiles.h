#pragma once
// Reading the start files from an assets folder: game_env, game_setting, the
// text file of a language and, when present, the game database.

#include <optional>
#include <string>

namespace dvk {

struct StartFilesReport {
    bool ok = false;
    std::string error;  // names the file and, for XML, the place of the fault
    std::string language;
    std::size_t envKeys = 0, settingKeys = 0, textKeys = 0;
    bool hasDatabase = false;
    std::size_t databaseGroups = 0, databaseRows = 0;
};

class StartFiles {
  public:
    // The text-file code of a device language ("zh-Hans" -> "zh_CN"); other
    // codes read as "en".
    static std::string textLanguage(const std::string& deviceLanguage);
    // Reads the files and fills AppConfig and MapConfig.
    static StartFilesReport load(const std::string& assetsDir, const std::string& language);
};

}  // namespace dvk
