// The skin renderer: it advances registered entities in view once per
// display frame and holds still under a popup, a battle or a drag.
#include <gtest/gtest.h>

#include <memory>

#include "../../../iso/TestSkins.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "iso/IsoStage.h"
#include "iso/IsoStaticEntity.h"
#include "iso/SkinRenderList.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

// Drives the shared skin renderer with ENTER_FRAME events dispatched by hand and reads the outcome
// from the frameIndex of one four-frame entity. The fixture puts that entity on an iso stage
// inside a display stage and gives the display stage to the renderer as its frame source. Popups
// reach the renderer through the services, battle and drag through callbacks that read fixture
// flags.
struct OpenPopups : IPopupService {
    std::size_t open = 0;
    std::size_t activeCount() const override { return open; }
};

class Animated : public iso::IsoStaticEntity {
public:
    using IsoStaticEntity::IsoStaticEntity;
    std::string assetURL() const override { return "mem"; }
};

struct RendererFixture : ::testing::Test {
    // Read while the fixture is constructed, so before SetUp overwrites the setting; TearDown
    // writes it back for the tests that follow.
    std::string savedDelay = AppConfig::game.getValue("ANIMATION_DELAY");
    iso::testing::TestSkinLibrary skins{{{"Anim_1_SW", 4}}};
    Stage stage{400, 300};
    std::shared_ptr<iso::IsoStage> isoStage = std::make_shared<iso::IsoStage>(400, 300);
    OpenPopups popups;
    IsoMapObjectSkinRenderManager& renderer = IsoMapObjectSkinRenderManager::getInstance();
    std::shared_ptr<Animated> entity;
    // The callbacks read these flags when they are called, so a test starts or ends a hold by
    // flipping one.
    bool battle = false, drag = false;

    void SetUp() override {
        AppConfig::game.setValue("ANIMATION_DELAY", "1");
        services().setPopups(&popups);
        stage.addChild(isoStage);
        entity = iso::IsoStaticEntity::create<Animated>("Anim_1_SW");
        entity->setActive(true);
        isoStage->addObject(entity);
        isoStage->update(true);
        entity->container()->setPosition(100, 100);
        renderer.setFrameSource(&stage);
        renderer.battleShown = [this] { return battle; };
        renderer.dragging = [this] { return drag; };
        renderer.start();
    }
    void TearDown() override {
        AppConfig::game.setValue("ANIMATION_DELAY", savedDelay);
        services().setPopups(nullptr);
    }
    void frame() { stage.dispatch(display_event::ENTER_FRAME); }
};

TEST_F(RendererFixture, HoldsUnderAPopupABattleAndADrag) {
    // An entity that is off stage, unregistered or out of view would stand still as well, so these
    // are settled before a still frame is taken as a hold.
    ASSERT_TRUE(entity->displayObject()->stage());
    ASSERT_TRUE(iso::SkinRenderList::getInstance().contains(entity.get()));
    ASSERT_TRUE(entity->isInViewableArea());
    frame();
    ASSERT_EQ(entity->frameIndex(), 1);
    struct Hold {
        const char* what;
        std::function<void(bool)> set;
    };
    const Hold holds[] = {{"popup", [this](bool on) { popups.open = on ? 1 : 0; }},
                          {"battle", [this](bool on) { battle = on; }},
                          {"drag", [this](bool on) { drag = on; }}};
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        // The index is 1 before the popup, 2 before the battle and 3 before the drag, so the last
        // resume wraps from 3 to 0.
        const int before = entity->frameIndex();
        h.set(true);
        frame();
        frame();
        EXPECT_EQ(entity->frameIndex(), before);
        h.set(false);
        frame();  // resumes where it stood
        EXPECT_EQ(entity->frameIndex(), (before + 1) % 4);
    }
}

TEST_F(RendererFixture, StartsOnceStopsAndDisposes) {
    // SetUp has already started the renderer; a second listener would take the index to 2 in one
    // frame.
    renderer.start();
    frame();
    EXPECT_EQ(entity->frameIndex(), 1);  // one listener: one step a frame
    renderer.stop();
    EXPECT_TRUE(renderer.pause);
    frame();
    EXPECT_EQ(entity->frameIndex(), 1);
    renderer.dispose();
    EXPECT_FALSE(renderer.pause);
    EXPECT_TRUE(iso::SkinRenderList::getInstance().entities().empty());
    renderer.start();
    frame();
    EXPECT_EQ(entity->frameIndex(), 1);  // not registered any more
    // The expected 1 is frame 0 of the new skin plus one step; going on from the old index would
    // give 2.
    entity->initialize();                // a new skin registers it again
    frame();
    EXPECT_EQ(entity->frameIndex(), 1);
}

TEST_F(RendererFixture, EntitiesOutOfViewKeepTheirFrame) {
    entity->container()->setPosition(-500, -500);
    frame();
    EXPECT_EQ(entity->frameIndex(), 0);
    // The renderer did handle the frame, so the index of 0 comes from the view check and not from
    // a hold.
    EXPECT_EQ(renderer.framesRendered(), 1);
}

}  // namespace
}  // namespace dvk
