#pragma once
// What the shell hands to the game root: the start parameters and the four
// start files as they arrived.

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "runtime/Value.h"

namespace dvk {

struct GameConfiguration {
    Value startParameters;   // an object; see StartParameters
    std::string gameProps;   // game_setting as text
    std::string gameText;    // the key=value lines of the text file's root
    std::string configData;  // game_env as text
    std::shared_ptr<pugi::xml_document> database;
};

}  // namespace dvk
