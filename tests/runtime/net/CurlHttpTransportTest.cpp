// The libcurl transport against a small HTTP server on the loopback address
// (the server runs on a thread of the test; the transport itself is only
// polled).
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <thread>

#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk::net {
namespace {

// What one transfer reported. The notices keep their order of arrival, so a test can check the
// sequence as well as the outcome. Any final notice sets done, success or failure alike, and that
// is what the tests wait for.
struct Seen {
    std::vector<std::string> notices;
    int status = 0;
    Bytes body;
    std::string error;
    bool done = false;
};

// The callbacks hold a reference to the Seen, which must outlive them. The tests therefore declare
// it before the stream, so that it is destroyed after the stream.
HttpCallbacks record(Seen& s) {
    HttpCallbacks cb;
    cb.onOpen = [&s] { s.notices.push_back("open"); };
    cb.onStatus = [&s](int st) {
        s.notices.push_back("status");
        s.status = st;
    };
    cb.onComplete = [&s](Bytes b) {
        s.notices.push_back("complete");
        s.body = std::move(b);
        s.done = true;
    };
    cb.onError = [&s](std::string e) {
        s.notices.push_back("error");
        s.error = std::move(e);
        s.done = true;
    };
    return cb;
}

struct CurlTest : ::testing::Test {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // The order of these members matters: the transport is built from the loop, and curl refers to
    // the transport. The loop is the runtime's own and is not created anew for a test. The
    // transport is held by pointer so that TearDown can destroy it ahead of the server; curl must
    // not be used after that.
    MainLoop& loop = Runtime::loop();
    std::unique_ptr<CurlHttpTransport> transport = std::make_unique<CurlHttpTransport>(loop);
    CurlHttpTransport& curl = *transport;

    void SetUp() override {
        // Sends back the content type and the body, so one reply shows that both arrived.
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + ":" + req.body, "text/plain");
        });
        server.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("no", "text/plain");
        });
        // The client's port identifies the connection: two requests that report the same port
        // shared one.
        server.Post("/port", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::to_string(req.remote_port), "text/plain");
        });
        server.Post("/portlater", [](const httplib::Request& req, httplib::Response& res) {
            // held for the milliseconds the body gives, so that a burst of
            // them needs a connection each and they end one after another
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.body)));
            res.set_content(std::to_string(req.remote_port), "text/plain");
        });
        server.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.Get("/query", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("cb") + "|" + req.get_param_value("n"),
                            "text/plain");
        });
        server.Get("/forbidden",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
        server.Get("/missing",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/slowget", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        server.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200000, 'z'), "text/plain");
        });
        // a thread per kept-alive connection, for bursts of ten and more
        server.new_task_queue = [] { return new httplib::ThreadPool(24); };
        // Binding comes before the thread starts, so the port is known to url() from the
        // beginning. Listening blocks until the server is stopped, hence the thread.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the server runs would be lost and leave join() waiting
        for (int i = 0; i < 5000 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The wait above gives up after 5000 sleeps of a millisecond, at least five seconds.
        ASSERT_TRUE(server.is_running());
    }
    void TearDown() override {
        transport.reset();  // closes its kept-alive connections first
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Turns the loop on the test's own thread until the condition holds or 15 seconds have passed.
    // Running out of time is not reported here, so the checks after the call have to notice that
    // nothing arrived.
    void runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        loop.run([&] { return done() || std::chrono::steady_clock::now() > deadline; });
    }
};

TEST_F(CurlTest, PostsTheBodyAndDeliversStatusThenBody) {
    Seen s;
    // The zero byte in the body shows that it is sent by length and not as a C string.
    auto stream = curl.post({url("/echo"), "application/x-amf", Bytes{'a', 0, 'b'}}, record(s));
    EXPECT_TRUE(stream->connected());
    runUntil([&] { return s.done; });
    EXPECT_EQ(s.notices, (std::vector<std::string>{"open", "status", "complete"}));
    EXPECT_EQ(s.status, 200);
    // The length is given because the literal holds a zero byte: 17 for the type, 1 for the colon
    // and 3 for the body make 21.
    EXPECT_EQ(std::string(s.body.begin(), s.body.end()), std::string("application/x-amf:a\0b", 21));
    EXPECT_FALSE(stream->connected());
    // Closing is allowed only while the stream runs; after completion it throws.
    EXPECT_THROW(stream->close(), std::logic_error);
}

TEST_F(CurlTest, AServerErrorStillCompletesWithItsStatus) {
    Seen s;
    auto stream = curl.post({url("/fail"), "application/x-amf", {}}, record(s));
    runUntil([&] { return s.done; });
    // For a post, a reply with status 500 is still a reply: the body is delivered and the caller
    // judges the status. A get treats 403 and 404 as failures instead.
    EXPECT_EQ(s.status, 500);
    EXPECT_EQ(s.notices.back(), "complete");
}

// Many transfers at once each get their own reply, and while one waits on a
// slow server the loop sleeps on the sockets instead of turning for nothing.
TEST_F(CurlTest, TransfersAtOnceGetTheirRepliesAndTheLoopWaitsOnTheirSockets) {
    constexpr int kQuick = 12;
    // Sized once and never grown: the callbacks refer to the elements, and a reallocation would
    // leave them dangling.
    std::vector<Seen> quick(kQuick);
    std::vector<std::unique_ptr<HttpStream>> streams;
    for (int i = 0; i < kQuick; ++i)
        streams.push_back(curl.get({url("/query"), {{"n", std::to_string(i)}}}, record(quick[i])));
    Seen slow;
    streams.push_back(curl.get({url("/slowget"), {}}, record(slow)));
    int turns = 0;
    // Counts the turns of the loop while the transfers run.
    PumpHandle counter = loop.pump([&] { ++turns; });
    // on a loaded machine a quick reply may come after the slow one
    runUntil([&] {
        return slow.done &&
               std::all_of(quick.begin(), quick.end(), [](const Seen& q) { return q.done; });
    });
    for (int i = 0; i < kQuick; ++i) {
        SCOPED_TRACE(i);
        // The wait may have ended at its deadline, so completion is checked before the contents.
        ASSERT_TRUE(quick[i].done);
        EXPECT_EQ(quick[i].status, 200);
        // The request sends no "cb", so the part before the bar is empty: number 7 gets "|7". A
        // mixed-up reply would show another number.
        EXPECT_EQ(std::string(quick[i].body.begin(), quick[i].body.end()), "|" + std::to_string(i));
    }
    EXPECT_EQ(std::string(slow.body.begin(), slow.body.end()), "late");
    // 300 ms of waiting: a few turns per reply, not one per millisecond
    EXPECT_LT(turns, 150);
}

TEST_F(CurlTest, RefusedConnectionIsAnError) {
    Seen s;
    // Nothing is expected to listen on port 1. No connection comes about, so neither open nor
    // status precedes the error.
    auto stream = curl.post({"http://127.0.0.1:1/", "application/x-amf", {}}, record(s));
    runUntil([&] { return s.done; });
    EXPECT_EQ(s.notices, (std::vector<std::string>{"error"}));
    EXPECT_FALSE(s.error.empty());
}

TEST_F(CurlTest, ClosingOrDroppingARunningStreamSilencesIt) {
    Seen closed, dropped, other;
    auto a = curl.post({url("/slow"), "application/x-amf", {}}, record(closed));
    auto b = curl.post({url("/slow"), "application/x-amf", {}}, record(dropped));
    auto c = curl.post({url("/echo"), "application/x-amf", {}}, record(other));
    // A transfer counts as running from the call that starts it, before the loop has turned.
    EXPECT_EQ(curl.running(), 3u);
    // Closing a stream and destroying it cancel the transfer equally, and the count falls at once,
    // without a turn of the loop.
    a->close();
    b.reset();
    EXPECT_EQ(curl.running(), 1u);
    // Waiting for the third transfer turns the loop, which gives a cancelled one the chance to
    // report if it still could.
    runUntil([&] { return other.done; });
    EXPECT_TRUE(closed.notices.empty());
    EXPECT_TRUE(dropped.notices.empty());
    EXPECT_FALSE(a->connected());
}

TEST_F(CurlTest, ANoticeMayDestroyItsStream) {
    Seen s;
    std::unique_ptr<HttpStream> stream;
    HttpCallbacks cb = record(s);
    // Destroys the stream from inside one of its own callbacks, so the transport must not touch
    // the stream once the callback returns. The lambda captures the variable, which is filled in
    // only by the post below.
    cb.onStatus = [&](int) { stream.reset(); };
    stream = curl.post({url("/echo"), "application/x-amf", {}}, cb);
    // Waits for the stream to go, since done is never set when the transfer works as expected.
    runUntil([&] { return !stream; });
    EXPECT_FALSE(s.done);  // no completion after the stream went away
}

// Adds to record() the notices that a get can give besides. Without a progress list no progress
// callback is set; with one, only the loaded count is kept, not the total.
HttpCallbacks recordGet(Seen& s, std::vector<std::int64_t>* progress = nullptr) {
    HttpCallbacks cb = record(s);
    cb.onSecurityError = [&s](std::string e) {
        s.notices.push_back("security");
        s.error = std::move(e);
        s.done = true;
    };
    if (progress)
        cb.onProgress = [progress](std::int64_t loaded, std::int64_t) {
            progress->push_back(loaded);
        };
    return cb;
}

TEST_F(CurlTest, GetSendsItsQueryAndReportsProgress) {
    Seen s;
    std::vector<std::int64_t> progress;
    // The space and the ampersand must be escaped in the address: sent raw, "a&b" would end the
    // value at "a" and start another parameter.
    auto stream =
        curl.get({url("/query"), {{"cb", "666 666"}, {"n", "a&b"}}}, recordGet(s, &progress));
    runUntil([&] { return s.done; });
    EXPECT_EQ(std::string(s.body.begin(), s.body.end()), "666 666|a&b");
    ASSERT_FALSE(progress.empty());
    // The last progress equals the whole body: "666 666|a&b" has 7 + 1 + 3 = 11 bytes.
    EXPECT_EQ(progress.back(), 11);
    EXPECT_EQ(s.notices.back(), "complete");
}

TEST_F(CurlTest, GetFailuresAreSecurityOrInputOutputErrors) {
    struct Case {
        std::string path;
        std::string notice;
        std::string mentions;
    };
    // A 403 is a security error and a 404 an ordinary one. The large reply has status 200 but
    // fails as well, because its 200000 bytes exceed the bound of 1000 given with each request
    // below.
    const std::vector<Case> cases = {
        {"/forbidden", "security", "403"},
        {"/missing", "error", "404"},
        {"/large", "error", "/large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Seen s;
        auto stream = curl.get({url(c.path), {}, 1000}, recordGet(s));
        runUntil([&] { return s.done; });
        EXPECT_EQ(s.notices.back(), c.notice);
        EXPECT_NE(s.error.find(c.mentions), std::string::npos) << s.error;
    }
}

TEST_F(CurlTest, GetReadsFileAddresses) {
    std::string path = ::testing::TempDir() + "dvk-curl-file.txt";
    { std::ofstream(path) << "from a file"; }
    Seen ok, missing;
    // The path is absolute, so the address has three slashes after "file:". The same call reads
    // files and HTTP, and a file that does not exist ends in an error notice.
    auto a = curl.get({"file://" + path, {}}, recordGet(ok));
    auto b = curl.get({"file://" + path + ".none", {}}, recordGet(missing));
    runUntil([&] { return ok.done && missing.done; });
    EXPECT_EQ(std::string(ok.body.begin(), ok.body.end()), "from a file");
    EXPECT_EQ(missing.notices.back(), "error");
    std::remove(path.c_str());
}

TEST_F(CurlTest, ClosingAGetAbortsIt) {
    Seen s;
    auto stream = curl.get({url("/slowget"), {}}, recordGet(s));
    // Closed before the loop has turned even once, so not even the open notice may arrive.
    stream->close();
    EXPECT_EQ(curl.running(), 0u);
    Seen other;
    auto next = curl.get({url("/query"), {}}, recordGet(other));
    runUntil([&] { return other.done; });
    EXPECT_TRUE(s.notices.empty());
}

TEST(FakeHttpTransport, PlaysScriptedProgressErrorsAndDelays) {
    FakeHttpTransport fake;
    FakeHttpTransport::Script script;
    FakeHttpTransport::Step progress;
    progress.kind = FakeHttpTransport::Step::Kind::Progress;
    progress.afterMs = 100;
    progress.loaded = 5;
    progress.total = 10;
    FakeHttpTransport::Step fail;
    fail.kind = FakeHttpTransport::Step::Kind::Security;
    fail.afterMs = 300;
    fail.error = "denied";
    // The script is found by the full address with its query, which the get below puts together
    // from its parameter list.
    fake.script("http://h/a?x=1", {progress, fail});
    Seen s;
    std::vector<std::int64_t> seen;
    auto stream = fake.get({"http://h/a", {{"x", "1"}}}, recordGet(s, &seen));
    // Step times count from the start of the request, not from the step before: 99 + 1 reaches the
    // progress at 100, and 199 + 1 more reaches the failure at 300. One millisecond short of each,
    // nothing may have been delivered.
    fake.advance(99);
    EXPECT_TRUE(seen.empty());
    fake.advance(1);
    EXPECT_EQ(seen, std::vector<std::int64_t>{5});
    fake.advance(199);
    EXPECT_FALSE(s.done);
    fake.advance(1);
    EXPECT_EQ(s.notices.back(), "security");
    EXPECT_EQ(fake.method(0), "GET");
}

TEST_F(CurlTest, ClosingTheConnectionsEndsKeepAliveAndSilencesRunningTransfers) {
    // The client port of each request tells a kept connection from a new one.
    auto clientPort = [&] {
        Seen s;
        auto stream = curl.post({url("/port"), "application/x-amf", {}}, record(s));
        runUntil([&] { return s.done; });
        EXPECT_EQ(s.status, 200);
        return std::string(s.body.begin(), s.body.end());
    };
    std::string first = clientPort();
    EXPECT_EQ(clientPort(), first);  // kept alive
    Seen slow;
    auto running = curl.post({url("/slow"), "application/x-amf", {}}, record(slow));
    // Ends the idle connections and the running transfer together. The stream object stays valid,
    // but it is no longer connected and gives no notice.
    curl.closeConnections();
    EXPECT_EQ(curl.running(), 0u);
    EXPECT_FALSE(running->connected());
    // The transport can still be used afterwards; the different port shows that it opened a new
    // connection.
    std::string after = clientPort();
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, first);
    EXPECT_TRUE(slow.notices.empty());
}

// A finished transfer leaves its connection and its handle to the next
// ones: the connections of a burst of ten serve the next burst, and a handle
// that served a post, a cancelled request or a refused reply carries none of
// their settings into the request after it.
TEST_F(CurlTest, ABurstLeavesItsConnectionsAndHandlesToTheNext) {
    constexpr int kBurst = 10;
    auto burst = [&] {
        std::vector<Seen> seen(kBurst);
        std::vector<std::unique_ptr<HttpStream>> streams;
        for (int i = 0; i < kBurst; ++i) {
            // Delays of 40, 55 and so on up to 175 ms: the requests overlap, so each needs its own
            // connection, and they finish one by one.
            std::string ms = std::to_string(40 + 15 * i);
            streams.push_back(curl.post({url("/portlater"), "text/plain", {ms.begin(), ms.end()}},
                                        record(seen[i])));
        }
        runUntil([&] {
            return std::all_of(seen.begin(), seen.end(), [](const Seen& s) { return s.done; });
        });
        std::set<std::string> ports;
        for (const auto& s : seen) {
            EXPECT_EQ(s.status, 200);
            ports.insert(std::string(s.body.begin(), s.body.end()));
        }
        return ports;
    };
    std::set<std::string> first = burst();
    // Ten different ports mean ten connections, none shared within the burst.
    EXPECT_EQ(first.size(), static_cast<std::size_t>(kBurst));
    // The same set of ports again: the second burst reused all ten connections and opened none.
    EXPECT_EQ(burst(), first);

    Seen cancelled;
    auto slow = curl.get({url("/slowget"), {}}, recordGet(cancelled));
    slow->close();
    Seen refused;
    auto large = curl.get({url("/large"), {}, 1000}, recordGet(refused));
    runUntil([&] { return refused.done; });
    EXPECT_EQ(refused.notices.back(), "error");

    Seen get, post;
    // A get and a post run side by side after the cancelled and the refused request, so a leftover
    // method, header or body would show in one of the two replies.
    auto a = curl.get({url("/query"), {{"n", "again"}}}, recordGet(get));
    auto b = curl.post({url("/echo"), "text/x-test", {'h', 'i'}}, record(post));
    runUntil([&] { return get.done && post.done; });
    EXPECT_EQ(std::string(get.body.begin(), get.body.end()), "|again");
    EXPECT_EQ(post.status, 200);
    EXPECT_EQ(std::string(post.body.begin(), post.body.end()), "text/x-test:hi");
    Seen big;
    auto c = curl.get({url("/large"), {}}, recordGet(big));
    runUntil([&] { return big.done; });
    EXPECT_EQ(big.body.size(), 200000u);  // the refused reply's bound went with it
    EXPECT_TRUE(cancelled.notices.empty());
}

TEST(FakeHttpTransport, DeliversOnlyWhileRunning) {
    FakeHttpTransport fake;
    Seen s;
    auto stream = fake.post({"u", "t", {}}, record(s));
    // Requests are numbered from 0 in the order they were made. A reply to a dropped one is
    // ignored without a notice.
    fake.drop(0);
    fake.reply(0, {1});
    EXPECT_TRUE(s.notices.empty());
    Seen t;
    auto second = fake.post({"u", "t", {}}, record(t));
    // As with the real transport, a post answered with 404 completes and carries its status.
    fake.reply(1, {1}, 404);
    EXPECT_EQ(t.notices, (std::vector<std::string>{"open", "status", "complete"}));
    EXPECT_EQ(t.status, 404);
}

}  // namespace
}  // namespace dvk::net
