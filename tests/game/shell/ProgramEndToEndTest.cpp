// The program itself, started as a user starts it: headless, against the
// local gateway, and against the ways a start-up can fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../../support/ProgramRoot.h"
#include "Screenshot.h"
#include "game/shell/LocalGateway.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs the program with arguments (and environment settings before it); its
// standard error comes back.
ProgramRun runProgramWith(const std::string& env, const std::string& args) {
    std::string cmd = env + " " + std::string(DVK_EXE) + " --headless " + args + " 2>&1";
    ProgramRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

ProgramRun runProgram(const std::string& args) {
    return runProgramWith("", args);
}

class ProgramEndToEnd : public ::testing::Test {
protected:
    ProgramEndToEnd() {
        // The local store of these runs stays in the test folder.
        root =
            test::freshProgramRoot(std::string("dvk-e2e-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

// What a run logs at the info level is English and readable: no line of
// stray characters, no file the gateway does not have, and no missing
// symbol for an object whose skin then comes.
TEST_F(ProgramEndToEnd, ItsInfoLogIsPlainAndNamesNoMissingFile) {
    ProgramRun r = runProgramWith("DVK_LOG=info", rootArgs());
    EXPECT_EQ(r.status, 0) << r.output;
    std::istringstream lines(r.output);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const bool plain = std::all_of(line.begin(), line.end(), [](char c) {
            return c == '\t' ||
                   (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F);
        });
        EXPECT_TRUE(plain) << line;
        EXPECT_EQ(line.find("(404)"), std::string::npos) << line;
        EXPECT_EQ(line.find("HTTP 404"), std::string::npos) << line;
        EXPECT_EQ(line.find("Couldn't find a definition for symbol"), std::string::npos) << line;
        // A log line says what it is about: a few words, not a run of letters.
        if (line.rfind("[info] ", 0) == 0) {
            EXPECT_NE(line.find(' ', 7), std::string::npos) << line;
        }
    }
    EXPECT_GT(count, 5);
}

TEST_F(ProgramEndToEnd, PlaysTheHomeMusicFromItsGatewayAndPreloadsTheHomeEffects) {
    setenv("DVK_LOG", "info", 1);
    ProgramRun r = runProgram(rootArgs() + " --seconds 5");
    unsetenv("DVK_LOG");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("audio: playing through the dummy driver"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("sound: background_music is playable; playing on 1 channel(s) in "
                            "TavroSoundManager.MUSIC_GROUP at 0.5"),
              std::string::npos)
        << r.output;
    for (const char* id : {"collect_energy", "collect_money", "collect_steel", "construct_building",
                           "place_building"})
        EXPECT_NE(r.output.find(std::string("with id = ") + id), std::string::npos) << id;
}

TEST_F(ProgramEndToEnd, TheFirstFrameShowsTheHomeMap) {
    fs::path png = root / "home.png";
    ProgramRun r = runProgram(rootArgs() + " --screenshot " + png.string());
    ASSERT_EQ(r.status, 0) << r.output;
    auto frame = BitmapData::loadPng(png.string());
    ASSERT_TRUE(frame);
    // The whole screen, the HUD's top row with its texts included: the
    // program draws with the fonts this test process pinned.
    EXPECT_TRUE(dvk::testing::matchesScreenshot(Bitmap(frame), "program/home_map"));
}

TEST_F(ProgramEndToEnd, ANewPlayersFirstFrameShowsTheTutorialSpeechAtTheBottom) {
    // A player the gateway saves at the tutorial's start (90100).
    const char* kept = std::getenv("DVK_NEW_PLAYER_STEP");
    const std::string before = kept ? kept : "";
    setenv("DVK_NEW_PLAYER_STEP", "90100", 1);
    fs::path png = root / "speech.png";
    ProgramRun r = runProgram(rootArgs() + " --frames 30 --screenshot " + png.string());
    if (before.empty())
        unsetenv("DVK_NEW_PLAYER_STEP");
    else
        setenv("DVK_NEW_PLAYER_STEP", before.c_str(), 1);
    ASSERT_EQ(r.status, 0) << r.output;
    auto frame = BitmapData::loadPng(png.string());
    ASSERT_TRUE(frame);
    // The island with the speech of step 90101 over its bottom edge.
    EXPECT_TRUE(dvk::testing::matchesScreenshot(Bitmap(frame), "program/tutorial_speech"));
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

// The local gateway starts with none of the program's files open, even one
// opened without close-on-exec while it starts.
TEST_F(ProgramEndToEnd, TheLocalGatewayHoldsNoneOfTheProgramsFiles) {
    const fs::path held = root / "held-open.txt";
    std::ofstream(held) << "the program's own file";
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    LocalGateway gateway;
    const fs::path settings = root / "assets/deploy/test.settings";
    ASSERT_TRUE(gateway.start(DVK_GATEWAY_EXE, settings.string(), "")) << gateway.error();
    ::close(fd);
    const fs::path fds = fs::path("/proc") / std::to_string(gateway.pid()) / "fd";
    ASSERT_TRUE(fs::exists(fds));
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(fds)) {
        std::error_code ec;
        const fs::path target = fs::read_symlink(entry.path(), ec);
        ++seen;
        EXPECT_NE(target, held) << "fd " << entry.path().filename().string();
    }
    EXPECT_GE(seen, 3) << "its standard streams are there";
}

// A gateway given on the command line with the shipped test settings (no
// asset host named) serves the assets too; a start whose assets fail says so
// and still completes.
TEST_F(ProgramEndToEnd, AGivenGatewayServesTheAssetsUnlessTheSettingsNameAnotherHost) {
    LocalGateway gateway;
    const fs::path settings = root / "assets/deploy/test.settings";
    ASSERT_TRUE(gateway.start(DVK_GATEWAY_EXE, settings.string(), "", 10000,
                              (root / "assets").string() + ":" + DVK_ART_DIR))
        << gateway.error();
    ProgramRun r = runProgram(rootArgs() + " --gateway " + gateway.url());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("start-up complete"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("did not load"), std::string::npos) << r.output;

    const fs::path elsewhere = root / "elsewhere.settings";
    fs::copy_file(settings, elsewhere);
    // (another host name: the disk cache files loopback addresses by host
    // without their port, so 127.0.0.1 would be answered from the first run)
    std::ofstream(elsewhere, std::ios::app) << "\nasset_host = http://localhost:9\n";
    r = runProgram("--root " + root.string() + " --settings " + elsewhere.string() + " --gateway " +
                   gateway.url());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("start-up complete"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("asset(s) did not load, the first http://localhost:9/"),
              std::string::npos)
        << r.output;
}

TEST_F(ProgramEndToEnd, ItsGatewayServesTheAssetFilesButNotTheSettings) {
    LocalGateway gateway;
    ASSERT_TRUE(gateway.start(DVK_GATEWAY_EXE, (root / "assets/deploy/test.settings").string(), "",
                              10000, (root / "assets").string() + ":" + (root / "none").string()))
        << gateway.error();
    net::CurlHttpTransport curl(Runtime::loop());
    auto fetch = [&](const std::string& path) {
        std::string result;
        bool done = false;
        net::HttpCallbacks cb;
        cb.onComplete = [&](net::Bytes b) {
            result.assign(b.begin(), b.end());
            done = true;
        };
        cb.onError = cb.onSecurityError = [&](std::string e) {
            result = "error: " + e;
            done = true;
        };
        auto stream = curl.get({gateway.host() + path, {}}, cb);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        Runtime::loop().run([&] { return done || std::chrono::steady_clock::now() > deadline; });
        return result;
    };
    EXPECT_NE(fetch("/assets/game_env").find("assets_url="), std::string::npos);
    std::string settings = fetch("/assets/deploy/test.settings");
    EXPECT_EQ(settings.find("signing_key"), std::string::npos) << settings;
    EXPECT_NE(settings.find("403"), std::string::npos) << settings;
}

TEST_F(ProgramEndToEnd, AFailureAfterACompletedStartUpIsSaidAsItself) {
    // The start-up completes; only the frame cannot be written.
    const fs::path png = root / "no-such-folder" / "first.png";
    ProgramRun r = runProgram(rootArgs() + " --screenshot " + png.string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("start-up complete"), std::string::npos) << r.output;
    const std::string said = "could not write " + png.string();
    const auto at = r.output.find(said);
    EXPECT_NE(at, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(said, at + 1), std::string::npos) << "said once: " << r.output;
    EXPECT_EQ(r.output.find("did not complete"), std::string::npos) << r.output;
}

TEST_F(ProgramEndToEnd, FramesCountFromTheEndOfTheStartUp) {
    // One frame is far less than a start-up takes; the run still completes it.
    ProgramRun r = runProgram(rootArgs() + " --frames 1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("start-up complete"), std::string::npos) << r.output;
}

TEST_F(ProgramEndToEnd, HelpSaysEachOptionItsDefaultAndTheExitCodes) {
    ProgramRun r = runProgram("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--headless", "--frames N", "--seconds S", "--screenshot FILE",
                               "--size WxH", "--lang CODE", "--gateway URL", "--settings FILE",
                               "--root DIR", "--uid ID", "--state FILE", "--fullscreen"}) {
        auto at = r.output.find(option);
        ASSERT_NE(at, std::string::npos) << option;
        EXPECT_GT(r.output.substr(at, r.output.find("\n  --", at + 1) - at).size(),
                  std::string(option).size() + 4)
            << option << " has no description";
    }
    EXPECT_NE(r.output.find("default"), std::string::npos);
    for (const char* code :
         {"0 start-up completed", "1 start-up failed", "2 bad command line", "128+N"})
        EXPECT_NE(r.output.find(code), std::string::npos) << code;
}

TEST_F(ProgramEndToEnd, BadOptionsAreUsageErrors) {
    ProgramRun r = runProgram("--frames zero");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("usage"), std::string::npos);
}

// The state letter of a process ('Z' once it has ended), or 0 when it is gone.
char processState(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return 0;
    std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

bool processEnded(pid_t pid) {
    // An ended child of a dead parent waits for its new parent to reap it.
    for (int i = 0; i < 500; ++i) {
        char s = processState(pid);
        if (s == 0 || s == 'Z' || s == 'X') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The program's own children (the local gateway).
std::vector<pid_t> childrenOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    std::vector<pid_t> out;
    for (pid_t c; in >> c;) out.push_back(c);
    return out;
}

// The local gateway goes with the program however it ends: at the end of
// its run, or on an interrupt or a termination after the start-up.
TEST_F(ProgramEndToEnd, TheLocalGatewayEndsWithTheProgram) {
    struct Case {
        const char* name;
        int signal;  // 0: the run ends by itself
    };
    for (const Case& c :
         {Case{"end of run", 0}, Case{"SIGINT", SIGINT}, Case{"SIGTERM", SIGTERM}}) {
        SCOPED_TRACE(c.name);
        int err[2];
        ASSERT_EQ(pipe(err), 0);
        std::string exe = DVK_EXE;
        std::vector<std::string> args{exe, "--headless", "--seconds", c.signal ? "60" : "1"};
        std::istringstream extra(rootArgs());
        for (std::string a; extra >> a;) args.push_back(a);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            dup2(err[1], STDERR_FILENO);
            close(err[0]);
            close(err[1]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(err[1]);
        // Wait for the start-up to complete; the gateway is running then.
        std::string output;
        std::vector<pid_t> gateways;
        char buf[1024];
        while (output.find("start-up complete") == std::string::npos) {
            pollfd p{err[0], POLLIN, 0};
            if (poll(&p, 1, 30000) <= 0) break;
            ssize_t n = read(err[0], buf, sizeof buf);
            if (n <= 0) break;
            output.append(buf, static_cast<std::size_t>(n));
        }
        gateways = childrenOf(pid);
        EXPECT_NE(output.find("start-up complete"), std::string::npos) << output;
        EXPECT_EQ(gateways.size(), 1u) << output;
        if (c.signal) kill(pid, c.signal);
        std::size_t before = output.size();
        // Drain until the program has ended: a gateway left behind would
        // hold the pipe open for good.
        int status = 0;
        pid_t ended = 0;
        bool open = true;
        for (int i = 0; i < 3000 && ended == 0; ++i) {
            pollfd p{err[0], POLLIN, 0};
            if (!open)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            else if (poll(&p, 1, 20) > 0) {
                ssize_t n = read(err[0], buf, sizeof buf);
                if (n > 0) output.append(buf, static_cast<std::size_t>(n));
                open = n > 0;
            }
            ended = waitpid(pid, &status, WNOHANG);
        }
        close(err[0]);
        if (ended == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        ASSERT_EQ(ended, pid) << "the program did not end";
        if (c.signal) {
            // It stops its loop and says why, with the shell's status for the signal.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + c.signal) << status;
            EXPECT_NE(output.find(std::string("stopped by ") + c.name, before), std::string::npos)
                << output;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (pid_t g : gateways) {
            bool gone = processEnded(g);
            EXPECT_TRUE(gone) << "gateway " << g << " still runs";
            if (!gone) kill(g, SIGKILL);
        }
    }
}

}  // namespace
}  // namespace dvk
