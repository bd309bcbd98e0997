// The world overview: labels, registrations and the press by pixel.

#include "CampaignTestSupport.h"
#include "game/view/popup/pvemap/PVEWorldMapPopup.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// Each test puts the overview into the PopupManager through open() and then presses points of its
// art or its return button. Whether it closed is read from the manager with isOpen(), not from the
// popup, because instance() hands out the same object after a close.
class WorldOverview : public CampaignStage {
protected:
    std::shared_ptr<PVEWorldMapPopup> open() {
        auto o = PVEWorldMapPopup::instance();
        EXPECT_TRUE(o);
        PopupManager::instance().addPopup(o);
        return o;
    }
    static bool isOpen(const std::shared_ptr<PVEWorldMapPopup>& o) {
        return PopupManager::instance().holds(o.get());
    }
};

TEST_F(WorldOverview, EntriesLabelsAndRegistrationsComeFromTheRegionTable) {
    auto o = open();
    ASSERT_EQ(o->entries().size(), 2u);
    EXPECT_EQ(o->entries()[0].name(), "senlin");  // ascending region id
    EXPECT_EQ(o->entries()[1].name(), "shamo");
    EXPECT_EQ(registry["pveMap:senlin"], o->art()->getChildByName("senlin"));
    EXPECT_EQ(registry["pveMap:shamo"], o->art()->getChildByName("shamo"));
    auto l1 = o->art()->getChild<TextField>("PveWorldMap1");
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->text(), "Forest");
    EXPECT_FALSE(l1->mouseEnabled());
    EXPECT_EQ(o->art()->getChild<TextField>("PveWorldMap2")->text(), "Desert");
    // getWordMap takes a region id, not an index: id 2 yields entry 1, and an id outside the table
    // yields null.
    EXPECT_EQ(o->getWordMap(2), &o->entries()[1]);
    EXPECT_EQ(o->getWordMap(3), nullptr);
    // The entry of the player's current island's region knows it.
    EXPECT_TRUE(o->entries()[0].holdsCurrentIsland());
    EXPECT_FALSE(o->entries()[1].holdsCurrentIsland());
    // One overview for the run.
    EXPECT_EQ(PVEWorldMapPopup::instance(), o);
}

TEST_F(WorldOverview, APressOpensTheFirstRegionUnderItOrNothing) {
    auto o = open();
    auto forest = o->art()->getChildByName("senlin");
    auto desert = o->art()->getChildByName("shamo");
    const Point sea = o->art()->localToGlobal({20, 600});
    // The points are given in the art's own units and converted, since hitTestPoint works in stage
    // coordinates. These asserts stop the test if the art's shapes change, before a press could
    // fail for a misleading reason.
    ASSERT_FALSE(forest->hitTestPoint(sea.x, sea.y, true));
    ASSERT_FALSE(desert->hitTestPoint(sea.x, sea.y, true));
    // The cape where the two regions' land overlaps.
    const Point cape = o->art()->localToGlobal({505, 335});
    ASSERT_TRUE(forest->hitTestPoint(cape.x, cape.y, true));
    ASSERT_TRUE(desert->hitTestPoint(cape.x, cape.y, true));
    const Point dunes = o->art()->localToGlobal({760, 420});
    ASSERT_FALSE(forest->hitTestPoint(dunes.x, dunes.y, true));

    clickAt(sea);
    EXPECT_TRUE(isOpen(o));
    // A press on open sea picks no region, so nothing is remembered as hovered, no region popup
    // opens and the overview stays.
    EXPECT_EQ(o->lastOverMap(), nullptr);
    EXPECT_EQ(manager().currentlyPopup(), nullptr);

    clickAt(cape);
    ASSERT_TRUE(manager().currentlyPopup());
    // Both clips contain this point; senlin wins because it is the earlier entry.
    EXPECT_EQ(manager().currentlyPopup()->pveWorldMap().name, "senlin");
    EXPECT_TRUE(manager().currentlyPopup()->visible());
    EXPECT_EQ(hudStates.back(), "SELECT_MAP");
    EXPECT_FALSE(isOpen(o));

    // The press on the cape closed the overview, so it has to be added again before the next
    // press.
    o = open();
    clickAt(dunes);
    EXPECT_EQ(manager().currentlyPopup()->pveWorldMap().name, "shamo");
    // The manager keeps region popups by name. Opening shamo hides the cached senlin popup, which
    // at() still finds.
    EXPECT_FALSE(manager().cache().at("senlin")->visible());
    EXPECT_FALSE(isOpen(o));
}

TEST_F(WorldOverview, TheReturnButtonOnlyClosesIt) {
    auto o = open();
    ASSERT_TRUE(o->returnButton());
    clickAt(centreOf(*o->returnButton()));
    EXPECT_FALSE(isOpen(o));
    EXPECT_EQ(manager().currentlyPopup(), nullptr);
}

TEST_F(WorldOverview, ARegionWithoutItsClipIsLoggedAndEveryPressMissesIt) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<dvk:database xmlns:dvk="urn:test">
<Group id="PveWorldMap">
  <PveWorldMap id="1" name="glacier" island_ids="1"/>
  <PveWorldMap id="2" name="shamo" island_ids="2000003"/>
</Group>
</dvk:database>)"));
    // The replacement table must be in place before open(), and the capture must start before it
    // too, because the missing clip is logged while the overview is being opened.
    GameObjectManager::getInstance().init(doc);
    log::Capture cap;
    auto o = open();
    EXPECT_TRUE(cap.contains("region 1 (glacier) has no clip in WorldMap"));
    ASSERT_EQ(o->entries().size(), 2u);
    // A region without a clip keeps its entry with a null clip, so the later entries keep their
    // places; it just gets no registration.
    EXPECT_EQ(o->entries()[0].mc(), nullptr);
    EXPECT_FALSE(registry.count("pveMap:glacier"));
    clickAt(o->art()->localToGlobal({200, 300}));  // where the forest would be
    EXPECT_TRUE(isOpen(o));
    // The clipless entry comes first in the list, so this press has to pass over its null clip to
    // reach shamo.
    clickAt(o->art()->localToGlobal({760, 420}));
    EXPECT_EQ(manager().currentlyPopup()->pveWorldMap().name, "shamo");
}

}  // namespace
}  // namespace dvk::test
