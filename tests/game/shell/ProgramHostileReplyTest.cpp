// The program against a gateway whose replies are values made of references
// that stand for huge or deep trees: it refuses them, shows its error screen
// and ends with the reason, without a crash.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "../../runtime/amf/HostileShapes.h"
#include "../../support/ProgramRoot.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// The program runs in a bounded address space, so that what a reply would
// expand to ends in a failed allocation rather than exhausting the machine
// (not under AddressSanitizer, which reserves its shadow memory up front).
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kAddressSpaceLimit = "";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr const char* kAddressSpaceLimit = "";
#else
// ulimit -v counts in KiB, so 2097152 is 2 GiB of address space. The "; " at the end lets the
// limit and the program's command stand in one shell line, where the limit holds for what the
// shell starts next.
constexpr const char* kAddressSpaceLimit = "ulimit -v 2097152; ";
#endif
#else
constexpr const char* kAddressSpaceLimit = "ulimit -v 2097152; ";
#endif

// Answers every POST on a loopback port with the same bytes.
class FixedReplyServer {
public:
    // The port is left at 0 in the address, so the kernel picks a free one and getsockname reads
    // it back. If a call fails, port_ stays 0 and no thread starts, which is why the test checks
    // port() before it goes on.
    explicit FixedReplyServer(std::vector<std::uint8_t> reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(fd_, 8) != 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The join comes before the close, so serve() never polls a descriptor that is already closed.
    // After a failed bind there is no thread to join.
    ~FixedReplyServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        close(fd_);
    }
    int port() const { return port_; }
    int answered() const { return answered_; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The wait is cut to 100 ms so that stop_ is looked at again even when no client
            // comes; a blocking accept would hold up the destructor's join.
            if (poll(&p, 1, 100) <= 0) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            answer(c);
            close(c);
        }
    }
    void answer(int c) {
        // A client that connects but stays silent for 5 seconds makes recv fail, so it cannot hold
        // the only serving thread for good.
        timeval limit{5, 0};
        setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string in;
        char buf[4096];
        std::size_t headEnd = std::string::npos, length = 0;
        while (true) {
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            in.append(buf, static_cast<std::size_t>(n));
            if (headEnd == std::string::npos &&
                (headEnd = in.find("\r\n\r\n")) != std::string::npos) {
                // "Content-Length:" has 15 characters, hence at + 15; stoul skips the blank after
                // it and stops at the line's end. Without the header, length stays 0 and the head
                // alone completes the request.
                std::size_t at = in.find("Content-Length:");
                if (at == std::string::npos) at = in.find("content-length:");
                if (at != std::string::npos) length = std::stoul(in.substr(at + 15));
            }
            // The 4 is the blank line's "\r\n\r\n". With headEnd at 200 and a body of 50 bytes,
            // reading ends once 254 bytes are in.
            if (headEnd != std::string::npos && in.size() >= headEnd + 4 + length) break;
        }
        std::string out =
            "HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\nConnection: close\r\n"
            "Content-Length: " +
            std::to_string(reply_.size()) + "\r\n\r\n" + std::string(reply_.begin(), reply_.end());
        // send may take only part of a large reply, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a connection closed by the program into an error return instead of a
        // SIGPIPE that would end the test.
        for (std::size_t sent = 0; sent < out.size();) {
            ssize_t n = send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
        // Counted only after the last byte went out; atomic because the test's thread reads it
        // while this one serves.
        ++answered_;
    }

    std::vector<std::uint8_t> reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

TEST(ProgramHostileReply, RepliesMadeOfReferencesEndOnTheErrorScreen) {
    using amftest::doublingLists;
    using amftest::referenceChains;
    struct Row {
        const char* name;
        std::vector<std::uint8_t> value;
        bool amf3;
        // Text the program's output must contain, so that a row passes only when the reply was
        // refused for the expected reason.
        const char* fault;
    };
    // a Login reply whose gameuid repeats a list of a 64 KiB text 200,000
    // times: 13 GB as a text, in 0.47 MB
    auto gameuid =
        amftest::repeatedPart(true, amftest::RepeatedPart::ListOfText, 200000, 64 * 1024, 5);
    std::vector<Row> rows = {
        {"AMF3 Login reply, gameuid of repeated references",
         amftest::loginReplyWithGameuid(gameuid), true,
         "references expand the text beyond the limit"},
        {"AMF3 chains, 1.09 MB", referenceChains(true, 3000), true, "through references"},
        {"AMF0 chains", referenceChains(false, 500), false, "through references"},
        {"AMF3 doubling lists", doublingLists(true, 80), true, "beyond the limit"},
    };
    fs::path root = test::freshProgramRoot("dvk-hostile");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedReplyServer server(amftest::packetOf(row.value, row.amf3, "/1/onResult"));
        ASSERT_GT(server.port(), 0);
        std::string cmd =
            std::string(kAddressSpaceLimit) + DVK_EXE + " --headless --root " + root.string() +
            " --settings " + (root / "assets/deploy/test.settings").string() +
            " --gateway http://127.0.0.1:" + std::to_string(server.port()) + "/gateway 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string output;
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
        // The output is read to its end before pclose waits, since a program blocked on a full
        // pipe would never exit.
        int status = pclose(p);
        ASSERT_TRUE(WIFEXITED(status)) << "the program did not end by itself\n" << output;
        // The status is that of the shell popen starts. A shell reports a command ended by a
        // signal as 128 plus its number, so a segmentation fault would show as 139, not 1.
        EXPECT_EQ(WEXITSTATUS(status), 1) << output;
        // Shows that the program got a whole reply, and did not fail merely because it could not
        // connect.
        EXPECT_GT(server.answered(), 0);
        EXPECT_NE(output.find("could not start"), std::string::npos) << output;
        EXPECT_NE(output.find(row.fault), std::string::npos) << output;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace dvk
