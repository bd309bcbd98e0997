/*
 * Exercises the pieces the program starts with, each without the program around it: the command
 * line, the gateway child process, the file source of the start-up texts and the device id. The
 * gateway tests start real child processes and judge them by their port, their error text and the
 * log. The file source runs on a virtual runtime instead, whose scheduler the test turns by hand,
 * and the device id is read from a store the test fills itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../MemoryStore.h"
#include "game/shell/DeviceUid.h"
#include "game/shell/FileStartFileSource.h"
#include "game/shell/LocalGateway.h"
#include "game/shell/ProgramOptions.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

TEST(ProgramOptions, ParsesTheCommandLine) {
    std::string error;
    ProgramOptions o =
        ProgramOptions::parse({"--headless", "--seconds", "5", "--screenshot", "/tmp/x.png",
                               "--size", "1280x800", "--lang", "zh_CN", "--gateway", "http://h/g"},
                              error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 5);
    EXPECT_EQ(o.screenshot, "/tmp/x.png");
    EXPECT_EQ(o.size, "1280x800");
    EXPECT_EQ(o.language, "zh_CN");
    EXPECT_EQ(o.gateway, "http://h/g");
    // Not given, so it stays unset; a zero cannot come in from the command line either, as the
    // next test has it refused.
    EXPECT_FALSE(o.frames);
}

TEST(ProgramOptions, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // One broken rule a row. "3x" shows that the argument has to be a number to its end, not only
    // to begin with one.
    for (const Case& c : {Case{{"--frames", "0"}, "--frames needs a whole number above 0"},
                          Case{{"--frames", "3x"}, "--frames needs a whole number above 0"},
                          Case{{"--seconds", "-1"}, "--seconds needs a number above 0"},
                          Case{{"--seconds"}, "--seconds needs a value"},
                          Case{{"--colour"}, "unknown option --colour"}}) {
        std::string error;
        ProgramOptions::parse(c.args, error);
        EXPECT_EQ(error, c.error);
    }
}

TEST(LocalGateway, StopsOnTerminationAndKillsOnlyAGatewayThatIgnoresIt) {
    struct Case {
        const char* name;
        const char* script;
        bool killed;
    };
    // Both print the listening line first, as start() takes the port from it. `exec` puts sleep in
    // the shell's place, so SIGTERM ends the child itself; the empty trap makes the second script
    // ignore SIGTERM, which leaves only a kill.
    const Case cases[] = {
        {"ends on SIGTERM", "echo 'listening 127.0.0.1:4321'\nexec sleep 30\n", false},
        {"ignores SIGTERM",
         "trap '' TERM\necho 'listening 127.0.0.1:4321'\nwhile :; do sleep 0.1; done\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = std::filesystem::path(::testing::TempDir()) /
                    ("dvk_gateway_" + std::to_string(::getpid()) + ".sh");
        {
            // The inner block closes the stream before the start: the text has to be written out,
            // and Linux refuses to execute a file that is still open for writing.
            std::ofstream out(path);
            out << "#!/bin/sh\n" << c.script;
        }
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        std::vector<std::string> errors;
        log::SinkHandle sink([&](log::Level level, std::string_view line) {
            if (level == log::Level::Error) errors.emplace_back(line);
        });
        LocalGateway gateway;
        ASSERT_TRUE(gateway.start(path.string(), "unused.settings", "")) << gateway.error();
        EXPECT_EQ(gateway.port(), 4321);
        gateway.stop();
        EXPECT_FALSE(gateway.running());
        bool killed = false;
        // stop() returns nothing about how the child ended, so the test looks for the kill among
        // the error lines of the log.
        for (const auto& e : errors) killed = killed || e.find("killed") != std::string::npos;
        EXPECT_EQ(killed, c.killed);
        std::filesystem::remove(path);
    }
}

// A trailing carriage return is tolerated. No digits, a number above 65535 and a line that does
// not begin with "listening" give 0, the last one although it ends in a usable port.
TEST(LocalGateway, PortOfItsListeningLine) {
    EXPECT_EQ(LocalGateway::portOfLine("listening 127.0.0.1:40123"), 40123);
    EXPECT_EQ(LocalGateway::portOfLine("listening 127.0.0.1:40123\r"), 40123);
    EXPECT_EQ(LocalGateway::portOfLine("listening 127.0.0.1:"), 0);
    EXPECT_EQ(LocalGateway::portOfLine("listening 127.0.0.1:99999"), 0);
    EXPECT_EQ(LocalGateway::portOfLine("starting on 127.0.0.1:80"), 0);
}

TEST(LocalGateway, AMissingExecutableIsSaidPlainly) {
    LocalGateway g;
    EXPECT_FALSE(g.start("/nonexistent/dvk-gateway", "/dev/null", ""));
    EXPECT_NE(g.error().find("missing"), std::string::npos);
    EXPECT_FALSE(g.running());
}

// The child exits at once without a listening line, and start() has to tell that apart from a
// missing executable.
TEST(LocalGateway, AGatewayThatStopsAtStartIsReported) {
    LocalGateway g;
    EXPECT_FALSE(g.start("/bin/false", "/dev/null", "", 5000));
    EXPECT_NE(g.error().find("stopped at start"), std::string::npos) << g.error();
}

TEST(FileStartFileSource, LoadsLaterAndReportsMissingFiles) {
    ScopedVirtualRuntime rt;
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("dvk-files-" + std::to_string(::getpid()));
    fs::create_directories(dir / "assets");
    std::ofstream(dir / "assets" / "game_env") << "assets_url=/assets/\n";
    FileStartFileSource files(dir.string());
    std::string text, error;
    files.loadText(
        "/assets/game_env", [&](std::string t) { text = t; }, [&](std::string e) { error = e; });
    // Both loads write to the same two strings, so the text of the first must outlive the failure
    // of the second.
    files.loadText(
        "/assets/missing", [&](std::string t) { text = t; }, [&](std::string e) { error = e; });
    EXPECT_EQ(text, "");  // not yet: on the next turn
    rt.scheduler().runDue();
    EXPECT_EQ(text, "assets_url=/assets/\n");
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // The first ".." cancels "assets" and the second climbs out of the root, for which the answer
    // is an empty path.
    EXPECT_EQ(files.pathOf("/assets/../../etc/passwd"), "");
    fs::remove_all(dir);
}

TEST(DeviceUid, MadeOnceAndKept) {
    test::MemoryStore store;
    std::string first = DeviceUid::get(&store);
    EXPECT_TRUE(DeviceUid::wellFormed(first)) << first;
    EXPECT_EQ(DeviceUid::get(&store), first);
    // A kept id is used only if it is well formed; this one has to be replaced, not handed back.
    store.add(DeviceUid::STORE_KEY, "BAD id");
    std::string replaced = DeviceUid::get(&store);
    EXPECT_TRUE(DeviceUid::wellFormed(replaced));
    EXPECT_NE(DeviceUid::generate(), DeviceUid::generate());
}

}  // namespace
}  // namespace dvk
