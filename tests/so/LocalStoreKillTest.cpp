// A writer killed in the middle of its writes leaves every write it saw
// committed readable, with its type.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "so/SharedObjectManager.h"

namespace dvk {
namespace {

Value valueFor(std::int32_t i) {
    switch (i % 3) {
        case 0:
            return Value(i);
        case 1:
            return Value(i + 0.5);
        default:
            return Value::object({{"n", i},
                                  {"s", "v" + std::to_string(i)},
                                  {"l", Value::array({i, std::to_string(i)})}});
    }
}

bool writeAll(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n) {
        const ssize_t w = ::write(fd, p, n);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

[[noreturn]] void writer(const std::string& folder, int fd) {
    LocalStoreOptions options;
    options.folder = folder;
    SharedObjectManager store("qov_pro", "/", options);
    for (std::int32_t i = 0;; ++i) {
        // Rewriting a few hot keys as well as adding new ones exercises updates.
        if (store.add("k" + std::to_string(i), valueFor(i)) &&
            store.add("hot" + std::to_string(i % 4), valueFor(i))) {
            if (!writeAll(fd, &i, sizeof i)) ::_exit(3);
        } else {
            ::_exit(2);
        }
    }
}

TEST(LocalStoreKillTest, EveryReportedWriteSurvivesSigkill) {
    test::TempFolder dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        writer(dir.path(), fds[1]);
    }
    ::close(fds[1]);

    // Let the child commit a good number of writes, then kill it mid-stream.
    std::vector<std::int32_t> reported;
    std::int32_t i = 0;
    while (reported.size() < 300) {
        const ssize_t r = ::read(fds[0], &i, sizeof i);
        ASSERT_EQ(r, static_cast<ssize_t>(sizeof i)) << "the writer stopped early";
        reported.push_back(i);
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Reports written before the kill are committed too.
    while (::read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) reported.push_back(i);
    ::close(fds[0]);

    LocalStoreOptions options;
    options.folder = dir.path();
    SharedObjectManager store("qov_pro", "/", options);
    ASSERT_TRUE(store.isOpen());
    for (std::int32_t n : reported) {
        const Value got = store.get("k" + std::to_string(n));
        const Value want = valueFor(n);
        ASSERT_EQ(got.type(), want.type()) << n;
        ASSERT_TRUE(got.deepEquals(want)) << n;
    }
    // The hot keys hold a value at least as new as the last report for them.
    const std::int32_t last = reported.back();
    for (std::int32_t k = 0; k < 4; ++k) {
        std::int32_t newest = last;
        while (newest % 4 != k) --newest;
        if (newest < 0) continue;
        const Value hot = store.get("hot" + std::to_string(k));
        ASSERT_FALSE(hot.isUndefined());
        const double seen = hot.isObject() ? hot["n"].toNumber() : std::floor(hot.toNumber());
        EXPECT_GE(seen, newest) << k;
    }
    // And the store still takes writes.
    EXPECT_TRUE(store.add("after", 1));
}

}  // namespace
}  // namespace dvk
