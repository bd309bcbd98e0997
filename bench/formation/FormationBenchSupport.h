/*
 * Answers picture requests from local PNG files and loads a game database with extra formation
 * rows. A request is served inside the call that makes it, so no waiting enters a timing. The
 * database is patched as text, written to a temporary file and loaded into the global object
 * manager, so that must happen before formations are read.
 */
#pragma once
// What the formation benchmarks share: pictures read from the generated art
// folder, and the sample database with formations 5 to 12 added.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/model/player/GameObjectManager.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/LoadData.h"
#include "runtime/display/BitmapData.h"

namespace dvk::bench {

class ArtPictures : public ITavroLoadService {
public:
    void initialize(std::shared_ptr<ITavroCacheManager>,
                    std::shared_ptr<ITavroBandwidthProfiler>) override {}
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
    ClassDefinition getDomainClassDefinition(const std::string&,
                                             const std::string&) const override {
        return {};
    }
    bool hasDomainClassDefinition(const std::string&, const std::string&) const override {
        return false;
    }
    bool hasClassDefinition(const std::string&) const override { return false; }
    void load(const LoadItemPtr& item) override {
        // Makes an empty slot for a new URL; a filled one skips the file.
        auto& slot = cache[item->url()];
        if (!slot) {
            std::string path = item->url();
            // Cuts the 7 characters of "/assets" and keeps the slash; other URLs serve as paths
            // unchanged.
            if (path.rfind("/assets/", 0) == 0) path = std::string(DVK_ART_DIR) + path.substr(7);
            slot = BitmapData::loadPng(path);
            // A file that cannot be read becomes one pixel, cached too, so it is not tried again.
            if (!slot) slot = BitmapData::create(1, 1);
        }
        // Each request gets its own Bitmap over shared pixels, since a display object has one
        // parent at a time.
        item->setData(LoadData::ofBitmap(std::make_shared<Bitmap>(slot)));
    }
    void precache(const std::string&) override {}
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return nullptr; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override { return nullptr; }
    std::string toString() const override { return "ArtPictures"; }
    std::map<std::string, BitmapDataPtr> cache;
};

inline void loadDatabaseWithFormations5To12() {
    // The sample database with formations 5 to 12 added.
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
    std::stringstream all;
    all << in.rdbuf();
    std::string xml = all.str();
    std::string rows;
    for (int id = 5; id <= 12; ++id)
        rows += "<ZhenFa id=\"" + std::to_string(id) + "\" name=\"zhenfa_" + std::to_string(id) +
                "\" position=\"0,2,4,6,8\" level=\"1,1,1,2,3\" unlock_level=\"" +
                std::to_string(id) + "\" cash_cost=\"0\" require=\"12\" effect=\"2\"/>\n";
    // The tag must be present: otherwise find gives npos and insert throws.
    xml.insert(xml.find("<ZhenFaEffect"), rows);
    const auto path = std::filesystem::temp_directory_path() / "dvk-bench-formations.xml";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // loaded.
    std::ofstream(path) << xml;
    GameObjectManager::getInstance().load(path.string());
}

}  // namespace dvk::bench
