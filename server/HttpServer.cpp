#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "runtime/Log.h"

namespace dvk::gateway {

namespace {

using Clock = std::chrono::steady_clock;

// httplib's listener hands each accepted socket over at once: the reader
// thread does the waiting, so the listener needs no pool of its own.
class InlineQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

bool startsWithNoCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != prefix[i]) return false;
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Best effort: a short refusal on a socket that is about to close.
void sendRefusal(int fd, int status, const char* reason) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    [[maybe_unused]] ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

struct HttpServer::Connection {
    enum class Phase { Idle, Head, Body };
    int fd = -1;
    std::string address;
    int port = 0;
    std::string buffer;  // bytes read and not yet served
    Phase phase = Phase::Idle;
    std::size_t headEnd = 0;
    std::size_t bodyLength = 0;
    std::string head;     // the head as httplib reads it
    std::string request;  // a complete request, for a worker
    Clock::time_point deadline;
    std::size_t served = 0;
    std::size_t reserved = 0;  // of the buffered body bytes of all connections
};

namespace {

enum class Progress { NeedMore, Complete, Refused };

struct Refusal {
    int status = 400;
    const char* reason = "Bad Request";
};

// Moves a connection on with what its buffer holds.
Progress advance(HttpServer::Connection& c, const HttpLimits& limits,
                 std::atomic<std::size_t>& bufferedBodies, Refusal& refusal) {
    using Phase = HttpServer::Connection::Phase;
    auto now = Clock::now();
    if (c.phase == Phase::Idle) {
        if (c.buffer.empty()) return Progress::NeedMore;
        c.phase = Phase::Head;
        c.deadline = now + limits.headTimeout;
    }
    if (c.phase == Phase::Head) {
        std::size_t end = c.buffer.find("\r\n\r\n");
        if (end == std::string::npos || end + 4 > limits.maxHeadBytes) {
            if (c.buffer.size() <= limits.maxHeadBytes) return Progress::NeedMore;
            refusal = {431, "Request Header Fields Too Large"};
            return Progress::Refused;
        }
        c.headEnd = end + 4;
        c.bodyLength = 0;
        c.head.clear();
        bool expectContinue = false;
        bool lengthSeen = false;
        std::string_view all(c.buffer.data(), c.headEnd);
        std::size_t pos = 0;
        while (pos < all.size()) {
            std::size_t eol = all.find("\r\n", pos);
            std::string_view line = all.substr(pos, eol - pos);
            pos = eol + 2;
            if (startsWithNoCase(line, "content-length:")) {
                std::string_view v = trim(line.substr(15));
                if (v.empty() || v.size() > 12 || !std::all_of(v.begin(), v.end(), [](char ch) {
                        return ch >= '0' && ch <= '9';
                    }))
                    return Progress::Refused;
                std::size_t length = std::stoull(std::string(v));
                // two lengths that differ would let the reader and httplib
                // disagree on where the request ends
                if (lengthSeen && length != c.bodyLength) return Progress::Refused;
                c.bodyLength = length;
                lengthSeen = true;
            } else if (startsWithNoCase(line, "transfer-encoding:")) {
                refusal = {411, "Length Required"};
                return Progress::Refused;
            } else if (startsWithNoCase(line, "expect:")) {
                // answered here, so that the client sends its body to the reader
                expectContinue = true;
                continue;
            }
            c.head.append(line);
            c.head.append("\r\n");
        }
        if (c.bodyLength > limits.maxBodyBytes) {
            refusal = {413, "Payload Too Large"};
            return Progress::Refused;
        }
        if (bufferedBodies.fetch_add(c.bodyLength) + c.bodyLength > limits.maxBufferedBodyBytes) {
            bufferedBodies -= c.bodyLength;
            refusal = {503, "Service Unavailable"};
            return Progress::Refused;
        }
        c.reserved = c.bodyLength;
        c.phase = Phase::Body;
        c.deadline = now + limits.bodyTimeout;
        if (expectContinue && c.buffer.size() < c.headEnd + c.bodyLength) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] ssize_t n =
                ::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
    if (c.buffer.size() < c.headEnd + c.bodyLength) return Progress::NeedMore;
    c.request = c.head;
    c.request.append(c.buffer, c.headEnd, c.bodyLength);
    c.buffer.erase(0, c.headEnd + c.bodyLength);
    c.phase = Phase::Idle;
    return Progress::Complete;
}

// One complete request for httplib to read, and the socket its reply goes to.
class RequestStream : public httplib::Stream {
public:
    RequestStream(HttpServer::Connection& c, std::chrono::milliseconds writeTimeout)
        : c_(c), writeDeadline_(Clock::now() + writeTimeout) {}

    bool is_readable() const override { return pos_ < c_.request.size(); }
    bool is_writable() const override { return !failed_; }
    ssize_t read(char* ptr, size_t size) override {
        std::size_t n = std::min(size, c_.request.size() - pos_);
        std::memcpy(ptr, c_.request.data() + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        std::size_t done = 0;
        while (done < size && !failed_) {
            ssize_t n = ::send(c_.fd, ptr + done, size - done, MSG_NOSIGNAL);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(writeDeadline_ -
                                                                                  Clock::now());
                pollfd p{c_.fd, POLLOUT, 0};
                if (left.count() > 0 && ::poll(&p, 1, static_cast<int>(left.count())) > 0) continue;
            }
            failed_ = true;
        }
        return failed_ ? -1 : static_cast<ssize_t>(done);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = c_.address;
        port = c_.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        ip.clear();
        port = 0;
        if (::getsockname(c_.fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
        char text[INET6_ADDRSTRLEN] = {0};
        if (addr.ss_family == AF_INET) {
            auto* a = reinterpret_cast<sockaddr_in*>(&addr);
            inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
            port = ntohs(a->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
            inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
            port = ntohs(a->sin6_port);
        }
        ip = text;
    }
    socket_t socket() const override { return c_.fd; }
    bool failed() const { return failed_; }

private:
    HttpServer::Connection& c_;
    std::size_t pos_ = 0;
    Clock::time_point writeDeadline_;
    bool failed_ = false;
};

}  // namespace

HttpServer::HttpServer(HttpLimits limits) : limits_(limits) {
    if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    new_task_queue = [] { return new InlineQueue; };
    set_tcp_nodelay(true);
    set_payload_max_length(limits_.maxBodyBytes);
    reader_ = std::thread([this] { readerLoop(); });
    for (std::size_t i = 0; i < std::max<std::size_t>(1, limits_.workers); ++i)
        workers_.emplace_back([this] { workerLoop(); });
}

HttpServer::~HttpServer() {
    shutdownConnections();
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

void HttpServer::shutdownConnections() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !reader_.joinable()) return;
        stopping_ = true;
    }
    workAvailable_.notify_all();
    wake();
    if (reader_.joinable()) reader_.join();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
    std::vector<std::unique_ptr<Connection>> left;
    {
        std::lock_guard lock(mutex_);
        for (auto& c : incoming_) left.push_back(std::move(c));
        for (auto& c : ready_) left.push_back(std::move(c));
        incoming_.clear();
        ready_.clear();
    }
    for (auto& c : left) closeConnection(std::move(c));
}

void HttpServer::widenBacklog(int backlog) {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, backlog);
}

void HttpServer::wake() {
    char b = 1;
    [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &b, 1);
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    auto c = std::make_unique<Connection>();
    c->fd = sock;
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    char text[INET6_ADDRSTRLEN] = {0};
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        if (addr.ss_family == AF_INET) {
            auto* a = reinterpret_cast<sockaddr_in*>(&addr);
            inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
            c->port = ntohs(a->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
            inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
            c->port = ntohs(a->sin6_port);
        }
    }
    c->address = text;
    {
        std::lock_guard lock(mutex_);
        std::size_t& mine = perAddress_[c->address];
        if (stopping_ || open_ >= limits_.maxConnections || mine >= limits_.connectionsPerAddress) {
            if (mine == 0) perAddress_.erase(c->address);
            log::info("gateway: connection from " + c->address + " refused: too many held");
            sendRefusal(sock, 503, "Service Unavailable");
            ::close(sock);
            return false;
        }
        ++mine;
        ++open_;
    }
    int flags = ::fcntl(sock, F_GETFL);
    ::fcntl(sock, F_SETFL, flags | O_NONBLOCK);
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    c->deadline = Clock::now() + limits_.idleTimeout;
    toReader(std::move(c));
    return true;
}

void HttpServer::toReader(std::unique_ptr<Connection> c) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(c));
    }
    wake();
}

void HttpServer::release(Connection& c) {
    bufferedBodies_ -= c.reserved;
    c.reserved = 0;
}

void HttpServer::closeConnection(std::unique_ptr<Connection> c) {
    release(*c);
    ::close(c->fd);
    std::lock_guard lock(mutex_);
    --open_;
    auto it = perAddress_.find(c->address);
    if (it != perAddress_.end() && --it->second == 0) perAddress_.erase(it);
}

void HttpServer::readerLoop() {
    std::vector<std::unique_ptr<Connection>> conns;
    std::vector<pollfd> fds;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            for (auto& c : incoming_) conns.push_back(std::move(c));
            incoming_.clear();
        }
        auto now = Clock::now();
        auto next = now + std::chrono::seconds(1);
        fds.assign(1, pollfd{wakePipe_[0], POLLIN, 0});
        for (auto& c : conns) {
            fds.push_back(pollfd{c->fd, POLLIN, 0});
            next = std::min(next, c->deadline);
        }
        int wait = static_cast<int>(std::max<long long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1));
        if (::poll(fds.data(), fds.size(), wait) < 0 && errno != EINTR) {
            log::error(std::string("gateway: poll failed: ") + std::strerror(errno));
            break;
        }
        if (fds[0].revents) {
            char drain[256];
            while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
            }
        }
        now = Clock::now();
        std::vector<std::unique_ptr<Connection>> keep;
        for (std::size_t i = 0; i < conns.size(); ++i) {
            auto& c = conns[i];
            bool closed = false;
            if (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) {
                std::size_t cap = limits_.maxHeadBytes + limits_.maxBodyBytes + 1;
                for (;;) {
                    ssize_t n = ::recv(c->fd, chunk.data(), chunk.size(), 0);
                    if (n > 0) {
                        c->buffer.append(chunk.data(), static_cast<std::size_t>(n));
                        if (c->buffer.size() > cap) break;
                        continue;
                    }
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
                    closed = true;  // the client closed, or the socket failed
                    break;
                }
            }
            Refusal refusal;
            Progress p = advance(*c, limits_, bufferedBodies_, refusal);
            if (p == Progress::Complete) {
                {
                    std::lock_guard lock(mutex_);
                    ready_.push_back(std::move(c));
                }
                workAvailable_.notify_one();
                continue;
            }
            if (p == Progress::Refused) {
                sendRefusal(c->fd, refusal.status, refusal.reason);
                closeConnection(std::move(c));
                continue;
            }
            if (closed) {
                closeConnection(std::move(c));
                continue;
            }
            if (now >= c->deadline) {
                if (c->phase != Connection::Phase::Idle) sendRefusal(c->fd, 408, "Request Timeout");
                closeConnection(std::move(c));
                continue;
            }
            keep.push_back(std::move(c));
        }
        conns = std::move(keep);
    }
    for (auto& c : conns) closeConnection(std::move(c));
}

void HttpServer::workerLoop() {
    for (;;) {
        std::unique_ptr<Connection> c;
        {
            std::unique_lock lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
            if (stopping_) return;
            c = std::move(ready_.front());
            ready_.pop_front();
        }
        bool keep = serve(*c);
        release(*c);
        c->request.clear();
        if (keep) {
            std::lock_guard lock(mutex_);
            keep = !stopping_;
        }
        if (keep) {
            c->deadline = Clock::now() + limits_.idleTimeout;
            toReader(std::move(c));
        } else {
            closeConnection(std::move(c));
        }
    }
}

bool HttpServer::serve(Connection& c) {
    RequestStream stream(c, limits_.writeTimeout);
    bool lastOne = ++c.served >= limits_.requestsPerConnection;
    bool clientCloses = false;
    bool ok = false;
    try {
        ok = process_request(stream, lastOne, clientCloses, nullptr);
    } catch (const std::exception& e) {
        log::error(std::string("gateway: a request failed: ") + e.what());
    }
    return ok && !stream.failed() && !lastOne && !clientCloses;
}

}  // namespace dvk::gateway
