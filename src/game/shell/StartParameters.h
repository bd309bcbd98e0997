#pragma once
// The start parameters the shell hands to the game root, and the addresses of
// the start files relative to the install folder.

#include <string>

#include "runtime/Value.h"

namespace dvk {

struct StartParameterInputs {
    double width = 1024;
    double height = 768;
    std::string language = "en";
    std::string appVersion;
    std::string appId;
    std::string gateway;
    std::string updateUrl;
    std::string uid;
};

class StartParameters {
public:
    static constexpr const char* CONFIG_URL = "/assets/game_env";
    static constexpr const char* GAME_PROPS_URL = "/assets/game_setting";
    static constexpr const char* GAME_DATABASE_URL = "/assets/database.local.xml";
    static constexpr const char* HELP_URL = "/assets/help.xml";
    static constexpr const char* GAME_QUEST_URL = "/assets/quest/quest.xml";
    static constexpr const char* CACHE_BUSTER = "666666";
    static constexpr const char* PHOTO_MEDIUM = "./assets/npc.png";

    // "/assets/local/text_" + language + ".xml"
    static std::string gameTextUrl(const std::string& language);
    // The object of every key the game root and the session read.
    static Value build(const StartParameterInputs& in);
};

}  // namespace dvk
