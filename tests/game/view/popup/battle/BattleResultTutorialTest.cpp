// The result box's tutorial rows against the real step engine: during the
// new player's tutorial the box hides "b1" and points inside "b2", points at
// the chest once it has landed, and closing goes home and moves the step
// on; outside it none of that happens.
#include "BattleResultFixture.h"
#include "RealTutorial.h"
#include "game/view/tooltip/ArrowTooltip.h"

namespace dvk::test {
namespace {

constexpr const char* kNoDrop =
    R"({"battleInfo":[],"winer":{"winer":"attacker","army":[]},
        "battleReward":{"equipment":0,"Account":{"exp":10,"socialxpbad":3},"petexp":6,"unlockpetid":""},
        "regularReward":{"coin":150,"exp":8}})";
constexpr const char* kChest =
    R"({"battleReward":{"equipment":{"reward_type":"Item","id":100020,"count":1}}})";

class ResultBoxTutorial : public BattleResultStage {
protected:
    ResultBoxTutorial() {
        stage.addChild(tooltips);
        // As the program connects them: the HUD's registry and its tooltip
        // layer.
        HelpPointerHost& pointers = tutorial.engine.pointerHost();
        pointers.registryElement = [this](const std::string& name) {
            return name == BattleRewardBox::CHEST_NAME ? named : nullptr;
        };
        pointers.tooltipLayer = [this] { return tooltips.get(); };
    }
    // A pointer of the engine inside the control.
    static bool pointsInside(const DisplayObjectPtr& control) {
        auto holder = std::dynamic_pointer_cast<DisplayContainer>(control);
        if (!holder) return false;
        for (int i = 0; i < holder->numChildren(); ++i)
            if (std::dynamic_pointer_cast<ArrowTooltip>(holder->getChildAt(i))) return true;
        return false;
    }

    testing::RealTutorial tutorial{{{90101, "onclick", "RewardBox"}, {90102, "onclick", "b2"}}};
    SpritePtr tooltips = std::make_shared<Sprite>();
};

TEST_F(ResultBoxTutorial, ThePageAndItsClosingFollowTheNewPlayersTutorial) {
    struct Case {
        const char* what;
        bool newPlayer;
        bool b1Shown, pointerInB2;
        bool reopensTheCampaign;
        std::optional<std::int32_t> after;
    };
    const std::vector<Case> cases = {
        {"the new player's tutorial", true, false, true, false, 90102},
        {"a step of another help", false, true, false, true, 90101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.newPlayerOrAt(c.newPlayer, 90101);
        reply(kNoDrop);
        auto box = shown();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->againButton()->visible(), c.b1Shown);
        EXPECT_EQ(pointsInside(box->closeBoxButton()), c.pointerInB2);
        calls.log.clear();
        click(box->closeBoxButton());
        EXPECT_TRUE(calls.has("enterMapWorld HOME DEFAULT"));
        bool campaign = false;
        for (const std::string& line : calls.log)
            campaign = campaign || line == "world map" || line.rfind("region", 0) == 0;
        EXPECT_EQ(campaign, c.reopensTheCampaign);
        EXPECT_EQ(tutorial.step(), c.after);
        manager().closeAll();
    }
}

TEST_F(ResultBoxTutorial, TheLandedChestIsPointedAtThroughTheRegistry) {
    tutorial.startNewPlayer();
    reply(kChest);
    auto box = shown();
    ASSERT_TRUE(box);
    ASSERT_TRUE(named) << "the chest is registered as it drops";
    tutorial.engine.clearCursor();
    advance(BattleRewardBox::DROP_SECONDS * 1000 + 20);
    EXPECT_EQ(tutorial.engine.overlays().pointers.size(), 1u);
    EXPECT_EQ(tooltips->numChildren(), 1);
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90101)) << "the chest was found";
}

}  // namespace
}  // namespace dvk::test
