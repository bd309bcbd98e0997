#pragma once
// Where the local store's files live: the folder chosen by the program, else
// the environment variable DVK_DATA_DIR, else the folder of the setting
// `local_store_folder` of game_env (which the game root passes in), else
// $XDG_DATA_HOME/dvk, else ~/.local/share/dvk, else a folder under the
// temporary directory.

#include <string>
#include <string_view>

namespace dvk {

class LocalStoreLocation {
public:
    static constexpr const char* kEnvVariable = "DVK_DATA_DIR";
    static constexpr const char* kSettingKey = "local_store_folder";

    // The folder in force.
    static std::string dataFolder();
    // Sets (or with "" unsets) the program's choice.
    static void setDataFolder(std::string folder);
    // Sets (or with "" unsets) the folder of the settings.
    static void setSettingFolder(std::string folder);
    // The file of a store name and path below a folder; empty when the name
    // or path would leave the folder (".." or a "/" in the name).
    static std::string fileFor(std::string_view folder, std::string_view name,
                               std::string_view path);

private:
    static std::string& chosen();
    static std::string& setting();
};

}  // namespace dvk
