// The queue engine through the service: slots, cache answers, joins,
// retries, the cache buster, failures reaching every waiter, cancels.
#include <climits>

#include "LoaderTestSupport.h"
#include "net/loader/TavroLoadImage.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadSound.h"
#include "net/loader/TavroLoadUrl.h"
#include "net/loader/TavroLoadXML.h"

namespace dvk {
namespace {

using Fixture = LoaderTest;

std::shared_ptr<TavroLoadUrl> text(const std::string& url, int priority = 0) {
    return std::make_shared<TavroLoadUrl>(url, priority);
}

TEST_F(Fixture, ElevenItemsOnTenSlots) {
    std::vector<std::shared_ptr<TavroLoadUrl>> items;
    for (int i = 0; i < 11; ++i) {
        items.push_back(text("http://h/f" + std::to_string(i)));
        service().load(items.back());
        // One request per item up to the tenth; the eleventh waits in the queue.
        EXPECT_EQ(fake.count(), static_cast<std::size_t>(std::min(i + 1, 10)));
    }
    EXPECT_EQ(engine().toString(), "PemuLoader: {currentDownloads: 10, _queue.length: 1}");
    // An item created with priority 0 reads back as NORMAL_PRIORITY.
    EXPECT_EQ(items[10]->priority(), TavroLoadPriorities::NORMAL_PRIORITY);
    fake.fail(3, "boom");  // text items retry: the slot stays taken
    // The retry of f3 becomes request 10 and goes ahead of the queued f10, because a retrying item
    // does not give up its slot.
    EXPECT_EQ(fake.count(), 11u);
    EXPECT_EQ(fake.url(10), "http://h/f3");
    fake.reply(0, bytes("a"));
    // The first real ending frees a slot, f10 takes it as request 11, and the number of running
    // downloads is back at ten.
    EXPECT_EQ(fake.url(11), "http://h/f10");
    EXPECT_EQ(engine().currentDownloads(), 10);
}

TEST_F(Fixture, ReleaseOrderFollowsPriority) {
    for (int i = 0; i < 10; ++i) service().load(text("http://h/busy" + std::to_string(i)));
    // Higher numbers go first and equal ones in the order they were loaded: INT_MAX (p3), then 100
    // (p1, p5), 40 (p0, p2) and -1 (p4).
    std::vector<int> priorities = {40, 100, 40, INT_MAX, -1, 100};
    std::vector<std::shared_ptr<TavroLoadUrl>> items;
    for (std::size_t i = 0; i < priorities.size(); ++i) {
        items.push_back(text("http://h/p" + std::to_string(i), priorities[i]));
        service().load(items.back());
    }
    // Answers request 0 and then 10 to 14. Each of those is the item the previous answer released,
    // so a single slot turns over while nine stay busy, and the start order is exactly the release
    // order.
    for (int i = 0; i < 6; ++i) fake.reply(static_cast<std::size_t>(i) + (i ? 9 : 0), bytes("x"));
    std::vector<std::string> started;
    for (std::size_t i = 10; i < fake.count(); ++i) started.push_back(fake.url(i));
    EXPECT_EQ(started, (std::vector<std::string>{"http://h/p3", "http://h/p1", "http://h/p5",
                                                 "http://h/p0", "http://h/p2", "http://h/p4"}));
}

TEST_F(Fixture, CacheAnswersBeforeLoadReturnsWithACopy) {
    auto first = std::make_shared<TavroLoadXML>("http://h/a.xml");
    service().load(first);
    fake.reply(0, bytes("<a><b/></a>"));
    ASSERT_EQ(first->data().kind, LoadData::Kind::Xml);

    auto second = std::make_shared<TavroLoadXML>("http://h/a.xml");
    Recorder r;
    r.watch(*second);
    service().load(second);
    // No loop runs between load() and this check, so the answer came within the call. A cached
    // answer sends completion alone, without a start event.
    EXPECT_EQ(r.events, std::vector<std::string>{TavroLoadEvent::LOAD_COMPLETE});
    EXPECT_EQ(fake.count(), 1u);
    // Each item gets its own document, so changing one cannot alter the other or what the cache
    // holds.
    EXPECT_NE(second->data().xml, first->data().xml);
    EXPECT_TRUE(second->data().xml->child("a").child("b"));
    // The profiler counts transfers, and the cached answer was not one.
    EXPECT_EQ(service().bandwidthProfiler()->filesTotal(), 1);

    auto fresh = std::make_shared<TavroLoadXML>("http://h/a.xml");
    // An item that opts out goes to the network even though its address is cached.
    fresh->setUseCache(false);
    service().load(fresh);
    EXPECT_EQ(fake.count(), 2u);
}

TEST_F(Fixture, JoinsShareOneTransferAndGetCopies) {
    for (bool keep : {true, false}) {
        useCache(keep);
        // The fake keeps its requests over both passes, so indexes are counted from here.
        std::size_t base = fake.count();
        auto a = text("http://h/j"), b = text("http://h/j");
        service().load(a);
        service().load(b);
        EXPECT_EQ(fake.count(), base + 1);
        // The count includes the item that is downloading, not just those that joined it.
        EXPECT_EQ(engine().waiting("http://h/j"), 2u);
        fake.reply(base, bytes("body"));
        if (keep) {
            EXPECT_EQ(b->data().text, "body");
            EXPECT_EQ(fake.count(), base + 1);
        } else {
            // nothing kept: the waiter is fetched afterwards on its own
            EXPECT_FALSE(b->hasData());
            // Without a cache there is nothing to copy from once the first item is served, so the
            // joined item needs a transfer of its own.
            ASSERT_EQ(fake.count(), base + 2);
            fake.reply(base + 1, bytes("again"));
            EXPECT_EQ(b->data().text, "again");
        }
    }
}

TEST_F(Fixture, QueuedTwinsGatherWhenTheFirstStarts) {
    for (int i = 0; i < 10; ++i) service().load(text("http://h/busy" + std::to_string(i)));
    auto hi = text("http://h/t", 100), lo = text("http://h/t", 50);
    // The lower priority is loaded first, so load order alone would not put the other one in
    // front.
    service().load(lo);
    service().load(hi);
    EXPECT_EQ(engine().queued(), 2);
    fake.reply(0, bytes("x"));
    // One free slot empties the queue of two: the item that starts takes its twin along, and both
    // are served by request 10.
    EXPECT_EQ(engine().queued(), 0);
    EXPECT_EQ(engine().waiting("http://h/t"), 2u);
    fake.reply(10, bytes("t"));
    EXPECT_EQ(lo->data().text, "t");
}

// Text items get up to three retries, so four attempts in all: three failures still leave one
// attempt to succeed, while a fourth failure is final. A security error ends a text item at once,
// and sounds and pictures fail on the first error.
TEST_F(Fixture, RetriesByKind) {
    struct Case {
        std::string name;
        std::function<LoadItemPtr()> make;
        int failures;
        bool security;
        std::size_t attempts;
        bool completes;
    };
    auto url = [] { return LoadItemPtr(text("http://h/r")); };
    auto snd = [] { return LoadItemPtr(std::make_shared<TavroLoadSound>("http://h/r")); };
    auto mov = [] { return LoadItemPtr(std::make_shared<TavroLoadImage>("http://h/r")); };
    const std::vector<Case> cases = {
        {"text 3 failures", url, 3, false, 4, true}, {"text 4 failures", url, 4, false, 4, false},
        {"text security", url, 1, true, 1, false},   {"sound", snd, 1, false, 1, false},
        {"movie", mov, 1, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A transport for each case makes its request numbers start at 0. It takes the place of
        // the fixture's fake until the scope ends.
        net::FakeHttpTransport local;
        net::HttpTransport::Scoped s(local);
        useCache(false);
        auto item = c.make();
        Recorder r;
        r.watch(*item);
        service().load(item);
        // The request count is read again on every turn because a failure can add a retry. The
        // loop stops early when there is no further attempt to fail.
        for (int i = 0; i < c.failures && i < static_cast<int>(local.count()); ++i) {
            if (c.security)
                local.failSecurity(static_cast<std::size_t>(i), "denied");
            else
                local.fail(static_cast<std::size_t>(i), "io " + std::to_string(i));
        }
        EXPECT_EQ(local.count(), c.attempts);
        if (c.completes) {
            local.reply(local.count() - 1, bytes("ok"));
            // The three failures before it left no trace: a retried error is not reported to
            // listeners.
            EXPECT_EQ(r.events, std::vector<std::string>{TavroLoadEvent::LOAD_COMPLETE});
        } else {
            EXPECT_EQ(r.count(c.security ? TavroLoadErrorEvent::LOAD_SECURITY_ERROR
                                         : TavroLoadErrorEvent::LOAD_ERROR),
                      1);
            EXPECT_EQ(engine().currentDownloads(), 0);
        }
    }
}

// The parameter is added to text addresses that have no query yet, so "a.txt" becomes
// "a.txt?cb=666666" while "a.txt?v=2" stays as it is. Pictures are left alone, and a missing or
// empty value changes nothing.
TEST_F(Fixture, CacheBusterTable) {
    struct Case {
        std::optional<std::string> buster;
        std::string url;
        std::string textUrl;
        std::string pictureUrl;
    };
    const std::vector<Case> cases = {
        {"666666", "http://h/a.txt", "http://h/a.txt?cb=666666", "http://h/a.txt"},
        {"666666", "http://h/a.txt?v=2", "http://h/a.txt?v=2", "http://h/a.txt?v=2"},
        {std::nullopt, "http://h/b.txt", "http://h/b.txt", "http://h/b.txt"},
        {"", "http://h/c.txt", "http://h/c.txt", "http://h/c.txt"},
    };
    for (const auto& c : cases) {
        // The case is captured by copy because the source stays installed after this turn of the
        // loop.
        TavroLoadItem::setCacheBusterSource([c] { return c.buster; });
        useCache(false);
        std::size_t base = fake.count();
        service().load(text(c.url));
        // The fragments make the three addresses differ. With one shared address the items could
        // join a single transfer and the count of three would not hold.
        service().load(std::make_shared<TavroLoadSound>(c.url + "#s"));
        service().load(std::make_shared<TavroLoadImage>(c.url + "#p"));
        ASSERT_EQ(fake.count(), base + 3);
        EXPECT_EQ(fake.url(base), c.textUrl);
        EXPECT_EQ(fake.url(base + 2), c.pictureUrl + "#p");
    }
}

TEST_F(Fixture, FailedTransferReachesEveryWaiter) {
    auto a = text("http://h/e"), b = text("http://h/e"), c = text("http://h/e");
    Recorder rb, rc;
    rb.watch(*b);
    rc.watch(*c);
    service().load(a);
    service().load(b);
    service().load(c);
    // The first attempt and its three retries; after the fourth failure the error is final and
    // goes to all three items.
    for (int i = 0; i < 4; ++i) fake.fail(static_cast<std::size_t>(i), "gone");
    EXPECT_EQ(rb.events, std::vector<std::string>{TavroLoadErrorEvent::LOAD_ERROR});
    // A waiter sends the error itself, so its listeners see their own item as the target and not
    // the one that was downloading.
    EXPECT_EQ(rc.targets, std::vector<EventDispatcher*>{c.get()});
    EXPECT_EQ(rb.errors, std::vector<std::string>{"gone"});
    EXPECT_EQ(engine().currentDownloads(), 0);
    EXPECT_EQ(engine().waiting("http://h/e"), 0u);
}

TEST_F(Fixture, CancelledDownloaderHandsItsWaitersANewTransfer) {
    auto a = text("http://h/c"), b = text("http://h/c");
    service().load(a);
    service().load(b);
    // Cancelling the item that owns the transfer aborts request 0. The waiter is still wanted, so
    // request 1 starts for it at once.
    a->cancel();
    EXPECT_FALSE(fake.running(0));  // aborted
    ASSERT_EQ(fake.count(), 2u);
    fake.reply(1, bytes("late"));
    EXPECT_EQ(b->data().text, "late");
    EXPECT_FALSE(a->hasData());
}

TEST_F(Fixture, CancelledWaiterLeavesAlone) {
    auto a = text("http://h/w"), b = text("http://h/w"), c = text("http://h/w");
    Recorder rb;
    rb.watch(*b);
    service().load(a);
    service().load(b);
    service().load(c);
    b->cancel();
    // Three shared the transfer and two remain. The cancelled one did not own it, so it keeps
    // running.
    EXPECT_EQ(engine().waiting("http://h/w"), 2u);
    EXPECT_TRUE(fake.running(0));
    fake.reply(0, bytes("w"));
    EXPECT_EQ(c->data().text, "w");
    EXPECT_EQ(rb.events, std::vector<std::string>{TavroLoadItemEvent::LOAD_CANCEL});
}

TEST_F(Fixture, CancelAbortsEveryKindAndNothingFollows) {
    std::vector<LoadItemPtr> items = {text("http://h/k1"),
                                      std::make_shared<TavroLoadXML>("http://h/k2"),
                                      std::make_shared<TavroLoadSound>("http://h/k3"),
                                      std::make_shared<TavroLoadImage>("http://h/k4")};
    for (std::size_t i = 0; i < items.size(); ++i) {
        Recorder r;
        r.watch(*items[i]);
        service().load(items[i]);
        items[i]->cancel();
        // A second cancel must stay silent; the recorder below expects a single event.
        items[i]->cancel();
        EXPECT_FALSE(fake.running(i));
        // An answer arriving after the abort must reach neither the item nor its listeners. The
        // index fits because each turn starts exactly one request.
        fake.reply(i, bytes("<x/>"));
        EXPECT_EQ(r.events, std::vector<std::string>{TavroLoadItemEvent::LOAD_CANCEL});
    }
    EXPECT_EQ(engine().currentDownloads(), 0);
}

TEST_F(Fixture, CancelledQueuedItemNeverStarts) {
    for (int i = 0; i < 10; ++i) service().load(text("http://h/busy" + std::to_string(i)));
    auto q = text("http://h/q");
    service().load(q);
    EXPECT_EQ(engine().queued(), 1);
    q->cancel();
    EXPECT_EQ(engine().queued(), 0);
    fake.reply(0, bytes("x"));
    // The freed slot finds the queue empty, so no eleventh request appears.
    EXPECT_EQ(fake.count(), 10u);
}

// Content that arrives but cannot be used ends in one error without a further attempt. The message
// has to help find the cause: the line where the XML breaks, the empty address, or the address of
// the broken library.
TEST_F(Fixture, UnusableContentEndsInLoadErrorAndFreesTheSlot) {
    struct Case {
        LoadItemPtr item;
        std::string reply;
        std::string mentions;
    };
    std::vector<Case> cases = {
        {std::make_shared<TavroLoadXML>("http://h/bad.xml"), "<a>\n<b></a>", "line 2"},
        {std::make_shared<TavroLoadImage>(""), "", "empty"},
        {std::make_shared<TavroLoadImage>("http://h/lib.json"), "{not json", "http://h/lib.json"},
    };
    for (auto& c : cases) {
        Recorder r;
        r.watch(*c.item);
        std::size_t base = fake.count();
        service().load(c.item);
        // The empty address fails before any request is made, so there is nothing to answer in
        // that case.
        if (fake.count() > base) fake.reply(base, bytes(c.reply));
        ASSERT_EQ(r.events, std::vector<std::string>{TavroLoadErrorEvent::LOAD_ERROR});
        EXPECT_NE(r.errors[0].find(c.mentions), std::string::npos) << r.errors[0];
        EXPECT_EQ(engine().currentDownloads(), 0);
    }
}

TEST_F(Fixture, ARepeatedInitializeLetsEarlierRequestsFinish) {
    auto a = text("http://h/old");
    service().load(a);
    useCache(true);
    // The service now has a new engine that knows nothing of the running request. The answer still
    // has to reach the item through the engine that started it.
    EXPECT_EQ(engine().currentDownloads(), 0);
    fake.reply(0, bytes("done"));
    EXPECT_EQ(a->data().text, "done");
}

TEST_F(Fixture, DisposingEvictsTheAddress) {
    auto a = text("http://h/d");
    service().load(a);
    fake.reply(0, bytes("d"));
    EXPECT_TRUE(service().cacheManager()->containsKey("http://h/d"));
    Recorder r;
    r.watch(*a);
    // Disposing a finished item also removes its address from the cache, so a later load would
    // fetch again. It sends the cancel event even though the load had completed.
    a->dispose();
    EXPECT_FALSE(service().cacheManager()->containsKey("http://h/d"));
    EXPECT_EQ(r.events, std::vector<std::string>{TavroLoadItemEvent::LOAD_CANCEL});
    EXPECT_FALSE(a->hasData());
}

TEST_F(Fixture, ProgressAndStartOrder) {
    auto a = text("http://h/p");
    Recorder r;
    r.watch(*a);
    std::vector<double> progress;
    auto h = a->listen(TavroLoadEvent::LOAD_PROGRESS,
                       [&](Event& e) { progress.push_back(e.as<TavroLoadEvent>()->progress); });
    service().load(a);
    // With a total of 0 the progress is reported as 0 instead of dividing by it; 5 of 20 then
    // gives 0.25.
    fake.progress(0, 10, 0);  // no announced length
    fake.progress(0, 5, 20);
    // The start event comes with the first sign of data and goes ahead of the progress event.
    EXPECT_EQ(r.events.front(), TavroLoadEvent::LOAD_START);
    EXPECT_EQ(progress, (std::vector<double>{0, 0.25}));
}

}  // namespace
}  // namespace dvk
