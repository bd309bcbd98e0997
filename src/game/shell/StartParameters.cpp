/*
 * Packs the shell's inputs and the fixed start-file addresses into a single object, whose key
 * names have to match what its readers look up.
 */
#include "game/shell/StartParameters.h"

namespace dvk {

std::string StartParameters::gameTextUrl(const std::string& language) {
    // The language goes in as it is given: "en" makes "/assets/local/text_en.xml".
    return "/assets/local/text_" + language + ".xml";
}

Value StartParameters::build(const StartParameterInputs& in) {
    // The name is left blank, and the cache buster is the same constant on each run.
    return Value::object({
        {"width", in.width},
        {"height", in.height},
        {"language", in.language},
        {"appVersion", in.appVersion},
        {"appId", in.appId},
        {"config_url", CONFIG_URL},
        {"game_text_url", gameTextUrl(in.language)},
        {"game_props_url", GAME_PROPS_URL},
        {"game_database_url", GAME_DATABASE_URL},
        {"help_url", HELP_URL},
        {"game_quest_url", GAME_QUEST_URL},
        {"cache_buster", CACHE_BUSTER},
        {"name", ""},
        {"updateUrl", in.updateUrl},
        {"gateway", in.gateway},
        {"photoMedium", PHOTO_MEDIUM},
        {"uid", in.uid},
    });
}

}  // namespace dvk
