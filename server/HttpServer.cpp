/*
 * Serves HTTP connections with one reader thread and a set of workers, while httplib's listener
 * just delivers accepted sockets. The reader waits on epoll, cuts the received bytes into complete
 * requests and queues their connections in ready_; a worker runs each request from memory, through
 * the direct handler or httplib, and starts the reply, whose remainder the reader writes out. A
 * connection belongs to one holder at a time, passed on as a unique_ptr between the reader, the
 * workers, the queues and a pending later reply. The queues, the counts and the stop flag are
 * shared under mutex_, which code calling the hand-over functions must not hold. Shutdown joins
 * the threads before the descriptors they use are closed.
 */
#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "runtime/Log.h"
#include "server/WorkerReplies.h"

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

// The prefix must be given in lower case, since just the line's characters are lowered: "range:"
// matches "Range: x", while the prefix "Range:" would match nothing.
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
    // MSG_DONTWAIT keeps a client that does not read from holding the calling thread, which may be
    // the single reader; MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE.
    [[maybe_unused]] ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

// One client socket with its parsing and writing state. It has no lock of its own, since whoever
// holds the unique_ptr may change it, and no destructor that closes fd, so its last holder has to
// close the socket explicitly.
struct HttpServer::Connection {
    // Idle means no byte of the next request has been looked at yet. Writing is set when a first
    // flush left part of a reply over, and makes watch() wait for room in the socket instead of
    // input.
    enum class Phase { Idle, Head, Body, Writing };
    int fd = -1;
    std::string address;
    int port = 0;
    std::string buffer;  // bytes read and not yet served
    Phase phase = Phase::Idle;
    // Offset in buffer just past the head's empty line; it and bodyLength hold good from the Body
    // phase until the request is cut out.
    std::size_t headEnd = 0;
    std::size_t bodyLength = 0;
    std::string head;     // the head as httplib reads it
    std::string request;  // a complete request, for a worker
    // The meaning follows the phase: the end of the idle wait, of the head or of the body. While
    // Writing, writeDeadline counts instead.
    Clock::time_point deadline;
    std::size_t served = 0;
    std::size_t counted = 0;  // of the received bytes of its address and of all connections
    // The reply being written: `out`, then the streamed body a chunk at a time.
    std::string out;
    std::size_t outSent = 0;
    StreamedBody body;
    std::size_t piece = 0;
    // Bytes of the current file piece already read into chunk, which can be ahead of what the
    // socket has taken.
    std::uint64_t pieceSent = 0;
    std::string chunk;
    std::size_t chunkSent = 0;
    bool closeAfterWrite = false;
    Clock::time_point writeDeadline;
    // Zero means the socket is not in the epoll set, which decides between adding and modifying it
    // in watch().
    std::uint32_t watched = 0;  // the events the reader's epoll waits for on it
};

// Lets a later reply reach the server while it exists.
struct HttpServer::Link {
    // Held for the whole startWriting() call of a later reply, so the server's destructor, which
    // clears the pointer under it, waits until that call is over.
    std::mutex mutex;
    HttpServer* server = nullptr;
};

namespace {

// Refused asks the caller to send the Refusal and close the connection; after Complete, the
// request is in Connection::request and the phase is Idle again.
enum class Progress { NeedMore, Complete, Refused };

// How long a worker with nothing else to do waits for the next request of
// the connection it has just answered.
constexpr int kLingerMs = 1;

// Set on the workers' threads: the connection a worker has just answered,
// kept for its next request.
thread_local bool onWorker = false;
thread_local std::unique_ptr<HttpServer::Connection> lingering;

constexpr const char* kRangeHeader = "Dvk-Range";

struct Refusal {
    int status = 400;
    const char* reason = "Bad Request";
};

// Moves a connection on with what its buffer holds.
Progress advance(HttpServer::Connection& c, const HttpLimits& limits, Refusal& refusal) {
    using Phase = HttpServer::Connection::Phase;
    auto now = Clock::now();
    // The phases fall through, so a request that arrived whole passes from Idle to Complete in one
    // call. One call yields at most one request; a further one stays in the buffer for the next
    // call.
    if (c.phase == Phase::Idle) {
        if (c.buffer.empty()) return Progress::NeedMore;
        c.phase = Phase::Head;
        // Set once, at the first byte of a head, and not moved by later bytes, so a head sent in
        // small pieces still has to be finished within headTimeout.
        c.deadline = now + limits.headTimeout;
    }
    if (c.phase == Phase::Head) {
        std::size_t end = c.buffer.find("\r\n\r\n");
        // The limit includes the empty line. With a limit of 8000 and a head ending at 8100, the
        // buffer holds at least 8100 bytes, so the inner check does not ask for more and the
        // request is refused with 431.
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
        // The view ends with the empty line, so the search below finds a line end for every
        // position in it.
        std::string_view all(c.buffer.data(), c.headEnd);
        std::size_t pos = 0;
        while (pos < all.size()) {
            std::size_t eol = all.find("\r\n", pos);
            std::string_view line = all.substr(pos, eol - pos);
            pos = eol + 2;
            if (startsWithNoCase(line, "content-length:")) {
                std::string_view v = trim(line.substr(15));
                // Plain digits, at most 12 of them, so stoull can neither throw nor overflow (the
                // largest is 999999999999). A sign, a list such as "5, 5" or an empty value keeps
                // the default refusal, 400.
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
                // The end of a body is found from Content-Length alone, so a body framed in chunks
                // could not be told from the request after it.
                refusal = {411, "Length Required"};
                return Progress::Refused;
            } else if (startsWithNoCase(line, "range:")) {
                // ranges are the routes' to answer (httplib would build them in memory)
                c.head.append(kRangeHeader);
                c.head.append(":");
                c.head.append(line.substr(6));
                c.head.append("\r\n");
                continue;
            } else if (startsWithNoCase(line, "dvk-range:")) {
                // A client's own line of this name is dropped, so a route sees the header just
                // when the reader made it from a Range line.
                continue;
            } else if (startsWithNoCase(line, "expect:")) {
                // answered here, so that the client sends its body to the reader
                expectContinue = true;
                continue;
            }
            // The final empty line is copied too and closes the rebuilt head. Its size can differ
            // from headEnd: a renamed Range line is four bytes longer, a dropped line makes it
            // shorter.
            c.head.append(line);
            c.head.append("\r\n");
        }
        // Checked on the announced length, before the connection waits for the body.
        if (c.bodyLength > limits.maxBodyBytes) {
            refusal = {413, "Payload Too Large"};
            return Progress::Refused;
        }
        c.phase = Phase::Body;
        c.deadline = now + limits.bodyTimeout;
        // Skipped when the body is already here or is empty, as the client then waits for nothing.
        if (expectContinue && c.buffer.size() < c.headEnd + c.bodyLength) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] ssize_t n =
                ::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
    if (c.buffer.size() < c.headEnd + c.bodyLength) return Progress::NeedMore;
    c.request = c.head;
    c.request.append(c.buffer, c.headEnd, c.bodyLength);
    // What follows the request stays for the next one: with headEnd 200, bodyLength 50 and 300
    // bytes in the buffer, 50 bytes remain.
    c.buffer.erase(0, c.headEnd + c.bodyLength);
    c.phase = Phase::Idle;
    return Progress::Complete;
}

// One complete request for httplib to read, and the socket its reply goes to.
class RequestStream : public httplib::Stream {
public:
    explicit RequestStream(HttpServer::Connection& c) : c_(c) {}

    bool is_readable() const override { return pos_ < c_.request.size(); }
    bool is_writable() const override { return true; }
    // Does not block, because the request is complete: once it is used up, read returns 0, which a
    // stream's reader takes as its end.
    ssize_t read(char* ptr, size_t size) override {
        std::size_t n = std::min(size, c_.request.size() - pos_);
        std::memcpy(ptr, c_.request.data() + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }
    // The reply is kept and written by the connection's own thread.
    ssize_t write(const char* ptr, size_t size) override {
        c_.out.append(ptr, size);
        return static_cast<ssize_t>(size);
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

private:
    HttpServer::Connection& c_;
    std::size_t pos_ = 0;
};

enum class Flushed { Done, More, Failed };

// Writes what the connection has to send until the socket takes no more or
// `budget` bytes went out (so one fast reader does not hold the thread).
Flushed flush(HttpServer::Connection& c, std::size_t budget) {
    constexpr std::uint64_t kChunk = 64 * 1024;
    std::size_t sent = 0;
    // The budget is looked at between sends, so the last send may go beyond it.
    while (sent < budget) {
        const char* data = nullptr;
        std::size_t left = 0;
        std::size_t* done = nullptr;
        if (c.outSent < c.out.size()) {
            data = c.out.data() + c.outSent;
            left = c.out.size() - c.outSent;
            done = &c.outSent;
        } else if (c.chunkSent < c.chunk.size()) {
            data = c.chunk.data() + c.chunkSent;
            left = c.chunk.size() - c.chunkSent;
            done = &c.chunkSent;
        } else if (c.piece < c.body.pieces.size()) {
            const BodyPiece& p = c.body.pieces[c.piece];
            c.chunkSent = 0;
            // A length of 0 marks a text piece, as in StreamedBody::size(). An empty text leaves
            // an empty chunk, and the loop goes on to the next piece.
            if (p.length == 0) {
                c.chunk = p.text;
                ++c.piece;
                continue;
            }
            // A file goes through memory 64 KiB at a time: a piece of 150000 bytes is read as
            // 65536, 65536 and 18928.
            std::uint64_t n = std::min(kChunk, p.length - c.pieceSent);
            c.chunk.resize(n);
            ssize_t got = c.body.file ? ::pread(c.body.file->fd(), c.chunk.data(), n,
                                                static_cast<off_t>(p.offset + c.pieceSent))
                                      : -1;
            // A short read counts as a failure as well: the file holds less than the piece names,
            // so the reply cannot be completed and the callers close the connection.
            if (got != static_cast<ssize_t>(n)) {
                log::error("gateway: a file being sent could not be read");
                return Flushed::Failed;
            }
            c.pieceSent += n;
            if (c.pieceSent == p.length) {
                ++c.piece;
                c.pieceSent = 0;
            }
            continue;
        } else {
            return Flushed::Done;
        }
        ssize_t n = ::send(c.fd, data, left, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            *done += static_cast<std::size_t>(n);
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Flushed::More;
        return Flushed::Failed;
    }
    // The budget is spent, though the socket may still have room. The epoll watch is
    // level-triggered, so the reader is told of that room again in its next round.
    return Flushed::More;
}

// Gives the memory back instead of just emptying the strings, so an idle connection does not keep
// the size of its largest reply, and lets go of the streamed file.
void clearReply(HttpServer::Connection& c) {
    c.out.clear();
    c.out.shrink_to_fit();
    c.outSent = 0;
    c.body = {};
    c.piece = 0;
    c.pieceSent = 0;
    c.chunk.clear();
    c.chunk.shrink_to_fit();
    c.chunkSent = 0;
}

const char* statusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// What serve() leaves for a handler on this worker thread.
struct WorkerSlot {
    std::optional<StreamedBody> body;
    std::shared_ptr<LaterReply> later;
};
// Points to a slot on serve()'s stack while a request runs and is null otherwise; by this,
// sendBodyAfterHead() and replyLater() tell whether they were called from a request on a worker.
thread_local WorkerSlot* currentSlot = nullptr;

}  // namespace

OpenFile::~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Counts a text piece by its text and a file piece by its length: "abc" and 100 bytes of a file
// make 103.
std::uint64_t StreamedBody::size() const {
    std::uint64_t n = 0;
    for (const BodyPiece& p : pieces) n += p.length == 0 ? p.text.size() : p.length;
    return n;
}

// Leaves the body for serve(), which attaches it once the request was processed successfully; a
// second call replaces the first body. False means that no request is running on this thread and
// the body was not taken.
bool sendBodyAfterHead(StreamedBody body) {
    if (!currentSlot) return false;
    currentSlot->body = std::move(body);
    return true;
}

namespace {

// A request answered later: the connection waits here, off every worker,
// until send() gives the reply (which may come before the worker let go).
class ConnectionReply : public LaterReply {
public:
    // send() and park() may come in either order and from different threads: the first stores its
    // half under mutex_, the second finds it there and runs finish().
    explicit ConnectionReply(std::shared_ptr<HttpServer::Link> link) : link_(std::move(link)) {}
    // A reply dropped without an answer still answers its client with 503. The lock is released
    // before send(), which takes the same non-recursive mutex.
    ~ConnectionReply() override {
        bool unsent = false;
        {
            std::lock_guard lock(mutex_);
            unsent = !sent_;
        }
        if (unsent) send(503, "text/plain", "the call was dropped");
    }

    // The worker hands the connection over; false when it is not to close.
    void park(std::unique_ptr<HttpServer::Connection> c, bool keepAlive) {
        std::unique_lock lock(mutex_);
        conn_ = std::move(c);
        keepAlive_ = keepAlive;
        if (ready_) finish(lock);
    }

    void send(int status, const std::string& contentType, std::string body) override {
        std::unique_lock lock(mutex_);
        // The first answer counts; further ones are ignored, also while the connection has not
        // been parked yet.
        if (sent_ || ready_) return;
        ready_ = true;
        status_ = status;
        contentType_ = contentType;
        body_ = std::move(body);
        if (conn_) finish(lock);
    }

private:
    void finish(std::unique_lock<std::mutex>& lock) {
        // Entered with the lock held and both halves present. Setting sent_ first keeps the
        // destructor from sending its 503.
        sent_ = true;
        std::unique_ptr<HttpServer::Connection> c = std::move(conn_);
        std::string head = "HTTP/1.1 " + std::to_string(status_) + " " + statusText(status_) +
                           "\r\nContent-Type: " + contentType_ +
                           "\r\nContent-Length: " + std::to_string(body_.size()) +
                           (keepAlive_ ? "\r\nConnection: Keep-Alive" : "\r\nConnection: close") +
                           "\r\n\r\n";
        c->out = std::move(head);
        c->out.append(body_);
        body_.clear();
        c->closeAfterWrite = !keepAlive_;
        // Released before the server's locks are taken and the socket is written, so this reply's
        // mutex is not held during that work.
        lock.unlock();
        std::lock_guard serverLock(link_->mutex);
        if (link_->server)
            link_->server->startWriting(std::move(c));
        else
            ::close(c->fd);  // the server is gone; its counts with it
    }

    std::shared_ptr<HttpServer::Link> link_;
    std::mutex mutex_;
    std::unique_ptr<HttpServer::Connection> conn_;
    bool keepAlive_ = false;
    bool ready_ = false;
    bool sent_ = false;
    int status_ = 200;
    std::string contentType_;
    std::string body_;
};

thread_local std::shared_ptr<HttpServer::Link> currentLink;

}  // namespace

// Calls within one request get the same object. Once it exists, serve() parks the connection and
// discards what httplib wrote, so the handler has to answer through it.
std::shared_ptr<LaterReply> replyLater() {
    if (!currentSlot || !currentLink) return nullptr;
    if (!currentSlot->later) currentSlot->later = std::make_shared<ConnectionReply>(currentLink);
    return currentSlot->later;
}

HttpServer::HttpServer(HttpLimits limits) : limits_(limits), link_(std::make_shared<Link>()) {
    if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    lingerWake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (lingerWake_ < 0)
        throw std::runtime_error(std::string("cannot make an eventfd: ") + std::strerror(errno));
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event wakeEvent{};
    wakeEvent.events = EPOLLIN;
    // Connections register their own address here, so a null pointer tells the reader that the
    // event is a wake-up.
    wakeEvent.data.ptr = nullptr;  // the wake pipe
    if (epoll_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wakePipe_[0], &wakeEvent) != 0)
        throw std::runtime_error(std::string("cannot make an epoll set: ") + std::strerror(errno));
    link_->server = this;
    new_task_queue = [] { return new InlineQueue; };
    set_tcp_nodelay(true);
    set_payload_max_length(limits_.maxBodyBytes);
    // The threads start last, since they use the pipe, the eventfd, the epoll set and the link at
    // once. At least one worker runs, even with limits_.workers at 0.
    reader_ = std::thread([this] { readerLoop(); });
    for (std::size_t i = 0; i < std::max<std::size_t>(1, limits_.workers); ++i)
        workers_.emplace_back([this] { workerLoop(); });
}

HttpServer::~HttpServer() {
    shutdownConnections();
    {
        // later replies that come from now on close their connection alone
        std::lock_guard lock(link_->mutex);
        // Cleared before the descriptors are closed, because a later reply that still reaches the
        // server may write to the wake pipe.
        link_->server = nullptr;
    }
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
    ::close(epoll_);
    ::close(lingerWake_);
}

// Brings the epoll set in line with the phase and makes no system call when nothing changed. The
// stored address stays good while the unique_ptr moves between holders, because the Connection
// itself does not move.
void HttpServer::watch(Connection& c) {
    std::uint32_t want = c.phase == Connection::Phase::Writing ? EPOLLOUT : EPOLLIN;
    if (c.watched == want) return;
    epoll_event e{};
    e.events = want;
    e.data.ptr = &c;
    if (::epoll_ctl(epoll_, c.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, c.fd, &e) == 0)
        c.watched = want;
    else
        log::error(std::string("gateway: a connection cannot be watched: ") + std::strerror(errno));
}

void HttpServer::unwatch(Connection& c) {
    if (c.watched == 0) return;
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
    c.watched = 0;
}

void HttpServer::shutdownConnections() {
    {
        std::lock_guard lock(mutex_);
        // A repeated call, such as the destructor's after an explicit shutdown, finds the reader
        // already joined and returns.
        if (stopping_ && !reader_.joinable()) return;
        stopping_ = true;
    }
    workAvailable_.notify_all();
    wake();
    if (reader_.joinable()) reader_.join();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
    // Collected under the lock but closed outside it, since closeConnection() locks mutex_ itself.
    // Requests still queued in ready_ are closed unanswered.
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

// A second listen() on a listening socket changes its backlog; before the server has a socket,
// this does nothing.
void HttpServer::widenBacklog(int backlog) {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, backlog);
}

void HttpServer::wake() {
    char b = 1;
    // The pipe does not block: when it is full the write fails, but the unread bytes in it wake
    // the reader just as well.
    [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &b, 1);
}

// Runs on the listener's thread, through InlineQueue. Contrary to its name, it closes just a
// refused socket; an accepted one is counted and passed to the reader, and closeConnection() takes
// it out of the counts again.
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
            // The lookup above created the entry; without this, refused addresses would pile up in
            // the map.
            if (mine == 0) perAddress_.erase(c->address);
            log::info("gateway: connection from " + c->address + " refused: too many held");
            sendRefusal(sock, 503, "Service Unavailable");
            ::close(sock);
            return false;
        }
        ++mine;
        ++open_;
    }
    // The single reader serves every waiting connection, so recv() on an empty socket has to
    // return at once instead of blocking.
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
    // Comes after the push: the reader empties the pipe before it takes the queue, so it either
    // finds the connection in that round or is woken for another.
    wake();
}

// Adds just the growth since the last call: a connection that held 1000 bytes and now holds 1500
// adds 500. False means a total went over its limit; the bytes stay counted until release(), so
// the caller has to refuse and close the connection.
bool HttpServer::count(Connection& c) {
    std::size_t held = c.buffer.size() + c.request.size();
    if (held <= c.counted) return true;
    std::size_t added = held - c.counted;
    std::lock_guard lock(mutex_);
    std::size_t& mine = bytesPerAddress_[c.address];
    mine += added;
    bufferedBytes_ += added;
    c.counted = held;
    return mine <= limits_.maxBufferedBytesPerAddress &&
           bufferedBytes_ <= limits_.maxBufferedBodyBytes;
}

// Gives back everything counted at once. Bytes of a next request still in the buffer are counted
// anew by the next count().
void HttpServer::release(Connection& c) {
    if (c.counted == 0) return;
    std::lock_guard lock(mutex_);
    bufferedBytes_ -= c.counted;
    auto it = bytesPerAddress_.find(c.address);
    if (it != bytesPerAddress_.end() && (it->second -= c.counted) == 0) bytesPerAddress_.erase(it);
    c.counted = 0;
}

// Ends a connection and undoes the counts made when it was accepted. Closing the socket also takes
// it out of the epoll set, so no unwatch() is needed first.
void HttpServer::closeConnection(std::unique_ptr<Connection> c) {
    release(*c);
    ::close(c->fd);
    std::lock_guard lock(mutex_);
    --open_;
    auto it = perAddress_.find(c->address);
    if (it != perAddress_.end() && --it->second == 0) perAddress_.erase(it);
}

void HttpServer::startWriting(std::unique_ptr<Connection> c) {
    // One deadline for the whole reply, not renewed as parts of it go out.
    c->writeDeadline = Clock::now() + limits_.writeTimeout;
    // a small reply leaves at once; the rest goes on from the reader
    Flushed f = flush(*c, 256 * 1024);
    if (f == Flushed::Failed) return closeConnection(std::move(c));
    if (f == Flushed::Done) return afterWriting(std::move(c), nullptr);
    c->phase = Connection::Phase::Writing;
    toReader(std::move(c));
}

// The reader passes its list in `keep` and holds on to the connection itself; other threads pass
// null and leave it with their worker or return it to the reader. Once the server is stopping, the
// connection is closed instead.
void HttpServer::afterWriting(std::unique_ptr<Connection> c,
                              std::vector<std::unique_ptr<Connection>>* keep) {
    clearReply(*c);
    bool close = c->closeAfterWrite;
    if (!close) {
        std::lock_guard lock(mutex_);
        close = stopping_;
    }
    if (close) return closeConnection(std::move(c));
    c->phase = Connection::Phase::Idle;
    c->deadline = Clock::now() + limits_.idleTimeout;
    if (keep) return keep->push_back(std::move(c));
    if (onWorker) {
        // its worker may take its next request without the reader's help; an
        // older one (a player's queued calls answered in a row) goes back
        std::swap(c, lingering);
        if (!c) return;
    }
    // a request sent before this reply was read already: the reader must look now
    if (!c->buffer.empty()) return toReader(std::move(c));
    // The reader wakes for the next request itself: the socket joins its set
    // with the connection in the same hold of the lock, so the reader finds
    // the connection for any event it gets. Its idle deadline is later than
    // the reader's next look at the deadlines (at most a second away).
    std::lock_guard lock(mutex_);
    watch(*c);
    incoming_.push_back(std::move(c));
}

bool HttpServer::receive(Connection& c, const HttpLimits& limits) {
    thread_local std::vector<char> chunk(64 * 1024);
    // Stops reading once the buffer is past the largest permitted request. What is still in the
    // socket is reported by epoll again.
    std::size_t cap = limits.maxHeadBytes + limits.maxBodyBytes + 1;
    for (;;) {
        ssize_t n = ::recv(c.fd, chunk.data(), chunk.size(), 0);
        if (n > 0) {
            c.buffer.append(chunk.data(), static_cast<std::size_t>(n));
            // a short read emptied the socket: what comes later wakes the
            // reader again, so no read is spent on learning that it is empty
            if (c.buffer.size() > cap || static_cast<std::size_t>(n) < chunk.size()) return true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        return false;  // the client closed, or the socket failed
    }
}

// Returns the connection when its next request is complete. Null means that it was closed or went
// back to the reader, and the worker should look at ready_.
std::unique_ptr<HttpServer::Connection> HttpServer::awaitNextRequest(
    std::unique_ptr<Connection> c) {
    bool idle = false;
    // Counted before ready_ is looked at, while the reader fills ready_ before it looks at this
    // count. So either this worker sees the waiting request, or the reader sees a lingering worker
    // and writes to the eventfd; in the opposite order both could miss each other.
    ++lingering_;
    {
        std::lock_guard lock(mutex_);
        idle = !stopping_ && ready_.empty();
    }
    // A client that is still being served sends its next request within a
    // round trip; one that takes longer is the reader's to wait for, and so
    // is one whose worker is wanted for a request waiting.
    pollfd p[2] = {{c->fd, POLLIN, 0}, {lingerWake_, POLLIN, 0}};
    // a request sent before the reply went out is there already
    bool arrived = !c->buffer.empty() || (idle && ::poll(p, 2, kLingerMs) > 0 && p[0].revents);
    // Emptied so that the next poll does not return at once. Several workers may see the same
    // wake-up; the eventfd does not block, so a read that comes too late just fails.
    if (p[1].revents) {
        std::uint64_t n = 0;
        [[maybe_unused]] ssize_t r = ::read(lingerWake_, &n, sizeof n);
    }
    --lingering_;
    if (arrived) {
        bool open = receive(*c, limits_);
        bool within = count(*c);
        Refusal refusal;
        Progress progress = within ? advance(*c, limits_, refusal) : Progress::Refused;
        if (!within) {
            log::info("gateway: bodies received from " + c->address +
                      " are over the bytes held at once; the connection is refused");
            refusal = {503, "Service Unavailable"};
        }
        if (progress == Progress::Complete) return c;
        if (progress == Progress::Refused) sendRefusal(c->fd, refusal.status, refusal.reason);
        if (progress == Progress::Refused || !open) {
            closeConnection(std::move(c));
            return nullptr;
        }
    }
    // An idle connection goes straight into the epoll set and needs no wake-up. One with part of a
    // request has a shorter deadline, so the reader must be woken to reckon with it.
    if (c->phase == Connection::Phase::Idle && c->buffer.empty()) {
        std::lock_guard lock(mutex_);
        watch(*c);
        incoming_.push_back(std::move(c));
    } else {
        toReader(std::move(c));  // a head under way: its deadline is the reader's to keep
    }
    return nullptr;
}

void HttpServer::readerLoop() {
    std::vector<std::unique_ptr<Connection>> conns;
    std::vector<epoll_event> events(256);
    std::unordered_map<Connection*, std::uint32_t> ready;
    using Phase = Connection::Phase;
    auto takeIncoming = [&] {
        std::lock_guard lock(mutex_);
        for (auto& c : incoming_) {
            watch(*c);
            conns.push_back(std::move(c));
        }
        incoming_.clear();
        return !stopping_;
    };
    for (;;) {
        if (!takeIncoming()) break;
        auto now = Clock::now();
        auto next = now + std::chrono::seconds(1);
        for (auto& c : conns) {
            next = std::min(next, c->phase == Phase::Writing ? c->writeDeadline : c->deadline);
            // bytes of a request sent before its connection's reply went out
            if (c->phase == Phase::Idle && !c->buffer.empty()) next = now;
        }
        // Rounded up by a millisecond, because the cast cuts off fractions: 12.7 ms left becomes
        // 13, not 12, which would end the wait before the deadline. A deadline already past gives
        // 0.
        int wait = static_cast<int>(std::max<long long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1));
        int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), wait);
        if (n < 0 && errno != EINTR) {
            log::error(std::string("gateway: epoll failed: ") + std::strerror(errno));
            break;
        }
        ready.clear();
        for (int i = 0; i < n; ++i) {
            if (events[i].data.ptr) {
                // The pointers serve as keys and are not followed, so a match is made just with
                // connections the reader holds.
                ready[static_cast<Connection*>(events[i].data.ptr)] |= events[i].events;
                continue;
            }
            char drain[256];
            // Emptied before the queue is taken again below, so a wake-up written after that
            // remains for the next round.
            while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
            }
        }
        // a connection handed back while waiting: its events may be among these
        if (!takeIncoming()) break;
        now = Clock::now();
        std::vector<std::unique_ptr<Connection>> keep;
        for (std::size_t i = 0; i < conns.size(); ++i) {
            auto& c = conns[i];
            auto found = ready.find(c.get());
            const std::uint32_t events = found == ready.end() ? 0 : found->second;
            if (c->phase == Phase::Writing) {
                // A budget per round lets the other connections have their turn between the parts
                // of a large reply.
                Flushed f = (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) ? flush(*c, 1u << 20)
                                                                        : Flushed::More;
                if (f == Flushed::Failed) {
                    closeConnection(std::move(c));
                } else if (f == Flushed::Done) {
                    afterWriting(std::move(c), &keep);
                } else if (now >= c->writeDeadline) {
                    log::info("gateway: a reply to " + c->address +
                              " was not read in time; the connection is closed");
                    closeConnection(std::move(c));
                } else {
                    keep.push_back(std::move(c));
                }
                continue;
            }
            bool closed = false;
            bool overBudget = false;
            if (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) {
                closed = !receive(*c, limits_);
                overBudget = !count(*c);
            }
            Refusal refusal;
            // Called without an event too, since the buffer may hold a request that arrived before
            // the last reply went out.
            Progress p = overBudget ? Progress::Refused : advance(*c, limits_, refusal);
            if (overBudget) {
                log::info("gateway: bodies received from " + c->address +
                          " are over the bytes held at once; the connection is refused");
                refusal = {503, "Service Unavailable"};
            }
            if (p == Progress::Complete) {
                unwatch(*c);  // the worker's now, until it hands the connection back
                {
                    std::lock_guard lock(mutex_);
                    ready_.push_back(std::move(c));
                }
                workAvailable_.notify_one();
                if (lingering_ > 0) {
                    std::uint64_t one = 1;
                    [[maybe_unused]] ssize_t w = ::write(lingerWake_, &one, sizeof one);
                }
                continue;
            }
            if (p == Progress::Refused) {
                sendRefusal(c->fd, refusal.status, refusal.reason);
                closeConnection(std::move(c));
                continue;
            }
            // Looked at after advance(), so a client that sent a whole request and then closed its
            // sending side is still served.
            if (closed) {
                closeConnection(std::move(c));
                continue;
            }
            if (now >= c->deadline) {
                // An idle connection has no request under way that a 408 could answer, so it is
                // closed silently.
                if (c->phase != Phase::Idle) sendRefusal(c->fd, 408, "Request Timeout");
                closeConnection(std::move(c));
                continue;
            }
            keep.push_back(std::move(c));
        }
        conns = std::move(keep);
        for (auto& c : conns) watch(*c);  // a reply written out waits for a request again
    }
    for (auto& c : conns) closeConnection(std::move(c));
}

void HttpServer::workerLoop() {
    currentLink = link_;
    onWorker = true;
    for (;;) {
        std::unique_ptr<Connection> c;
        // The connection just answered comes first; awaitNextRequest() gives it up quickly when
        // other requests are waiting.
        if (lingering) c = awaitNextRequest(std::move(lingering));
        if (!c) {
            std::unique_lock lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
            if (stopping_) break;
            c = std::move(ready_.front());
            ready_.pop_front();
        }
        bool now = serve(c);
        if (!now) continue;  // a later reply holds the connection
        // The request's bytes are given back before the reply is written, so a client that reads
        // slowly does not keep them counted.
        c->request.clear();
        release(*c);
        startWriting(std::move(c));
    }
    if (lingering) closeConnection(std::move(lingering));
    onWorker = false;
    currentLink.reset();
}

// To be called before connections are served, as the workers read both members without a lock.
void HttpServer::setDirectPost(std::string path, DirectPost handler) {
    directPath_ = std::move(path);
    direct_ = std::move(handler);
}

// A fast path for plain POST requests on the one path. Whatever it does not recognise returns
// false before anything has been changed, so httplib can still process the same request from its
// start.
bool HttpServer::serveDirect(Connection& c, bool& clientCloses) {
    if (!direct_ || !currentSlot || !currentLink) return false;
    // the reader keeps the head as it passes it on: the request line, the
    // header lines, an empty line, then the body
    const std::string_view request(c.request);
    // The split uses the rebuilt head's size, not headEnd, which counts the head as the client
    // sent it.
    const std::string_view head = request.substr(0, c.head.size());
    const std::size_t lineEnd = head.find("\r\n");
    if (lineEnd == std::string_view::npos) return false;
    std::string_view line = head.substr(0, lineEnd);
    constexpr std::string_view kMethod = "POST ", kVersion = " HTTP/1.1";
    // The length check keeps the two parts from overlapping: "POST HTTP/1.1" has 13 characters,
    // fewer than the 5 + 9 needed, and would otherwise share its one space. It also keeps the
    // subtraction after it from wrapping around.
    if (line.size() > 8192 || line.substr(0, kMethod.size()) != kMethod ||
        line.size() < kMethod.size() + kVersion.size() ||
        line.substr(line.size() - kVersion.size()) != kVersion)
        return false;
    // "POST /a?rid=7 HTTP/1.1" has 22 characters, so the target is the 8 after the method; it is
    // then split into "/a" and the query "rid=7".
    std::string_view target =
        line.substr(kMethod.size(), line.size() - kMethod.size() - kVersion.size());
    std::string_view query;
    if (auto mark = target.find('?'); mark != std::string_view::npos) {
        query = target.substr(mark + 1);
        target = target.substr(0, mark);
    }
    if (target != directPath_) return false;
    bool closes = false, connectionSeen = false;
    for (std::size_t pos = lineEnd + 2; pos < head.size();) {
        std::size_t eol = head.find("\r\n", pos);
        if (eol == std::string_view::npos) return false;
        std::string_view header = head.substr(pos, eol - pos);
        pos = eol + 2;
        if (header.empty()) break;
        if (header.size() > 8192 || header.find(':') == std::string_view::npos) return false;
        if (!connectionSeen && startsWithNoCase(header, "connection:")) {
            connectionSeen = true;
            std::string_view value = trim(header.substr(11));
            closes = value.size() == 5 && startsWithNoCase(value, "close");
        }
    }
    clientCloses = closes;
    auto later = std::make_shared<ConnectionReply>(currentLink);
    // Stored before the handler runs, so that serve() parks the connection even if the handler
    // throws; the reply's destructor then answers 503 when nothing else did.
    currentSlot->later = later;
    // The query and the body are views into c.request, which serve() clears after the handler
    // returns; a handler that answers later must copy what it needs.
    direct_(query, request.substr(head.size()), later);
    return true;
}

// Runs one request. True leaves the connection, with its reply, to the caller; false means that it
// was moved into a later reply and `c` is empty.
bool HttpServer::serve(std::unique_ptr<Connection>& c) {
    RequestStream stream(*c);
    // With a limit of 3, the third request gives 3 >= 3 and its reply closes the connection.
    bool lastOne = ++c->served >= limits_.requestsPerConnection;
    bool clientCloses = false;
    bool ok = false;
    WorkerSlot slot;
    currentSlot = &slot;
    try {
        ok = serveDirect(*c, clientCloses) ||
             process_request(stream, lastOne, clientCloses, nullptr);
    } catch (const std::exception& e) {
        log::error(std::string("gateway: a request failed: ") + e.what());
    }
    // Reset on the exception path too, because the slot ends with this call.
    currentSlot = nullptr;
    bool keepAlive = ok && !lastOne && !clientCloses;
    if (slot.later) {
        // Drops what httplib wrote for a handler that returned without an answer; the later reply
        // supplies its own head and body.
        c->out.clear();
        c->request.clear();
        // A call may wait long for its turn, so its request stops counting against the byte limits
        // before the connection is parked.
        release(*c);
        auto later = std::static_pointer_cast<ConnectionReply>(slot.later);
        slot.later.reset();
        later->park(std::move(c), keepAlive);
        return false;
    }
    if (ok && slot.body) c->body = std::move(*slot.body);
    c->closeAfterWrite = !keepAlive;
    return true;
}

}  // namespace dvk::gateway
