/*
 * Steps the preloader by hand: tick() sends one game tick, and the fake loader's items are
 * completed or failed one by one, with the queue checked in between. Three kinds of work are
 * covered. Queued files load in passes of at most three, driven by ticks; sound batches start
 * without a tick and run one after another; effect batches share a callback that a later call
 * replaces.
 */
#include "SoundTestSupport.h"
#include "game/control/GameTickEvent.h"
#include "game/control/preload/PreloadController.h"
#include "game/util/MapConfig.h"
#include "net/loader/TavroBatchLoadItem.h"

namespace dvk::test {
namespace {

struct Preload : SoundTest {
    EventDispatcher ticks;
    std::unique_ptr<PreloadController> preload;
    void SetUp() override {
        // Needed before a preload call builds an address. The sound name takes the place of "$",
        // so collect_energy gives /assets/sound/collect_energy.wav; the animation address has no
        // "$", and spark is appended to it as spark.anim.
        MapConfig::getInstance().populate({{"sound_assets_url", "/assets/sound/$.wav"},
                                           {"animations_assets_url", "/assets/anim/"}});
        SoundTest::SetUp();
        preload = std::make_unique<PreloadController>(ticks, loader, *sound);
    }
    void TearDown() override {
        // The controller goes before the map configuration it takes its addresses from.
        preload.reset();
        MapConfig::destroyInstance();
    }
    void tick() { ticks.dispatchEvent(GameTickEvent(0)); }
    // Gives only the requests from that index on: after a first pass of three, urlsFrom(3) shows
    // just the second pass.
    std::vector<std::string> urlsFrom(std::size_t first) {
        std::vector<std::string> out;
        for (std::size_t i = first; i < loader.items.size(); ++i)
            out.push_back(loader.items[i]->url());
        return out;
    }
};

TEST_F(Preload, FileRecordsTakeTheirTypeFromTheEnding) {
    // The ending of the address wins over the given type, so a.png listed as "swf" becomes "png".
    // Without an ending, as in /i/c, the given type stays.
    struct Case {
        const char* url;
        const char* type;
        const char* expected;
    } cases[] = {{"/i/a.png", "swf", "png"},
                 {"/i/b.anim", "", "anim"},
                 {"/i/c", "swf", "swf"},
                 {"/i/d", "", ""}};
    for (auto c : cases) {
        preload->addFile({c.url, c.type});
        EXPECT_EQ(preload->loadingQunue.back().type, c.expected) << c.url;
    }
}

TEST_F(Preload, PassesTakeThreeFromTheEndOnceTheLastPassFinished) {
    for (const char* u : {"/i/a.png", "/i/b.png", "/i/c.png", "/i/d.png", "/i/e.png"})
        preload->addFile({u, ""});
    tick();  // not started: nothing
    EXPECT_TRUE(loader.items.empty());
    preload->start();
    tick();
    // Of five records the last three are taken, yet they are requested in queue order: c, d, e.
    // The records a and b wait for the next pass.
    EXPECT_EQ(urlsFrom(0), (std::vector<std::string>{"/i/c.png", "/i/d.png", "/i/e.png"}));
    EXPECT_EQ(preload->loadingQunue.size(), 2u);
    tick();  // the pass still runs
    EXPECT_EQ(loader.items.size(), 3u);
    // A success, a load error and a security error all have to count as finished. If one did not,
    // the pass would never end and the next tick would load nothing.
    FakeLoadService::complete(loader.items[0], {});
    FakeLoadService::fail(loader.items[1]);
    FakeLoadService::fail(loader.items[2], TavroLoadErrorEvent::LOAD_SECURITY_ERROR);
    // Ticks are counted even when they start nothing: one came before start(), one began the pass
    // and one fell into it.
    EXPECT_EQ(preload->tickCount(), 3);
    tick();
    EXPECT_EQ(urlsFrom(3), (std::vector<std::string>{"/i/a.png", "/i/b.png"}));
    EXPECT_TRUE(preload->loadingQunue.empty());
    preload->stop();
}

TEST_F(Preload, AFinishedPreloadRemovesAQueuedRecordOfItsAddress) {
    preload->addFile({"/i/x.png", ""});
    preload->addFile({"/i/x.png", ""});
    preload->preLoadImageSwf("/i/x.png", "png");
    // The address is queued twice, and the finished preload takes out one record, not both: two
    // become one.
    FakeLoadService::complete(loader.items[0], {});
    EXPECT_EQ(preload->loadingQunue.size(), 1u);
}

TEST_F(Preload, SoundBatchesWaitTheirTurn) {
    sound->initialize({});
    std::vector<std::string> calls;
    preload->preLoadSoundData({"collect_money", "construct_building"},
                              [&] { calls.push_back("first"); });
    preload->preLoadSoundData({"collect_energy"}, [&] { calls.push_back("second"); });
    EXPECT_TRUE(preload->soundBatchRunning());
    EXPECT_EQ(preload->soundBatchesWaiting(), 1u);
    // A batch reaches the loader as a single item that holds its files, so two sound names make
    // one entry.
    ASSERT_EQ(loader.items.size(), 1u);  // the first batch
    auto* batch = dynamic_cast<TavroBatchLoadItem*>(loader.items[0].get());
    ASSERT_TRUE(batch);
    EXPECT_TRUE(sound->isLoading("collect_money"));
    // A sound in a waiting batch does not count as loading until its batch starts.
    EXPECT_FALSE(sound->isLoading("collect_energy"));
    // one file fails: the batch still completes
    FakeLoadService::complete(batch->getBatch()[0], wavBytes("money"));
    // This ends the last open file of the batch. Within this one call the first callback runs and
    // the waiting batch is sent to the loader.
    FakeLoadService::fail(batch->getBatch()[1]);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(sound->isPlayable("collect_money"));
    EXPECT_TRUE(sound->playSoundFX("collect_money"));
    ASSERT_EQ(loader.items.size(), 2u);  // the waiting batch started
    auto* second = dynamic_cast<TavroBatchLoadItem*>(loader.items[1].get());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getBatch()[0]->url(), "/assets/sound/collect_energy.wav");
    FakeLoadService::complete(second->getBatch()[0], wavBytes("energy"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(preload->soundBatchRunning());
    // no names: the callback at once
    preload->preLoadSoundData({}, [&] { calls.push_back("empty"); });
    EXPECT_EQ(calls.back(), "empty");
}

TEST_F(Preload, EffectBatchesCallTheNewestCallback) {
    int first = 0, second = 0;
    preload->preLoadEffectData({"spark"}, [&] { ++first; });
    preload->preLoadEffectData({"smoke"}, [&] { ++second; });
    auto* a = dynamic_cast<TavroBatchLoadItem*>(loader.items[0].get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getBatch()[0]->url(), "/assets/anim/spark.anim");
    // The batch that ends is the first one, but the callback that runs is the second: the later
    // call has replaced the earlier callback, which is never run for its own batch.
    FakeLoadService::complete(a->getBatch()[0], {});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // With no names there is nothing to wait for, so the callback runs before the call returns.
    preload->preLoadEffectData({}, [&] { ++first; });
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace dvk::test
