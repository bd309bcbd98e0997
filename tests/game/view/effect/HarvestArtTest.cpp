// The generated art holds what the building views ask for: a construction
// site for every step and facing the skin rule names, and the farm's growth
// overlays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "iso/IsoBuilding.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

TEST(HarvestArt, EverySiteTheSkinRuleNamesIsThere) {
    auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                   "/assets/database.local.xml");
    ASSERT_TRUE(r.ok) << r.error;
    const fs::path folder = fs::path(DVK_ART_DIR) / "building";
    int sites = 0;
    // Walks each building kind through four facings and its own number of construction steps,
    // counted from 0. A kind with 3 steps is asked for steps 0, 1 and 2, which makes 12 keys.
    for (const auto& [id, kind] : GameObjectManager::getInstance().buildingMap()) {
        for (const char* facing : {"SW", "SE", "NW", "NE"})
            for (int step = 0; step < kind->total_construct_step; ++step) {
                const std::string key =
                    iso::IsoBuilding::cacheKeyFor(step, kind->total_construct_step, 7, kind->type(),
                                                  1, facing, kind->base_cache_key);
                // rfind with position 0 can match only at the start, so this is a prefix test.
                // Keys without the prefix are not looked for in this folder.
                if (key.rfind("Building_", 0) != 0) continue;
                ++sites;
                EXPECT_TRUE(fs::exists(folder / (key + ".anim"))) << key;
            }
    }
    // Without this the test would pass without checking a file if no key had the prefix.
    EXPECT_GT(sites, 0);
    // Buildings of up to five steps find their sites too.
    for (const char* size : {"2_2", "3_3"})
        for (int step = 0; step < 5; ++step)
            for (const char* facing : {"SW", "SE", "NW", "NE"}) {
                // Built by hand, independent of the database: 2 sizes, 5 steps and 4 facings give
                // 40 names such as Building_2_2_0_SW.
                const std::string key =
                    std::string("Building_") + size + "_" + std::to_string(step) + "_" + facing;
                EXPECT_TRUE(fs::exists(folder / (key + ".anim"))) << key;
            }
}

TEST(HarvestArt, TheFarmsOverlaysAndTheEffectsAreThere) {
    auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                   "/assets/database.local.xml");
    ASSERT_TRUE(r.ok) << r.error;
    auto& symbols = SymbolRegistry::global();
    symbols.load(std::string(DVK_ART_DIR) + "/harvest.json");
    std::vector<std::string> keys = {"Farm_Seed_SW", "dvk.gameUI.IndustryBuildingTips"};
    const Building* farm = GameObjectManager::getInstance().getBuildingById("220001");
    ASSERT_TRUE(farm);
    // Levels start at 1 and an empty product id marks the end, so the farm's own data decides how
    // many overlays are wanted. Each level adds two keys, the product's name with _SW and with
    // _Growing_SW.
    for (int level = 1; !farm->productIdForLevel(level).empty(); ++level) {
        const Product* p =
            GameObjectManager::getInstance().getProductById(farm->productIdForLevel(level));
        ASSERT_TRUE(p);
        keys.push_back(p->name + "_SW");
        keys.push_back(p->name + "_Growing_SW");
    }
    // Two fixed keys plus the two of a single level make 4, so this fails if the farm has no
    // product at level 1.
    EXPECT_GE(keys.size(), 4u);
    for (const std::string& key : keys) EXPECT_TRUE(symbols.has(key)) << key;
    // The cast gives null when the symbol is missing or is not a container, and the check below
    // stops before its children are read.
    auto tips = std::dynamic_pointer_cast<DisplayContainer>(
        symbols.create("dvk.gameUI.IndustryBuildingTips"));
    ASSERT_TRUE(tips);
    for (const char* child : {"tipText", "nameText", "TimeText", "finishText", "level"})
        EXPECT_TRUE(tips->getChildByName(child)) << child;
    // The burst must have exactly 23 frames, while the dust may be longer than the 14 it needs.
    EXPECT_EQ(symbols.createClip("dvk.effect.BuildingUpgrade")->totalFrames(), 23);
    EXPECT_GE(symbols.createClip("dvk.effect.BuildingConstruct2x2")->totalFrames(), 14);
    // The registry is global, so what was loaded here would stay for later tests.
    symbols.clear();
}

// The numbered icons the screens fetch by name: the level badge of every
// level a building or the player can have, and the activity row's gift bag.
TEST(HarvestArt, EveryNumberedIconTheScreensAskForIsThere) {
    auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                   "/assets/database.local.xml");
    ASSERT_TRUE(r.ok) << r.error;
    const fs::path folder = fs::path(DVK_ART_DIR) / "icon";
    // Asked for on its own, whatever the highest level turns out to be.
    std::vector<std::string> names = {"100"};
    int highest = 1;
    // Keeps the highest level at which a building still has a product. Kinds that stop at levels 3
    // and 5 give 5; with no products at all it stays 1.
    for (const auto& [id, kind] : GameObjectManager::getInstance().buildingMap())
        for (int level = 1; !kind->productIdForLevel(level).empty(); ++level)
            highest = std::max(highest, level);
    const int levels = static_cast<int>(lookups::levels().size());
    EXPECT_GT(levels, 1);
    // The longer range wins. With buildings up to 5 and 30 player levels, the icons 1 to 30 are
    // required.
    for (int level = 1; level <= std::max(highest, levels); ++level)
        names.push_back(std::to_string(level));
    // EXPECT lets the loop go on after a failure, so one run lists each missing icon.
    for (const std::string& name : names)
        EXPECT_TRUE(fs::exists(folder / (name + ".png"))) << "icon/" << name << ".png";
}

}  // namespace
}  // namespace dvk
