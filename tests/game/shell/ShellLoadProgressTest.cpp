/*
 * Checks how the loading percentage is put together: the five start loads are worth 90 in all, and
 * the first map fills the last 10.
 */
#include <gtest/gtest.h>

#include "game/shell/ShellLoadProgress.h"

namespace dvk {
namespace {

TEST(ShellLoadProgress, WeightsOfEachLoad) {
    struct Case {
        StartLoad load;
        int percent;
    };
    for (Case c :
         {Case{StartLoad::Environment, 10}, Case{StartLoad::Text, 5}, Case{StartLoad::Settings, 5},
          Case{StartLoad::Database, 10}, Case{StartLoad::Module, 60}}) {
        ShellLoadProgress p;
        p.complete(c.load);
        EXPECT_EQ(p.percent(), c.percent);
    }
}

TEST(ShellLoadProgress, OnlyTheModuleGrowsWhileItArrives) {
    ShellLoadProgress p;
    // Half of the module's 60 gives 30.
    p.setModuleFraction(0.5);
    EXPECT_EQ(p.percent(), 30);
    p.complete(StartLoad::Module);
    p.setModuleFraction(0.1);  // a late progress notice cannot take it back
    EXPECT_EQ(p.percent(), 60);
}

TEST(ShellLoadProgress, FirstMapFractionAndClamping) {
    ShellLoadProgress p;
    for (StartLoad l :
         {StartLoad::Environment, StartLoad::Text, StartLoad::Settings, StartLoad::Database})
        EXPECT_FALSE(p.complete(l));
    // complete() answers true on the call that finishes the last open load, here the fifth.
    EXPECT_TRUE(p.complete(StartLoad::Module));
    EXPECT_EQ(p.percent(), 90);
    // 90 from the start loads plus 0.6 of the map's 10 gives 96.
    p.setMapFraction(0.6);
    EXPECT_EQ(p.percent(), 96);
    p.setMapFraction(1);
    EXPECT_EQ(p.percent(), 100);
    // A fraction above 1 counts as 1; unclamped, 7 would give 160.
    p.setMapFraction(7);
    EXPECT_EQ(p.percent(), 100);
    p.reset();
    EXPECT_EQ(p.percent(), 0);
    EXPECT_EQ(p.doneCount(), 0);
}

}  // namespace
}  // namespace dvk
