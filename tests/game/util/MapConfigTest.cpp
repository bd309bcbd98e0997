/*
 * Checks MapConfig, the singleton that holds asset addresses and builds full ones from names. It
 * works on a copy of the environment settings, so SetUp has to fill AppConfig::env before it calls
 * populate. The instance outlives a single test, and populating it again gives each test the same
 * values.
 */
#include <gtest/gtest.h>

#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

class MapConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig::clear();
        AppConfig::text.populate("coin=gold");
        // The mixed line ends are deliberate: the sound address ends in "\r\n", and its "\r" must
        // not become part of the value.
        AppConfig::env.populate(
            "assets_url=/assets/\nbuilding_assets_url=/b/$_$.anim\nsound_assets_url=/s/$.mp3\r\n"
            "tip={coin}");
        MapConfig::getInstance().populate(AppConfig::env.getAllProperties());
    }
    void TearDown() override { AppConfig::clear(); }
};

TEST_F(MapConfigTest, LookupAndTemplates) {
    MapConfig& m = MapConfig::getInstance();
    // Only the first "$" is filled, so the second one is still there.
    EXPECT_EQ(MapConfig::fillTemplate(m.getValue("building_assets_url"), "house"),
              "/b/house_$.anim");
    EXPECT_EQ(m.getValue("sound_assets_url"), "/s/$.mp3");  // "\r" removed
    EXPECT_EQ(m.getValue("tip"), "{coin}");                 // no placeholders here
    log::Capture cap;
    EXPECT_EQ(m.getValue("nope"), "");
    EXPECT_TRUE(cap.contains("can not find this asset_url::nope"));
    // Through the env store a missing key reads as its name.
    EXPECT_EQ(AppConfig::env.getValue("nope"), "nope");
}

TEST_F(MapConfigTest, AddressBuilders) {
    const MapConfig& m = MapConfig::getInstance();
    // Names go in unchanged, so "pets/cat" yields a subfolder. Passing false for the technology
    // icon picks the "_disable" picture, and the skill and gift addresses keep their "$" unfilled.
    const std::pair<std::string, std::string> cases[] = {
        {m.getIconAssectUrl("star"), "/assets/icon/star.png"},
        {m.getItemAssectUrl("axe"), "/assets/item/axe.png"},
        {m.getEquipmentAssectUrl("pets/cat"), "/assets/equipment/pets/cat.png"},
        {m.getPetIndustryAssectUrl("p"), "/assets/industry/p.png"},
        {m.getPetAssectUrl("p"), "/assets/pets/p.png"},
        {m.getRaidIconAssetUrl("r"), "/assets/raid/r.png"},
        {m.getNoprofileIconAssectUrl(), "/assets/NoProfileImage.png"},
        {m.getEffectSwfAssetUrl("boom"),
         std::string("/assets/effect/boom") + MapConfig::MOVIE_EXTENSION + "?effectv=0920"},
        {m.getTechIconAssetUrl(7), "/assets/tech/tech7.png"},
        {m.getTechIconAssetUrl(7, false), "/assets/tech/tech7_disable.png"},
        {m.getfirstInvader_head_url("3"), "/assets/npcs/npc_3.png"},
        {m.skill_assect_url(), "/assets/skill/$.png"},
        {m.gift_assets_url(), "/assets/gift/$.png"},
        {m.assect_url(), "/assets/"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST_F(MapConfigTest, IsACopyTakenOnce) {
    AppConfig::env.populate("assets_url=/other/");
    // The new environment value does not reach the copy until populate is called again.
    EXPECT_EQ(MapConfig::getInstance().assect_url(), "/assets/");
}

TEST_F(MapConfigTest, SecondConstructionThrows) {
    // Makes sure that an instance exists, because only a second construction throws.
    MapConfig::getInstance();
    EXPECT_THROW(MapConfig{MapConfig::Guard{}}, TavroSingletonError);
}

}  // namespace
}  // namespace dvk
