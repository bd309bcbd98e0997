#pragma once
// What the map-object tests share: the sample environment's map settings,
// a fresh load service fetching from the test gateway, and the skin, UI and
// map art (the covers of the unbought land come from the UI and map art).

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/util/Config.h"
#include "game/util/MapConfig.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {

inline std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void useSampleMapSettingsAndArt(const std::string& assetHost) {
    Config env;
    env.populate(fileText(std::string(DVK_SOURCE_DIR) + "/assets/game_env"));
    MapConfig::getInstance().populate(env.getAllProperties());
    TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                               std::make_shared<TavroBandwidthProfiler>());
    TavroLoadItem::setAssetHost(assetHost);
    for (const char* library :
         {"/entities.json", "/ui.json", "/map.json", "/icons.json", "/harvest.json"})
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
}

}  // namespace dvk::testing
