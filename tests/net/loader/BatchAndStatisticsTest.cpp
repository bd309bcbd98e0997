// Batches (children at 40, holes for failures, one completion, a cancelled
// last child) and the download statistics.
#include "LoaderTestSupport.h"
#include "net/loader/TavroBatchLoadItem.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadUrl.h"

namespace dvk {
namespace {

using Batches = LoaderTest;

std::shared_ptr<TavroLoadUrl> text(const std::string& url, int priority = 0) {
    return std::make_shared<TavroLoadUrl>(url, priority);
}

TEST_F(Batches, EmptyListIsRefusedAndChildrenLoadAt40) {
    EXPECT_THROW(TavroBatchLoadItem({}), std::invalid_argument);
    auto a = text("http://h/1", 10), b = text("http://h/2", 100), c = text("http://h/3", 150);
    auto batch = std::make_shared<TavroBatchLoadItem>(std::vector<LoadItemPtr>{a, b, c});
    // The text before the first colon is left out of the comparison, so this pins down just the
    // counts.
    EXPECT_EQ(batch->toString().substr(batch->toString().find(':')),
              ": {numLoaded: 0, numTotal:3}");
    service().load(batch);
    // The children came with 10, 100 and 150, so load() replaces lower and higher priorities
    // alike.
    for (auto& i : {a, b, c}) EXPECT_EQ(i->priority(), TavroLoadPriorities::NORMAL_PRIORITY);
    EXPECT_EQ(fake.count(), 3u);
}

TEST_F(Batches, AFailedChildLeavesAHoleThenOneCompletion) {
    auto a = text("http://h/ok"),
         b = std::make_shared<TavroLoadUrl>("http://h/bad", 0, net::QueryParams{}, "GET", 0);
    auto batch = std::make_shared<TavroBatchLoadItem>(std::vector<LoadItemPtr>{a, b});
    Recorder r;
    r.watch(*batch);
    service().load(batch);
    fake.reply(0, net::toBytes("A"));
    fake.fail(1, "missing");
    // The child's failure is raised on the batch itself and does not end it. The completion
    // follows because the failed child was the last one outstanding.
    EXPECT_EQ(r.events, (std::vector<std::string>{TavroLoadErrorEvent::LOAD_ERROR,
                                                  TavroLoadEvent::LOAD_COMPLETE}));
    EXPECT_EQ(r.targets[0], batch.get());
    // Results stand at the index of their child, so a failed one keeps its place as an empty entry
    // and the others do not shift.
    ASSERT_EQ(batch->data().array.size(), 2u);
    EXPECT_EQ(batch->data().array[0].text, "A");
    EXPECT_TRUE(batch->data().array[1].empty());
}

TEST_F(Batches, CachedChildrenCompleteInsideLoad) {
    auto warm = text("http://h/c");
    service().load(warm);
    fake.reply(0, net::toBytes("C"));
    // This is a new item for an address already fetched. No reply is given for it, so the
    // completion has to come from the cache during load(), and the recorder must be attached
    // before that call.
    auto batch = std::make_shared<TavroBatchLoadItem>(std::vector<LoadItemPtr>{text("http://h/c")});
    Recorder r;
    r.watch(*batch);
    service().load(batch);
    EXPECT_EQ(r.events, std::vector<std::string>{TavroLoadEvent::LOAD_COMPLETE});
}

TEST_F(Batches, ACancelledLastChildStillEndsTheBatchUnlessAllWereCancelled) {
    for (bool whole : {false, true}) {
        // The flag is part of the address, giving x0 and y0 in the first pass and x1 and y1 in the
        // second, so neither pass can be answered from what the other one left in the cache.
        auto a = text("http://h/x" + std::to_string(whole)),
             b = text("http://h/y" + std::to_string(whole));
        auto batch = std::make_shared<TavroBatchLoadItem>(std::vector<LoadItemPtr>{a, b});
        Recorder r;
        r.watch(*batch);
        service().load(batch);
        if (whole) {
            batch->cancel();
            // Cancelling the batch raises one cancel event for each of its two children and no
            // completion.
            EXPECT_EQ(r.count(TavroLoadItemEvent::LOAD_CANCEL), 2);
            EXPECT_EQ(r.count(TavroLoadEvent::LOAD_COMPLETE), 0);
        } else {
            // Each pass adds two requests, so the one at count() - 2 belongs to a. With a
            // answered, b is the last child outstanding when it is cancelled.
            fake.reply(fake.count() - 2, net::toBytes("a"));
            b->cancel();
            EXPECT_EQ(r.events, (std::vector<std::string>{TavroLoadItemEvent::LOAD_CANCEL,
                                                          TavroLoadEvent::LOAD_COMPLETE}));
        }
    }
}

TEST_F(Batches, ProgressIsTheMeanOfTheChildren) {
    auto a = text("http://h/a"), b = text("http://h/b"), c = text("http://h/c");
    auto batch = std::make_shared<TavroBatchLoadItem>(std::vector<LoadItemPtr>{a, b, c});
    std::vector<double> seen;
    auto h = batch->listen(TavroLoadEvent::LOAD_PROGRESS,
                           [&](Event& e) { seen.push_back(e.as<TavroLoadEvent>()->progress); });
    service().load(batch);
    fake.progress(0, 10, 10);
    fake.progress(1, 5, 10);
    // The children stand at 1, 0.5 and 0, and their mean is 1.5 / 3 = 0.5. The child that has
    // reported nothing counts as 0, and sizes carry no weight: by bytes it would be 15 / 20.
    EXPECT_DOUBLE_EQ(seen.back(), 0.5);
}

using Statistics = LoaderTest;

TEST_F(Statistics, TheWorkedExample) {
    auto a = text("http://h/2k"), b = text("http://h/1k");
    service().load(a);
    service().load(b);
    fake.open(0);
    fake.open(1);
    fake.progress(0, 0, 2048);
    fake.progress(1, 0, 1024);
    runtime.clock().advance(1000);
    fake.progress(1, 512, 1024);
    fake.reply(0, net::Bytes(2048, 'x'));
    auto p = service().bandwidthProfiler();
    EXPECT_EQ(p->bytesTotal(), 3072);
    // All 2048 bytes of the finished file and 512 of the running one make 2560. The speed of 2
    // below fits the finished file alone, 2048 / 1024 in one second; with the other 512 bytes it
    // would be 2.5.
    EXPECT_EQ(p->bytesLoaded(), 2560);
    EXPECT_DOUBLE_EQ(p->totalLoadTime(), 1);
    EXPECT_DOUBLE_EQ(p->averageDownloadSpeed(), 2);
    EXPECT_EQ(p->filesLoading(), 1);
    EXPECT_EQ(p->filesLoaded(), 1);
}

TEST_F(Statistics, CountsStartsCompletionsAndCancelsWithoutDividingByZero) {
    auto a = text("http://h/s1"), b = text("http://h/s2"), c = text("http://h/s3");
    for (auto& i : {a, b, c}) service().load(i);
    auto p = service().bandwidthProfiler();
    // Three loads have started but no bytes or time have been counted yet, and the average must
    // still be a plain 0.
    EXPECT_EQ(p->averageDownloadSpeed(), 0);
    fake.progress(2, 0, 100);
    fake.progress(2, 300, 200);  // grew past what its start counted
    EXPECT_GE(p->bytesLoaded(), 0);
    fake.reply(0, net::toBytes("1"));
    b->cancel();
    EXPECT_EQ(p->filesLoading(), 1);
    EXPECT_EQ(p->filesLoaded(), 1);
    // Of three started files one completed and one was cancelled. The cancelled one drops out of
    // the total, leaving 2, while the maximum keeps the peak of 3.
    EXPECT_EQ(p->filesTotal(), 2);
    EXPECT_EQ(p->maxFilesLoading(), 3);
}

}  // namespace
}  // namespace dvk
