#include "game/standins/StandInTutorial.h"

#include "game/control/help/HelpFileReader.h"
#include "runtime/Log.h"

namespace dvk {

void StandInTutorial::init(const std::string& helpXml) {
    ++inits_;
    helpXml_ = helpXml;
    helps_ = readHelpFile(helpXml_, "the help file");
    log::debug("tutorial: " + std::to_string(helps_.size()) + " helps read; no step runs");
    events().dispatch(INIT_COMPLETE);
}

}  // namespace dvk
