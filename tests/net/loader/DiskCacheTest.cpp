// The disk cache of fetched files: what an address is filed under, the bound
// on the folder, and writes handed to its own thread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "net/loader/cache/DiskCachedTransport.h"
#include "runtime/Runtime.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path dir;
    explicit Folder(const std::string& name)
        : dir(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
    }
    ~Folder() {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
};

net::Bytes bytesOf(std::size_t n, std::uint8_t fill) {
    return net::Bytes(n, fill);
}

TEST(DiskCache, FilesALoopbackHostWithoutItsPort) {
    struct Case {
        const char* url;
        const char* key;
    };
    const Case cases[] = {
        {"http://127.0.0.1:40123/assets/a.png", "http://127.0.0.1/assets/a.png"},
        {"http://127.0.0.1:7/assets/a.png?cb=1", "http://127.0.0.1/assets/a.png?cb=1"},
        {"http://localhost:8080/x", "http://localhost/x"},
        {"http://LocalHost:8080", "http://LocalHost"},
        {"https://[::1]:443/x", "https://[::1]/x"},
        {"http://127.0.0.1/x", "http://127.0.0.1/x"},
        {"http://[::1]/x", "http://[::1]/x"},
        // another host's port may name another server
        {"http://assets.example.com:8080/x", "http://assets.example.com:8080/x"},
        {"http://10.0.0.1:81/x", "http://10.0.0.1:81/x"},
        {"http://user@127.0.0.1:81/x", "http://user@127.0.0.1:81/x"},
        {"file:///tmp/a.png", "file:///tmp/a.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(DiskCache::keyOf(c.url), c.key) << c.url;

    Folder folder("dvk-disk-cache-keys");
    DiskCache cache(folder.dir.string());
    ASSERT_TRUE(cache.write("http://127.0.0.1:40001/assets/a.png", "666666", bytesOf(10, 1)));
    // the local gateway of the next run listens on another port
    auto again = cache.read("http://127.0.0.1:40002/assets/a.png", "666666");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, bytesOf(10, 1));
    EXPECT_EQ(cache.entryPath("http://127.0.0.1:1/assets/a.png", "666666"),
              cache.entryPath("http://127.0.0.1:2/assets/a.png", "666666"));
    EXPECT_FALSE(cache.read("http://127.0.0.1:40002/assets/a.png", "777777").has_value());
    ASSERT_TRUE(cache.write("http://h.example:81/a", "", bytesOf(10, 2)));
    EXPECT_FALSE(cache.read("http://h.example:82/a", "").has_value());
    EXPECT_EQ(folder.files().size(), 2u);
}

TEST(DiskCache, KeepsTheFolderWithinItsBoundLeastRecentlyUsedFirst) {
    Folder folder("dvk-disk-cache-bound");
    auto url = [](int i) { return "http://127.0.0.1:9/assets/f" + std::to_string(i); };
    {
        DiskCache cache(folder.dir.string(), 4000);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(cache.write(url(i), "", bytesOf(1000, 1)));
        // by their times f2 is the least recently used once f0 is read again
        timespec old[2] = {{1000, 0}, {1000, 0}};
        ::utimensat(AT_FDCWD, cache.entryPath(url(1), "").c_str(), old, 0);
        timespec older[2] = {{900, 0}, {900, 0}};
        ::utimensat(AT_FDCWD, cache.entryPath(url(2), "").c_str(), older, 0);
        ::utimensat(AT_FDCWD, cache.entryPath(url(0), "").c_str(), older, 0);
        ASSERT_TRUE(cache.read(url(0), "").has_value());
        EXPECT_LE(cache.storedBytes(), 4000u);
        ASSERT_TRUE(cache.write(url(3), "", bytesOf(1000, 1)));
        EXPECT_LE(cache.storedBytes(), 4000u);
        EXPECT_TRUE(cache.read(url(0), "").has_value());
        EXPECT_FALSE(cache.read(url(2), "").has_value());
        EXPECT_TRUE(cache.read(url(3), "").has_value());
        // an entry larger than the whole bound is not kept
        EXPECT_FALSE(cache.write(url(9), "", bytesOf(5000, 1)));
    }
    // a later run finds the folder's contents and keeps the bound with them
    DiskCache next(folder.dir.string(), 2500);
    ASSERT_TRUE(next.write(url(5), "", bytesOf(1000, 1)));
    EXPECT_LE(next.storedBytes(), 2500u);
    EXPECT_TRUE(next.read(url(5), "").has_value());
    EXPECT_EQ(folder.files().size(), 2u);
}

TEST(DiskCache, StoresOnItsOwnThreadAndAFailedWriteLeavesNoFile) {
    Folder folder("dvk-disk-cache-store");
    DiskCache cache(folder.dir.string());
    cache.store("http://h/a", "", bytesOf(3000, 7));
    // readable at once, whether or not it has reached the disk
    auto now = cache.read("http://h/a", "");
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(*now, bytesOf(3000, 7));
    cache.flush();
    EXPECT_TRUE(fs::exists(cache.entryPath("http://h/a", "")));

    // an entry that cannot be renamed into place: no temporary file is left
    fs::create_directories(cache.entryPath("http://h/b", "") + "/blocker");
    cache.store("http://h/b", "", bytesOf(10, 1));
    cache.flush();
    EXPECT_FALSE(cache.read("http://h/b", "").has_value());
    for (const auto& name : folder.files()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// The writer waits for a burst of stores to settle, but neither a quiet
// cache nor one that keeps storing holds its writes back for long.
TEST(DiskCache, WritesWithoutAFlushOnceStoresSettleOrKeepComing) {
    Folder folder("dvk-disk-cache-settle");
    DiskCache cache(folder.dir.string());
    auto writtenWithin = [&](const std::string& url, std::chrono::milliseconds limit,
                             const std::function<void()>& meanwhile) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (fs::exists(cache.entryPath(url, ""))) return true;
            meanwhile();
        }
        return false;
    };
    cache.store("http://h/quiet", "", bytesOf(100, 3));
    EXPECT_TRUE(writtenWithin("http://h/quiet", std::chrono::seconds(10),
                              [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }));
    // a store every few milliseconds never lets the burst settle
    int n = 0;
    cache.store("http://h/busy", "", bytesOf(100, 4));
    EXPECT_TRUE(writtenWithin("http://h/busy", std::chrono::seconds(10), [&] {
        cache.store("http://h/more" + std::to_string(n++ % 50), "", bytesOf(10, 5));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }));
    EXPECT_EQ(*cache.read("http://h/busy", ""), bytesOf(100, 4));
}

TEST(DiskCachedTransport, AFetchCompletesWhenItsEntryCannotBeWritten) {
    ScopedVirtualRuntime runtime;
    Folder folder("dvk-disk-cache-transport");
    auto disk = std::make_shared<DiskCache>(folder.dir.string());
    ASSERT_TRUE(disk->usable());
    net::FakeHttpTransport network;
    DiskCachedTransport transport(
        disk, [&network]() -> net::HttpTransport& { return network; },
        [] { return std::string("666666"); });

    // the folder turns unwritable after the cache was opened
    ::chmod(folder.dir.c_str(), 0500);
    bool writable = ::access(folder.dir.c_str(), W_OK) == 0;  // root writes anyway
    net::Bytes got;
    net::HttpCallbacks cb;
    cb.onComplete = [&got](net::Bytes b) { got = std::move(b); };
    auto stream = transport.get(net::HttpGet{"http://127.0.0.1:5/assets/a", {}}, std::move(cb));
    ASSERT_EQ(network.count(), 1u);
    network.reply(0, bytesOf(20, 3));
    EXPECT_EQ(got, bytesOf(20, 3));
    disk->flush();
    if (!writable) {
        EXPECT_TRUE(folder.files().empty());
    }
    ::chmod(folder.dir.c_str(), 0700);

    // and a written one answers the next run, whose gateway has another port
    disk->store("http://127.0.0.1:5/assets/b", "666666", bytesOf(4, 4));
    disk->flush();
    DiskCachedTransport next(
        std::make_shared<DiskCache>(folder.dir.string()),
        [&network]() -> net::HttpTransport& { return network; },
        [] { return std::string("666666"); });
    net::Bytes fromDisk;
    net::HttpCallbacks cb2;
    cb2.onComplete = [&fromDisk](net::Bytes b) { fromDisk = std::move(b); };
    auto s2 = next.get(net::HttpGet{"http://127.0.0.1:6/assets/b", {}}, std::move(cb2));
    runtime.advance(1);
    EXPECT_EQ(fromDisk, bytesOf(4, 4));
    EXPECT_EQ(next.hits(), 1);
    EXPECT_EQ(network.count(), 1u);
}

}  // namespace
}  // namespace dvk
