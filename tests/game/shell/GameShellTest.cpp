/*
 * Drives a GameShell against a fake view, fake files and a fake game, so that a load ends exactly
 * when a test says so. A test calls start, which asks for the files, then completes the loads one
 * by one and looks at what reached the game and the view. The hand-over comes with the fifth load,
 * whichever that is. After it the tests play the game's part through the fake, reporting progress,
 * a finished map or a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "ShellFakes.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/shell/GameShell.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

using test::FakeFiles;
using test::FakeGame;
using test::FakeShellView;

constexpr const char* kEnv = "/assets/game_env";
constexpr const char* kText = "/assets/local/text_en.xml";
constexpr const char* kProps = "/assets/game_setting";
constexpr const char* kDb = "/assets/database.local.xml";

// Completes one of the shell's five loads: the four start files, then the
// linked-in game module (its step completes on the next turn).
void answerLoad(FakeFiles& files, int which) {
    switch (which) {
        case 0:
            files.answer(kEnv, "assets_url=/assets/\n");
            break;
        case 1:
            files.answer(kText, test::kTextXml);
            break;
        case 2:
            files.answer(kProps, "LOAD_CACHE_ENABLED=true\n");
            break;
        case 3:
            files.answer(kDb, test::kDatabaseXml);
            break;
        case 4:
            // No file stands behind this load, so running the due work is what completes it; start
            // must have been called before.
            Runtime::scheduler().runDue();
            break;
    }
}

class GameShellTest : public ::testing::Test {
protected:
    GameShellTest() : shell(view, files, [this]() -> IGame* { return &game; }) {}

    void start(const std::string& language = "en") {
        StartParameterInputs in;
        in.language = language;
        in.appVersion = "1.2.3";
        in.gateway = "http://127.0.0.1:1/gateway";
        in.uid = "u1";
        shell.start(in);
    }
    void answer(int which) { answerLoad(files, which); }
    void loadAll() {
        for (int i = 0; i < 5; ++i) answer(i);
    }

    // Members are built in this order and destroyed in reverse. The virtual clock therefore comes
    // first, and the shell last, after the view, files and game it is given.
    ScopedVirtualRuntime rt;
    FakeShellView view;
    FakeFiles files;
    FakeGame game;
    GameShell shell;
};

TEST_F(GameShellTest, HandsOverExactlyOnceAtTheFifthLoadInAnyOrder) {
    // Must begin sorted, since next_permutation stops after the last arrangement in ascending
    // order. From here it gives all 5! = 120, and the count at the end catches a shortened run.
    std::array<int, 5> order{0, 1, 2, 3, 4};
    int permutations = 0;
    do {
        // Each arrangement needs a new shell, as a shell hands over once. It is declared after its
        // fakes so that it is destroyed before them.
        FakeShellView v;
        FakeFiles f;
        FakeGame g;
        GameShell s(v, f, [&g]() -> IGame* { return &g; });
        StartParameterInputs in;
        in.language = "en";
        s.start(in);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(g.initializes, 0) << "handed over before load " << k;
            answerLoad(f, order[k]);
        }
        EXPECT_EQ(g.initializes, 1);
        EXPECT_EQ(s.handOverCount(), 1);
        EXPECT_EQ(s.phase(), GameShell::Phase::HandedOver);
        ++permutations;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(permutations, 120);
}

TEST_F(GameShellTest, TheConfigurationCarriesTheFilesAndStartParameters) {
    start();
    // Compares the whole list, so the order of the requests counts and a fifth file would fail.
    EXPECT_EQ(files.requested, (std::vector<std::string>{kEnv, kText, kProps, kDb}));
    loadAll();
    ASSERT_EQ(game.initializes, 1);
    const GameConfiguration& c = game.received;
    EXPECT_EQ(c.configData, "assets_url=/assets/\n");
    // The text arrives taken out of its XML, while the environment and settings files arrive just
    // as they were answered.
    EXPECT_EQ(c.gameText, "ok=OK\nloading=Loading...\n");
    EXPECT_EQ(c.gameProps, "LOAD_CACHE_ENABLED=true\n");
    ASSERT_TRUE(c.database);
    EXPECT_STREQ(c.database->document_element().name(), "dvk:database");
    EXPECT_EQ(c.startParameters["game_text_url"].toString(), kText);
    EXPECT_EQ(c.startParameters["appVersion"].toString(), "1.2.3");
    EXPECT_EQ(c.startParameters["cache_buster"].toString(), "666666");
    EXPECT_EQ(c.startParameters["gateway"].toString(), "http://127.0.0.1:1/gateway");
}

TEST_F(GameShellTest, ARepeatedCompletionCountsOnce) {
    ShellLoadProgress p;
    EXPECT_FALSE(p.complete(StartLoad::Environment));
    // The first call returns false too, so the result does not mean "newly counted"; the count of
    // 1 is what shows that the repeat was ignored.
    EXPECT_FALSE(p.complete(StartLoad::Environment));
    EXPECT_EQ(p.doneCount(), 1);
}

TEST_F(GameShellTest, UncoversAtTheFirstMapAndNeverCoversAgain) {
    start();
    loadAll();
    // The five loads fill the bar to 90 and the game's own progress fills the rest: 0.6 gives 90 +
    // 0.6 * 10 = 96.
    EXPECT_EQ(shell.progress(), 90);
    game.progress(0.6);  // logged in, no map yet
    EXPECT_EQ(shell.progress(), 96);
    EXPECT_TRUE(view.covered);
    game.mapComplete();
    EXPECT_EQ(shell.progress(), 100);
    EXPECT_FALSE(view.covered);
    EXPECT_EQ(shell.phase(), GameShell::Phase::Uncovered);
    // Reports that come after the first map must leave the view alone, so uncovers stays at 1.
    game.progress(0.4);
    game.mapComplete();
    EXPECT_EQ(view.uncovers, 1);
    EXPECT_FALSE(view.covered);
}

TEST_F(GameShellTest, AMissingStartFileIsShownWithItsReasonAndRetried) {
    start();
    // The other four loads still complete, so the refused file is all that holds the hand-over
    // back.
    files.refuse(kProps, "No such file or directory");
    answer(0);
    answer(1);
    answer(3);
    answer(4);
    EXPECT_EQ(game.initializes, 0);
    ASSERT_EQ(view.failures.size(), 1u);
    EXPECT_NE(view.failures[0].find("settings file"), std::string::npos);
    EXPECT_NE(view.failures[0].find("No such file or directory"), std::string::npos);
    EXPECT_EQ(shell.failure(), view.failures[0]);
    ASSERT_TRUE(view.retry);
    // Retrying clears the failure and asks for the file again. The four loads already done stay
    // counted, so a single answer then hands over.
    view.retry();
    EXPECT_TRUE(shell.failure().empty());
    ASSERT_TRUE(files.has(kProps));
    answer(2);
    EXPECT_EQ(game.initializes, 1);
}

TEST_F(GameShellTest, MalformedTextOrDatabaseFilesAreNotCounted) {
    struct Case {
        const char* address;
        const char* content;
        const char* fileName;
    };
    for (const Case& c : {Case{kText, "<game_text><![CDATA[a=1", "text file"},
                          Case{kDb, "<dvk:database><Group></dvk:database>", "database file"},
                          Case{kDb, "", "database file"}}) {
        FakeShellView v;
        FakeFiles f;
        FakeGame g;
        GameShell s(v, f, [&g]() -> IGame* { return &g; });
        StartParameterInputs in;
        in.language = "en";
        s.start(in);
        // Must be in place before the bad answer, which is what writes the log line checked below.
        log::Capture cap;
        f.answer(c.address, c.content);
        for (const char* other : {kEnv, kText, kProps, kDb}) {
            // The bad answer has used up its request, so this skips that address and the other
            // three get good content. With the module's step that makes four loads of five, and no
            // hand-over.
            if (!f.has(other)) continue;
            f.answer(other, std::string(other) == kText ? test::kTextXml
                            : std::string(other) == kDb ? test::kDatabaseXml
                                                        : "a=1\n");
        }
        rt.scheduler().runDue();
        EXPECT_EQ(g.initializes, 0) << c.content;
        EXPECT_EQ(s.loads().doneCount(), 4) << c.content;
        ASSERT_EQ(v.failures.size(), 1u) << c.content;
        EXPECT_NE(v.failures[0].find(c.fileName), std::string::npos) << v.failures[0];
        EXPECT_TRUE(cap.contains(c.fileName));
    }
}

TEST_F(GameShellTest, AnAbandonedStartUpIsShownAndRetriedThroughTheRoot) {
    start();
    loadAll();
    // The failure comes after the hand-over, so the retry goes to the running game: retries rises
    // to 1 and initializes stays at 1.
    game.fail("the log-in timed out");
    ASSERT_EQ(view.failures.size(), 1u);
    EXPECT_NE(view.failures[0].find("the log-in timed out"), std::string::npos);
    ASSERT_TRUE(view.retry);
    view.retry();
    EXPECT_EQ(game.retries, 1);
    EXPECT_EQ(game.initializes, 1);
}

TEST_F(GameShellTest, ARootThatCannotStartIsShownWithoutARetry) {
    // Has to be set before the loads, because the game is initialized within the fifth one.
    game.throwOnInitialize = true;
    start();
    loadAll();
    ASSERT_EQ(view.failures.size(), 1u);
    EXPECT_NE(view.failures[0].find("no database reader"), std::string::npos);
    EXPECT_FALSE(view.retry);
}

TEST_F(GameShellTest, LanguageChoosesTheTextFileAndSplash) {
    // No load is completed here: the splash, the request and the parameters are settled by start
    // itself.
    start("zh_CN");
    EXPECT_FALSE(view.englishSplash);
    EXPECT_TRUE(files.has("/assets/local/text_zh_CN.xml"));
    EXPECT_EQ(shell.startParameters()["language"].toString(), "zh_CN");
}

TEST_F(GameShellTest, FrameRateFollowsActivation) {
    start();
    EXPECT_EQ(view.fps, 35);
    shell.onDeactivate();
    EXPECT_EQ(view.fps, 4);
    shell.onActivate();
    EXPECT_EQ(view.fps, 35);
}

}  // namespace
}  // namespace dvk
