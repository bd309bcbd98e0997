// The program against its local gateway whose state gives the player 100,000
// objects of one list: the map takes what it can hold, the rest is logged and
// left out, and `--seconds` still ends the run on time within a small memory.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "../../support/ProgramRoot.h"
#include "runtime/Sanitizer.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr rlim_t kAddressSpace = rlim_t(384) << 20;
// A Debug build under the sanitizers starts several times slower.
constexpr int kSeconds = kUnderAddressSanitizer ? 15 : 3;
constexpr int kMarginSeconds = 10;

struct ProgramRun {
    int status = -1;  // the exit status; -1: killed at the deadline or by a signal
    double seconds = 0;
    std::string output;
};

// Runs the program (standard error and output together), killed if it is
// still running `deadline` seconds after its start.
ProgramRun runProgram(const std::vector<std::string>& extra, int deadline, bool limitMemory) {
    std::vector<std::string> args = {DVK_EXE, "--headless"};
    args.insert(args.end(), extra.begin(), extra.end());
    int out[2];
    ProgramRun r;
    if (pipe(out) != 0) return r;
    const auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        if (limitMemory) {
            setenv("MALLOC_ARENA_MAX", "2", 1);
            rlimit limit{kAddressSpace, kAddressSpace};
            setrlimit(RLIMIT_AS, &limit);
        }
        setenv("DVK_LOG", "debug", 1);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    bool killed = false;
    while (true) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!killed && elapsed > deadline) {
            kill(pid, SIGKILL);
            killed = true;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[8192];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        r.output.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!killed && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    return r;
}

// Gives the state file's player `count` more objects of `kind`, spread over
// the home's tiles.
bool addObjects(const fs::path& state, const std::string& kind, const std::string& itemid,
                int count) {
    sqlite3* db = nullptr;
    if (sqlite3_open(state.c_str(), &db) != SQLITE_OK) return false;
    const std::string sql =
        "WITH RECURSIVE c(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM c WHERE n < " +
        std::to_string(count - 1) +
        ") INSERT INTO objects (gameuid, kind, itemid, iso_x, iso_y, direction, level, "
        "construct_step, product_id, updatetime, exp, status) SELECT p.gameuid, '" +
        kind + "', '" + itemid +
        "', n % 24, (n / 24) % 24, 'SW', 1, 0, '0', 0, 0, 1 FROM c, players p WHERE p.uid = "
        "'large-map'";
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK &&
                    sqlite3_changes(db) == count;
    if (error) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

TEST(ProgramLargeMap, AListPastTheMapIsBoundedAndTheRunEndsOnTime) {
    struct Row {
        const char* kind;
        const char* itemid;
        const char* className;
    };
    const Row rows[] = {
        {"prop", "260001", "PlayerProp"},
        {"garbage", "250001", "PlayerGarbage"},
    };
    constexpr int kObjects = 100000;
    fs::path root = test::freshProgramRoot("dvk-large-map");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const fs::path state = root / (std::string(row.kind) + ".state");
        const std::vector<std::string> args = {
            "--root",     root.string(),
            "--settings", (root / "assets/deploy/test.settings").string(),
            "--uid",      "large-map",
            "--state",    state.string(),
            "--seconds",  std::to_string(kSeconds)};
        // The first run makes the player; the second loads him with the objects.
        ProgramRun first = runProgram(args, kSeconds + 30, false);
        ASSERT_EQ(first.status, 0) << first.output;
        ASSERT_TRUE(addObjects(state, row.kind, row.itemid, kObjects));

        ProgramRun r = runProgram(args, kSeconds + 60, !kUnderAddressSanitizer);
        EXPECT_EQ(r.status, 0) << r.output.substr(0, 4000);
        EXPECT_LT(r.seconds, kSeconds + kMarginSeconds);
        EXPECT_NE(r.output.find("start-up complete"), std::string::npos)
            << r.output.substr(0, 4000);
        const std::regex bound(std::string("Player: the reply lists (\\d+) ") + row.className +
                               " records; the map holds 576, the other (\\d+) are left out");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.output, m, bound)) << r.output.substr(0, 4000);
        const int listed = std::stoi(m[1]);
        EXPECT_GT(listed, kObjects);
        EXPECT_EQ(std::stoi(m[2]), listed - 576);
        // Logged once.
        EXPECT_EQ(r.output.find("the map holds", m.position(0) + m.length(0)), std::string::npos);
        // The map shows the objects it kept (one per tile of the list, and the
        // player's other objects).
        const std::regex shown("PlayerMapObjects: (\\d+) objects");
        ASSERT_TRUE(std::regex_search(r.output, m, shown)) << r.output.substr(0, 4000);
        EXPECT_GE(std::stoi(m[1]), 576);
        EXPECT_LT(std::stoi(m[1]), 2 * 576);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
