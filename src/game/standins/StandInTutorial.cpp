#include "game/standins/StandInTutorial.h"

#include "runtime/Log.h"

namespace dvk {

void StandInTutorial::init(const std::string& helpXml) {
    ++inits_;
    helpXml_ = helpXml;
    log::debug("tutorial: help file of " + std::to_string(helpXml.size()) +
               " characters kept; no step runs");
    events().dispatch(INIT_COMPLETE);
}

}  // namespace dvk
