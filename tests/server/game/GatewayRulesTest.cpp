// dvk-gateway's rules at its edges: the one path it answers on, and a game
// database it cannot use stopping it at start with the reason.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GatewayProcess.h"
#include "RawHttp.h"

namespace dvk::test {
namespace {

TEST(GatewayPathTest, OnlyTheGatewaysPathAnswers) {
    GatewayProcess gateway;
    int port = gateway.start("");
    GameSession session{Value::object({{"uid", "path-user"}})};
    std::string body = signedCall(session, {{"Echo", Value::object({{"n", 1}})}});
    struct Row {
        const char* name;
        std::string request;
        int status;
    };
    const std::string path = kGatewayPath;
    const std::vector<Row> rows = {
        {"the gateway", postText(path, body), 200},
        {"with a query", postText(path + "?r=1&timeRequestSent=0&rid=k1", body), 200},
        {"the root", postText("/", body), 404},
        {"another path", postText("/other/gateway.php", body), 404},
        {"below the gateway", postText(path + "/more", body), 404},
        {"a look-alike", postText("/dvk/ipad_server/www/amf/gatewayXphp", body), 404},
        {"a GET of the gateway", "GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"an overlong request key", postText(path + "?rid=" + std::string(300, 'k'), body), 400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        EXPECT_EQ(c.exchange(row.request).status, row.status);
    }
}

TEST(GatewayHttpTest, MalformedOrOversizedRequestsAreRefused) {
    GatewayProcess gateway;
    int port = gateway.start("", {"--head-timeout", "300", "--body-timeout", "300"});
    GameSession session{Value::object({{"uid", "http-user"}})};
    std::string body = signedCall(session, {{"Echo", Value::object({{"n", 1}})}});
    const std::string post = std::string("POST ") + kGatewayPath + " HTTP/1.1\r\nHost: x\r\n";
    struct Row {
        const char* name;
        std::string request;
        int status;
    };
    const std::vector<Row> rows = {
        {"a head over 16 KiB", post + "X-Big: " + std::string(17 * 1024, 'b') + "\r\n\r\n", 431},
        {"a body over 16 MiB", post + "Content-Length: 17000000\r\n\r\n", 413},
        {"a chunked body", post + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 411},
        {"two lengths", post + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        {"a length that is no number", post + "Content-Length: 1x\r\n\r\na", 400},
        {"a head never finished", post + "X-Slow: 1", 408},
        {"a body never finished", post + "Content-Length: 50\r\n\r\nabc", 408},
        {"a client that waits for 100-continue",
         postText(kGatewayPath, body, "Expect: 100-continue\r\n"), 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RawConnection c;
        ASSERT_TRUE(c.open(port));
        EXPECT_EQ(c.exchange(row.request, 5000).status, row.status);
    }
    RawConnection after;
    ASSERT_TRUE(after.open(port));
    EXPECT_EQ(after.exchange(postText(kGatewayPath, body)).status, 200) << "still serving";
}

struct GatewayRun {
    int status = -1;
    std::string err;
};

// Runs the gateway to its end (at most 10 s) and keeps what it wrote to stderr.
GatewayRun runGateway(const std::vector<std::string>& extra) {
    std::string root = DVK_SOURCE_DIR;
    std::vector<std::string> args = {DVK_GATEWAY_EXE, "--port", "0", "--settings",
                                     root + "/assets/deploy/test.settings"};
    args.insert(args.end(), extra.begin(), extra.end());
    int err[2];
    if (pipe(err) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(err[0]);
        close(err[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(err[1]);
    GatewayRun r;
    pollfd p{err[0], POLLIN, 0};
    char buf[4096];
    while (poll(&p, 1, 10000) > 0) {
        ssize_t n = read(err[0], buf, sizeof buf);
        if (n <= 0) break;
        r.err.append(buf, static_cast<std::size_t>(n));
    }
    close(err[0]);
    kill(pid, SIGKILL);  // in case it went on serving
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(GatewayStartTest, AGameDatabaseItCannotUseStopsTheStart) {
    std::string dir = testing::TempDir();
    std::string malformed = dir + "/dvk-malformed-database.xml";
    std::ofstream(malformed) << "<database><Building id=\"1\"";
    std::string empty = dir + "/dvk-empty-database.xml";
    std::ofstream(empty) << "<database/>";
    std::string wrongRoot = dir + "/dvk-wrong-root.xml";
    std::ofstream(wrongRoot) << "<settings><a/></settings>";
    struct Row {
        const char* name;
        std::string path;
        const char* reason;
    };
    const std::vector<Row> rows = {
        {"missing", dir + "/dvk-no-such-database.xml", "no such file"},
        {"a directory", dir, "not a regular file"},
        {"malformed", malformed, "could not be parsed"},
        {"without rows", empty, "holds no rows"},
        {"another document", wrongRoot, "no database root"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GatewayRun r = runGateway({"--database", row.path});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(row.reason), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(row.path), std::string::npos) << r.err;
    }
}

TEST(GatewayStartTest, MistakenOptionsAndAStateItCannotWriteStopTheStart) {
    std::string dir = testing::TempDir() + "/dvk-start-options";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/assets");
    std::string plainFile = dir + "/plain.txt";
    std::ofstream(plainFile) << "not a folder";
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> said;  // all in what it wrote to stderr
    };
    const std::vector<Row> rows = {
        {"a misspelt option", {"--sate", dir + "/state.db"}, 2, {"unknown option --sate", "usage"}},
        {"an option without its value", {"--state"}, 2, {"usage"}},
        {"a negative asset cap",
         {"--assets", dir + "/assets", "--assets-max-bytes", "-1"},
         2,
         {"--assets-max-bytes", "usage"}},
        {"an asset cap that is no number",
         {"--assets", dir + "/assets", "--assets-max-bytes", "12k"},
         2,
         {"--assets-max-bytes"}},
        {"a state that is a folder", {"--state", dir}, 1, {"state file", dir}},
        {"a state below a plain file",
         {"--state", plainFile + "/state.db"},
         1,
         {"state file", plainFile + "/state.db"}},
        {"a state in a missing folder",
         {"--state", dir + "/missing/state.db"},
         1,
         {"state file", dir + "/missing/state.db"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GatewayRun r = runGateway(row.args);
        EXPECT_EQ(r.status, row.status) << r.err;
        for (const std::string& text : row.said)
            EXPECT_NE(r.err.find(text), std::string::npos) << text << " in: " << r.err;
    }
    // a writable state file starts the gateway (it is then killed)
    std::string state = dir + "/good-state.db";
    GatewayProcess good;
    EXPECT_GT(good.start(state), 0);
}

}  // namespace
}  // namespace dvk::test
