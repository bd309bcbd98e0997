// The timed bars over map objects on a virtual clock: fraction, alpha and
// callback at clock steps, rebinding, the construction bar's 2000 then
// 1100 ms, the label table, the size kept under zoom, the time text.
#include "../iso/map/BuildingViewFixture.h"
#include "game/view/context/MapProgressBars.h"
#include "runtime/tween/Tween.h"

namespace dvk::testing {
namespace {

// Each bar is bound to a building, works out its fraction from the time that has passed, and may
// call back when full. The tests step the virtual clock and read fraction, alpha, label and
// callback count between steps. The kinds differ at the end of a run: the harvest bar hides and
// stops its updates, the production bar goes on running, and the stage keeps one construction bar
// that it binds to the next building.
class ProgressBarsTest : public BuildingViewTest {};

TEST_F(ProgressBarsTest, ABarFillsWithServerTimeFadesInAndCallsBackOnce) {
    auto mill = building("211", 1);
    int done = 0;
    auto bar = std::make_shared<HarvestProgressBar>(*mill, [&] { ++done; });
    stage->addObject(bar, "OVERLAY_SCENE");
    EXPECT_DOUBLE_EQ(bar->container()->alpha(), 0) << "transparent until shown";
    bar->show();
    struct Step {
        double ms, fraction;
        int done;
    };
    // The times are increments: 250 + 250 + 499 + 1 = 1000 ms fills the bar, and the 500 ms after
    // that show that the fraction stays at 1 and the callback is not repeated.
    for (const Step s : {Step{250, 0.25, 0}, Step{250, 0.5, 0}, Step{499, 0.999, 0}, Step{1, 1, 1},
                         Step{500, 1, 1}}) {
        SCOPED_TRACE(s.ms);
        advance(s.ms);
        EXPECT_NEAR(bar->progress(), s.fraction, 1e-9);
        EXPECT_EQ(done, s.done);
    }
    EXPECT_DOUBLE_EQ(bar->container()->alpha(), 0) << "hidden at once when full";
    EXPECT_FALSE(bar->running());
    EXPECT_EQ(bar->labelText(), "buildingStatusHarvesting");
}

TEST_F(ProgressBarsTest, TheShownAlphaRisesOverThreeTenthsOfASecond) {
    auto mill = building("211", 1);
    auto bar = std::make_shared<ClearProgressBar>(*mill);
    bar->show();
    runtime.advance(150);
    // The wide band around the middle of the fade accepts any smooth easing; the exact value is
    // checked only once the 300 ms are over.
    EXPECT_GT(bar->container()->alpha(), 0.2);
    EXPECT_LT(bar->container()->alpha(), 0.8);
    runtime.advance(200);
    EXPECT_DOUBLE_EQ(bar->container()->alpha(), 1);
    bar->hide(5, 2);
    EXPECT_DOUBLE_EQ(bar->container()->alpha(), 0) << "any duration hides at once";
    EXPECT_TRUE(bar->running()) << "the keep-running flag leaves the updates on";
}

TEST_F(ProgressBarsTest, TheStageConstructionBarRuns2000MsThen1100Ms) {
    auto a = building("224", 0), b = building("224", 0);
    int ends = 0;
    stage->showConstructionProgressBar(*a, [&] { ++ends; });
    auto bar = std::dynamic_pointer_cast<IsoBuildingProgressBar>(stage->constructionBar());
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->timePeriod().length(), 2000);
    advance(2000);
    EXPECT_EQ(ends, 1);
    // Adding 10 instead of 1 tells the callbacks apart: 1 + 10 = 11, whereas the first one running
    // again as well would give 12.
    stage->showConstructionProgressBar(*b, [&] { ends += 10; });
    EXPECT_EQ(stage->constructionBar(), bar) << "the bar is kept and rebound";
    EXPECT_EQ(bar->building(), b.get());
    EXPECT_DOUBLE_EQ(bar->timePeriod().length(), 1100);
    // The bar was full a moment ago, so rebinding has to start its time again.
    EXPECT_DOUBLE_EQ(bar->progress(), 0);
    advance(1100);
    EXPECT_EQ(ends, 11) << "only the latest callback runs";
}

TEST_F(ProgressBarsTest, TheConstructionLabelFollowsTheStep) {
    struct Case {
        int step, total;
        const char* key;
    };
    // Step 0 is clearing, the last step is finishing and those between are pouring, so step 2
    // finishes a building of 3 but still pours in one of 4. Step 5 of 6 has no label at all.
    const Case cases[] = {
        {0, 3, "buildingStatusClearing"},
        {1, 3, "buildingStatusPouring"},
        {2, 3, "buildingStatusFinishing"},
        {2, 4, "buildingStatusPouring"},
        {3, 5, "buildingStatusPouring"},
        {4, 5, "buildingStatusFinishing"},
        {5, 6, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(ConstructionProgressBar::labelKeyFor(c.step, c.total), c.key);
    }
    // A building of four steps, rebound step by step.
    auto hut = building("225", 0);
    ConstructionProgressBar bar(*hut);
    std::vector<std::string> labels{bar.labelText()};
    for (int step : {1, 2}) {
        // The step is changed in the building's record first, as the bar reads it again when it is
        // rebound, even to the same building.
        hut->playerBuilding()->setConstruct_step(step);
        bar.changeGameIsoPlayerBuilding(*hut, nullptr);
        labels.push_back(bar.labelText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"buildingStatusClearing", "buildingStatusPouring",
                                                "buildingStatusPouring"}));
    const double width = bar.barWidth();
    hut->playerBuilding()->setConstruct_step(4);
    bar.changeGameIsoPlayerBuilding(*hut, nullptr);
    EXPECT_DOUBLE_EQ(bar.barWidth(), width) << "the width is fixed when built";
}

TEST_F(ProgressBarsTest, ABarKeepsItsSizeOnScreenUnderZoomWhileItRuns) {
    auto mill = building("211", 1);
    auto bar = std::make_shared<HarvestProgressBar>(*mill);
    for (double zoom : {2.0, 0.5}) {
        stage->zoom(zoom);
        // The bar adapts its scale in its own updates, so time has to pass after each zoom before
        // the scale is read. It runs without show having been called.
        advance(100);
        EXPECT_DOUBLE_EQ(bar->container()->scaleX() * stage->currentZoom(), 1);
        EXPECT_DOUBLE_EQ(bar->x(), mill->x());
        EXPECT_DOUBLE_EQ(bar->z(), mill->height());
    }
    advance(1000);  // full: stopped
    // The last running update was at zoom 0.5, so the scale stays at 2 although the zoom then
    // returns to 1.
    const double kept = bar->container()->scaleX();
    stage->zoom(1);
    advance(100);
    EXPECT_DOUBLE_EQ(bar->container()->scaleX(), kept) << "a stopped bar no longer rescales";
}

TEST_F(ProgressBarsTest, TheHelpBarRisesAndCallsBackOnce) {
    auto mill = building("211", 1);
    int done = 0;
    auto bar = std::make_shared<HelpFriendProgressBar>(*mill, [&] { ++done; });
    EXPECT_EQ(bar->labelText(), "helpStatus");
    EXPECT_DOUBLE_EQ(bar->content()->y(), -30);
    advance(800);
    bar->hide();
    // Counted after both the run and the hide, which together may cause only one call.
    EXPECT_EQ(done, 1);
}

TEST_F(ProgressBarsTest, TheProductionBarShowsTimeLeftAndRewritesItOnlyOnChange) {
    auto mill = building("211", 1, 501, "323");
    runtime.advance(300000);  // half done
    ProductionResultProgressBar bar(*mill);
    EXPECT_NEAR(bar.progress(), 0.5, 0.01);
    ASSERT_TRUE(bar.timeText());
    EXPECT_EQ(bar.timeText()->text(), "05:00");
    // Leaves 299.5 s, shown as 04:59: the part of a second is dropped.
    advance(500);
    EXPECT_EQ(bar.timeText()->text(), "04:59");
    const int writes = bar.timeTextWrites();
    // Ten steps of 30 ms go from 299.5 s to 299.2 s left, so the text stays the same and must not
    // be written again. The 1000 ms that follow lead to 298.2 s and one new text.
    for (int i = 0; i < 10; ++i) advance(30);  // the same second
    EXPECT_EQ(bar.timeTextWrites(), writes);
    advance(1000);
    EXPECT_EQ(bar.timeTextWrites(), writes + 1);
    // Takes the total to 601.8 s, past the 600 s of the production, so the fraction is held at 1.
    advance(300000);
    EXPECT_DOUBLE_EQ(bar.progress(), 1);
    EXPECT_TRUE(bar.running()) << "the production bar only hides";
}

}  // namespace
}  // namespace dvk::testing
