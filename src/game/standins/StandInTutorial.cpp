/*
 * Reads the help text into a table and announces completion within the same call, and separately
 * serves battle scripts from a folder set beforehand.
 */
#include "game/standins/StandInTutorial.h"

#include "game/control/help/HelpFileReader.h"
#include <fstream>
#include <sstream>

#include "runtime/Log.h"

namespace dvk {

void StandInTutorial::init(const std::string& helpXml) {
    ++inits_;
    helpXml_ = helpXml;
    helps_ = readHelpFile(helpXml_, "the help file");
    log::debug("tutorial: " + std::to_string(helps_.size()) + " helps read; no step runs");
    events().dispatch(INIT_COMPLETE);
}

std::string StandInTutorial::tutorialBattleScript(int battle) const {
    // A number outside 1 to 3 or an unset folder gives an empty text silently; a file that does
    // not open is logged first.
    if (battle < 1 || battle > 3 || scriptFolder_.empty()) return {};
    const std::string path = scriptFolder_ + "/battle" + std::to_string(battle) + ".json";
    std::ifstream in(path);
    if (!in) {
        log::error("tutorial: no battle script " + path);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace dvk
