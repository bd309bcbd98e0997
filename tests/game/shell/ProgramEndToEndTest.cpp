// The program itself, started as a user starts it: headless, against the
// local gateway, and against the ways a start-up can fail.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/shell/LocalGateway.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs the program with arguments; its standard error comes back.
ProgramRun runProgram(const std::string& args) {
    std::string cmd = std::string(DVK_EXE) + " --headless " + args + " 2>&1";
    ProgramRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class ProgramEndToEnd : public ::testing::Test {
protected:
    ProgramEndToEnd() {
        root = fs::temp_directory_path() /
               ("dvk-e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(DVK_SOURCE_DIR) / "assets", root / "assets", fs::copy_options::recursive);
        // The local store of these runs stays in the test folder.
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    }
    ~ProgramEndToEnd() override { fs::remove_all(root); }
    std::string rootArgs() const {
        return "--root " + root.string() + " --settings " +
               (root / "assets/deploy/test.settings").string();
    }
    fs::path root;
};

TEST_F(ProgramEndToEnd, StartsAgainstTheLocalGatewayAndWritesTheFirstFrame) {
    fs::path png = root / "first.png";
    ProgramRun r = runProgram(rootArgs() + " --screenshot " + png.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("start-up complete"), std::string::npos) << r.output;
    ASSERT_TRUE(fs::exists(png));
    std::ifstream in(png, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(ProgramEndToEnd, AMissingOrMalformedStartFileStopsWithItsName) {
    fs::remove(root / "assets/game_setting");
    ProgramRun missing = runProgram(rootArgs());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("settings file"), std::string::npos) << missing.output;
    EXPECT_NE(missing.output.find("No such file"), std::string::npos) << missing.output;

    std::ofstream(root / "assets/game_setting") << "LOAD_CACHE_ENABLED=true\n";
    std::ofstream(root / "assets/database.local.xml") << "<dvk:database><Group>";
    ProgramRun malformed = runProgram(rootArgs());
    EXPECT_EQ(malformed.status, 1);
    EXPECT_NE(malformed.output.find("database file"), std::string::npos) << malformed.output;
}

TEST_F(ProgramEndToEnd, AnUnreachableGatewayIsSaid) {
    ProgramRun r = runProgram(rootArgs() + " --gateway http://127.0.0.1:9/gateway");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("could not start"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("connect"), std::string::npos) << r.output;
}

TEST_F(ProgramEndToEnd, ARefusedLogInIsSaid) {
    // A gateway that signs with another key refuses every request.
    fs::path other = root / "other.settings";
    std::ifstream in(root / "assets/deploy/test.settings");
    std::ofstream out(other);
    for (std::string line; std::getline(in, line);)
        out << (line.rfind("signing_key", 0) == 0
                    ? "signing_key = another-test-key-0000000000000000"
                    : line)
            << "\n";
    out.close();
    LocalGateway gateway;
    ASSERT_TRUE(gateway.start(DVK_GATEWAY_EXE, other.string(), "")) << gateway.error();
    ProgramRun r = runProgram(rootArgs() + " --gateway " + gateway.url());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("could not start"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("authkey"), std::string::npos) << r.output;
}

TEST_F(ProgramEndToEnd, BadOptionsAreUsageErrors) {
    ProgramRun r = runProgram("--frames zero");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace dvk
