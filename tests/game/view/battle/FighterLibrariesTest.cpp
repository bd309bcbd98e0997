// The fighters' art loaded through the real loader as one batch: a kind's
// own library, and the placeholder for a kind whose library fails, whose
// clips still play to their reports.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "BattleSceneFake.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/MapConfig.h"
#include "game/view/battle/FighterLibraries.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;
using namespace test;

TEST(FighterLibraries, AKindWithoutItsLibraryFightsWithThePlaceholder) {
    auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                   "/assets/database.local.xml");
    ASSERT_TRUE(r.ok) << r.error;
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
    // An art folder holding one kind's library and the placeholder only.
    fs::path dir = fs::temp_directory_path() / ("dvk_fighters_" + std::to_string(::getpid()));
    // create_directories makes the parent folder too, and overwrite_existing below lets a folder
    // left by an earlier run be used again.
    fs::create_directories(dir / "pet");
    for (const char* file : {"p910101.anim", "placeholder.anim"})
        fs::copy_file(fs::path(DVK_ART_DIR) / "anim/pet" / file, dir / "pet" / file,
                      fs::copy_options::overwrite_existing);
    // The art address has to point at the temporary folder before the load starts, and it ends in
    // a slash because file paths are appended to it.
    MapConfig::getInstance().populate({{"animations_assets_url", "file://" + dir.string() + "/"}});
    {
        net::CurlHttpTransport curl(Runtime::loop());
        net::HttpTransport::Scoped useCurl(curl);
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        FighterLibraries libraries;
        bool done = false;
        // 900004 shares the art key of 910101: one library serves both.
        libraries.loadFighterLibraries({"910101", "900004", "920101"}, [&] { done = true; });
        // The load runs on the real loop and the real clock, so a callback that never comes must
        // not hang the test. The loop ends on either condition, and the assertion on done tells
        // the two apart.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        Runtime::loop().run([&] { return done || std::chrono::steady_clock::now() > deadline; });
        ASSERT_TRUE(done);
        EXPECT_FALSE(libraries.usesPlaceholder("910101"));
        EXPECT_FALSE(libraries.usesPlaceholder("900004")) << "the key's library is shared";
        EXPECT_TRUE(libraries.usesPlaceholder("920101"));
        EXPECT_TRUE(libraries.clipsOf("910101")("p910101_Attack"));
        // The clip is still asked for under the missing kind's own name, so a fighter need not
        // know that its art is the placeholder's.
        ClipPtr stand = libraries.clipsOf("920101")("p920101_Attack");
        ASSERT_TRUE(stand) << "the placeholder's attack clip";
        EXPECT_EQ(stand->totalFrames(), 10);

        // The stand-in still strikes and reports.
        FakeBattleScene scene;
        auto fighter = [&](const char* kind, const char* side) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid(kind);
            auto model = std::make_shared<BattleObject>(pet, side, 1, BattleWorldOption{});
            model->setHealth(model->petHealth());
            auto view = std::make_shared<BattleCharacter>(model, scene, libraries.clipsOf(kind));
            scene.characters->addChild(view);
            return view;
        };
        auto attacker = fighter("920101", BattleObject::PLAYER);
        auto target = fighter("910101", BattleObject::ENEMY);
        scene.stage->tick();
        // The order names striker, target and a damage of 60, and is filled in before the attack
        // state starts the clip. The clip reports twice, so the 60 is dealt as 30 and 30.
        scene.order = {attacker.get(), target.get(), 60, 0};
        attacker->setState(BattleObject::ATTACK, target->ceil());
        scene.run([&] { return scene.reports.size() >= 2; });
        EXPECT_EQ(scene.parts, (std::vector<std::int32_t>{30, 30}));
        // The list must not be empty before its first entry is read, since a failed EXPECT above
        // does not stop the test.
        ASSERT_FALSE(scene.reports.empty());
        EXPECT_EQ(scene.reports[0], attacker.get());
        // The service is destroyed inside the block, while the transport it was used with is still
        // alive; curl and its scope end at the closing brace.
        TavroLoadService::destroyInstance();
    }
    TavroLoadItem::setTransport(nullptr);
    // MapConfig is shared by the whole process, so the address of the folder deleted below is
    // cleared for the tests that follow.
    MapConfig::getInstance().populate({});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dvk
