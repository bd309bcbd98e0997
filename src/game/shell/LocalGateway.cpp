/*
 * Runs the gateway executable as a child process and learns its port from the text it prints.
 * spawn() forks with the child's standard output on a pipe, awaitListening() reads that pipe until
 * a line names the port, and stop() ends the child and closes the pipe. They share pid_, out_ and
 * port_: pid_ above 0 means a child still to be reaped, out_ of 0 or more an open pipe, and port_
 * above 0 that the listening line was seen.
 */
#include "game/shell/LocalGateway.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "game/util/GameLog.h"
#include "runtime/Log.h"

namespace dvk {

namespace {
// A steady clock, so a change of the system time neither cuts short nor stretches the waits.
double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalGateway::~LocalGateway() {
    stop();
}

int LocalGateway::portOfLine(const std::string& line) {
    const std::string prefix = "listening ";
    if (line.rfind(prefix, 0) != 0) return 0;
    std::size_t colon = line.rfind(':');
    if (colon == std::string::npos) return 0;
    int port = 0;
    for (std::size_t i = colon + 1; i < line.size() && line[i] != '\r'; ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        port = port * 10 + (line[i] - '0');
        if (port > 65535) return 0;
    }
    return port;
}

std::string LocalGateway::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + GATEWAY_PATH;
}

std::string LocalGateway::host() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

bool LocalGateway::start(const std::string& executable, const std::string& settingsFile,
                         const std::string& stateFile, double timeoutMs,
                         const std::string& assetFolders) {
    return spawn(executable, settingsFile, stateFile, assetFolders) && awaitListening(timeoutMs);
}

bool LocalGateway::spawn(const std::string& executable, const std::string& settingsFile,
                         const std::string& stateFile, const std::string& assetFolders) {
    // Ends an earlier child first, so one object never runs two.
    stop();
    error_.clear();
    if (access(executable.c_str(), X_OK) != 0) {
        error_ = "the local gateway " + executable + " is missing or not executable";
        return false;
    }
    int fds[2];
    // Both ends close on exec. The copy that dup2 makes in the child lacks that flag, so standard
    // output stays open across execv.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = std::string("cannot start the local gateway: ") + std::strerror(errno);
        return false;
    }
    // Port 0 leaves the choice of a free port to the system, so the real number has to be read
    // back from the output.
    std::vector<std::string> args{executable, "--host",     "127.0.0.1", "--port",
                                  "0",        "--settings", settingsFile};
    if (!stateFile.empty()) {
        args.push_back("--state");
        args.push_back(stateFile);
    }
    if (!assetFolders.empty()) {
        args.push_back("--assets");
        args.push_back(assetFolders);
    }
    // These pointers lead into the strings of args, which must stay unchanged until execv. The
    // null marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        error_ = std::string("cannot start the local gateway: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // The gateway goes when the program goes, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Had the parent died before prctl took effect, no signal would come; a changed parent id
        // reveals that.
        if (getppid() != parent) _exit(1);
        dup2(fds[1], STDOUT_FILENO);
        // Files the program's other threads opened meanwhile (the art is
        // read as the gateway starts) stay the program's.
        close_range(3, ~0U, 0);
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    // Without this the parent would hold a write end itself, and the pipe would never read as
    // closed.
    close(fds[1]);
    pid_ = pid;
    out_ = fds[0];
    // Non-blocking, so the loops that read until nothing is left return on an empty pipe instead
    // of waiting.
    fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
    return true;
}

bool LocalGateway::awaitListening(double timeoutMs) {
    if (pid_ <= 0) {
        if (error_.empty()) error_ = "the local gateway was not started";
        return false;
    }
    if (port_ > 0) return true;
    double deadline = nowMs() + timeoutMs;
    std::string buffer;
    while (nowMs() < deadline) {
        pollfd p{out_, POLLIN, 0};
        int left = static_cast<int>(deadline - nowMs());
        // Waits at most 100 ms a turn, so a child that ended early is noticed well before the
        // deadline.
        if (poll(&p, 1, left < 0 ? 0 : std::min(left, 100)) > 0) {
            char chunk[512];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n > 0) buffer.append(chunk, static_cast<std::size_t>(n));
            std::size_t nl;
            // A read can end in the middle of a line; the rest stays in the buffer until its
            // newline arrives.
            while ((nl = buffer.find('\n')) != std::string::npos) {
                std::string line = buffer.substr(0, nl);
                buffer.erase(0, nl + 1);
                if (int port = portOfLine(line)) {
                    port_ = port;
                    GameLog::print("gateway: local gateway listening on port ", port_);
                    return true;
                }
            }
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child is already reaped, so its id must not be signalled again. With pid_
            // cleared, stop() only closes the pipe and resets the port.
            pid_ = -1;
            error_ = "the local gateway stopped at start (" +
                     (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                        : std::string("killed")) +
                     ")";
            stop();
            return false;
        }
    }
    error_ = "the local gateway did not start listening within " +
             std::to_string(static_cast<int>(timeoutMs / 1000)) + " s";
    stop();
    return false;
}

void LocalGateway::drain() {
    if (out_ < 0) return;
    char chunk[1024];
    while (read(out_, chunk, sizeof chunk) > 0) {
    }
}

namespace {
// Waits up to `timeoutMs` for the child to end, woken by its end rather than
// by polling: through a process descriptor, or else through its output pipe
// closing. True once it was reaped.
bool waitForExit(pid_t pid, int out, int timeoutMs) {
    int status = 0;
    // Gives -1 where the system has no such call; the output pipe is then watched instead.
    int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    double deadline = nowMs() + timeoutMs;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        int left = static_cast<int>(deadline - nowMs());
        if (left <= 0) {
            if (fd >= 0) close(fd);
            return false;
        }
        pollfd p{fd >= 0 ? fd : out, POLLIN, 0};
        if (p.fd < 0) {
            if (fd >= 0) close(fd);
            return false;
        }
        int n = poll(&p, 1, left);
        if (n > 0 && fd < 0 && (p.revents & POLLIN)) {
            // Output before the end of the pipe: read it away and wait on.
            char chunk[1024];
            while (read(out, chunk, sizeof chunk) > 0) {
            }
        }
        if (n > 0 && fd < 0 && (p.revents & (POLLHUP | POLLERR))) {
            // The pipe closed: the process is ending; reap it.
            if (waitpid(pid, &status, 0) == pid) break;
        }
    }
    if (fd >= 0) close(fd);
    return true;
}
}  // namespace

void LocalGateway::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        if (!waitForExit(pid_, out_, 1000)) {
            log::error("gateway: the local gateway did not stop on SIGTERM within 1 s; killed");
            // SIGKILL cannot be caught or ignored, so this wait needs no time limit.
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    if (out_ >= 0) {
        close(out_);
        out_ = -1;
    }
    port_ = 0;
}

}  // namespace dvk
