#pragma once
// dvk-gateway as a child process on a free loopback port, for end-to-end
// tests: started with a state file, stopped with SIGTERM (or killed).

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Sanitizer.h"

namespace dvk::test {

class GatewayProcess {
public:
    ~GatewayProcess() { stop(); }

    // The gateways started from now on are this program (a benchmark's
    // baseline build) instead of the one built with the tests.
    void useExecutable(std::string path) { executable_ = std::move(path); }

    // The gateways started from now on run under RLIMIT_AS of `bytes` (0: none).
    void limitAddressSpace(rlim_t bytes) { addressSpace_ = bytes; }

    // Starts the gateway and reads the port it prints; throws on failure.
    int start(const std::string& statePath, const std::vector<std::string>& extra = {}) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        std::string root = DVK_SOURCE_DIR;
        std::vector<std::string> args = {executable_,
                                         "--host",
                                         "127.0.0.1",
                                         "--port",
                                         "0",
                                         "--settings",
                                         root + "/assets/deploy/test.settings",
                                         "--database",
                                         root + "/assets/database.local.xml",
                                         "--state",
                                         statePath};
        args.insert(args.end(), extra.begin(), extra.end());
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            if (addressSpace_ > 0) {
                // what is reserved but never used (malloc's per-thread arenas of
                // 64 MB, 8 MB thread stacks) would count against the limit
                setenv("MALLOC_ARENA_MAX", "2", 1);
                rlimit stack{2u << 20, 2u << 20};
                setrlimit(RLIMIT_STACK, &stack);
                rlimit limit{addressSpace_, addressSpace_};
                setrlimit(RLIMIT_AS, &limit);
            }
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        char line[256] = {0};
        while (fgets(line, sizeof line, f)) {
            std::string s(line);
            auto pos = s.find("listening ");
            if (pos == std::string::npos) continue;
            auto colon = s.rfind(':');
            port_ = std::stoi(s.substr(colon + 1));
            break;
        }
        stdout_ = f;
        if (port_ <= 0) {
            stop();
            throw std::runtime_error("gateway did not start");
        }
        return port_;
    }

    // Ends the gateway with `sig` and waits for it; returns its wait status.
    int stop(int sig = SIGTERM) {
        int status = 0;
        if (pid_ > 0) {
            kill(pid_, sig);
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        if (stdout_) {
            fclose(stdout_);
            stdout_ = nullptr;
        }
        port_ = 0;
        return status;
    }

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/dvk/ipad_server/www/amf/gateway.php";
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    FILE* stdout_ = nullptr;
    rlim_t addressSpace_ = 0;
    std::string executable_ = DVK_GATEWAY_EXE;
};

}  // namespace dvk::test
