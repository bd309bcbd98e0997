/*
 * Runs the gateway as a child process for as long as the object lives. The constructor spawns it
 * with its standard output on a pipe and waits for the first line, and the destructor ends it. A
 * start that fails does not throw by itself but leaves port() at 0, so a test should check that
 * before it uses url().
 */
#pragma once
// dvk-gateway started on a free loopback port with extra arguments; the
// port is read from the line it prints.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace dvk {

class GatewayProcess {
public:
    explicit GatewayProcess(std::vector<std::string> extra) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        // The child has no use for the reading end; closing it leaves the parent as the only
        // reader.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> args = {
            DVK_GATEWAY_EXE,
            "--host",
            "127.0.0.1",
            "--port",
            "0",
            "--settings",
            std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings"};
        // Extra arguments come after the fixed ones.
        args.insert(args.end(), extra.begin(), extra.end());
        // These pointers lead into the strings of args, so args must not change or go away before
        // the spawn.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, DVK_GATEWAY_EXE, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copy of the writing end has to go, or read would not see the end of the
        // stream when the child exits early.
        close(fds[1]);
        std::string line;
        pollfd p{fds[0], POLLIN, 0};
        // The line may come in pieces, so reading goes on until a newline; each wait lasts at most
        // 15 seconds.
        while (pid_ > 0 && line.find('\n') == std::string::npos && poll(&p, 1, 15000) > 0) {
            char buf[128];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        const std::string prefix = "listening 127.0.0.1:";
        if (line.rfind(prefix, 0) == 0) port_ = std::stoi(line.substr(prefix.size()));
    }
    ~GatewayProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            // Waits for the child to be gone, so that no zombie process is left behind.
            waitpid(pid_, &status, 0);
        }
    }
    // A copy would signal and wait for the same process a second time.
    GatewayProcess(const GatewayProcess&) = delete;
    GatewayProcess& operator=(const GatewayProcess&) = delete;
    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace dvk
