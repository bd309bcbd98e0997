#pragma once
// The gateway's HTTP server: httplib's routing and replies over connections
// handled here. One reader thread gathers each request (head, then body)
// under deadlines for the whole head and the whole body, so a client that
// drips bytes or sits idle holds no worker; a fixed pool of workers answers
// complete requests. A bound on connections per client address and in total
// keeps one client from taking every socket. Body bytes are counted as they
// arrive, per connection, per address and in total, so a body declared and
// never sent holds nothing. Replies are written by the connection's thread
// as the client reads them, so a client that never reads holds no worker
// (WorkerReplies.h: streamed bodies and later replies). Replies go out with
// TCP_NODELAY, so headers and body written apart do not wait for the
// client's delayed acknowledgement.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/WorkerReplies.h"

namespace dvk::gateway {

struct HttpLimits {
    std::chrono::milliseconds headTimeout{5000};   // the whole head of a request
    std::chrono::milliseconds bodyTimeout{10000};  // the whole body
    std::chrono::milliseconds idleTimeout{5000};   // a kept-alive connection between requests
    std::chrono::milliseconds writeTimeout{5000};  // the whole reply
    std::size_t maxHeadBytes = 16 * 1024;
    std::size_t maxBodyBytes = 16u << 20;
    std::size_t maxBufferedBodyBytes = 256u << 20;      // bodies of all connections together
    std::size_t maxBufferedBytesPerAddress = 64u << 20;  // bodies of one client address
    std::size_t connectionsPerAddress = 32;
    std::size_t maxConnections = 512;
    std::size_t workers = 8;
    std::size_t requestsPerConnection = 1000;
};

class HttpServer : public httplib::Server {
public:
    explicit HttpServer(HttpLimits limits = {});
    ~HttpServer() override;

    // Lets the bound socket queue `backlog` connections not yet accepted
    // (a burst of clients would otherwise wait for SYN retries).
    void widenBacklog(int backlog);

    // Ends the listener, the reader and the workers; open connections close.
    // Call after listen_after_bind has returned (or instead of it).
    void shutdownConnections();

    struct Connection;
    struct Link;

    // Sends what a served connection has to send, without waiting: what is
    // left goes on from the reader thread. Then the connection waits for
    // its next request, or closes.
    void startWriting(std::unique_ptr<Connection> c);
    void closeConnection(std::unique_ptr<Connection> c);

    // A POST on exactly `path` (any query) in plain HTTP/1.1 goes to
    // `handler` without httplib's parsing and routing, which cost about as
    // much as the call itself: the handler gets the query text and the body
    // and answers through the later reply. A request it does not read as
    // such (another path or method, an encoded path, HTTP/1.0, a head line
    // it cannot read) still goes through httplib. Set before listening.
    using DirectPost = std::function<void(std::string_view query, std::string_view body,
                                          std::shared_ptr<LaterReply> reply)>;
    void setDirectPost(std::string path, DirectPost handler);

private:
    // Called by httplib's listener for each accepted socket; takes it over.
    bool process_and_close_socket(socket_t sock) override;

    void readerLoop();
    void workerLoop();
    void toReader(std::unique_ptr<Connection> c);
    // Answers the connection's request: its reply is left in the connection
    // to be written, or it now belongs to a later reply (false).
    bool serve(std::unique_ptr<Connection>& c);
    // Hands the request to the direct route when it is one (true); tells
    // whether the client asked to close after it.
    bool serveDirect(Connection& c, bool& clientCloses);
    void afterWriting(std::unique_ptr<Connection> c, std::vector<std::unique_ptr<Connection>>* keep);
    // A worker with nothing else to do waits a moment for the next request
    // of the connection it has just answered: returned when it came whole,
    // else the connection goes back to the reader (or is closed).
    std::unique_ptr<Connection> awaitNextRequest(std::unique_ptr<Connection> c);
    // Reads what the socket holds; false when the client closed or it failed.
    static bool receive(Connection& c, const HttpLimits& limits);
    // Counts the bytes the connection holds; false when over a budget.
    bool count(Connection& c);
    void release(Connection& c);
    void wake();

    // Watches the connection's socket for what its phase waits for (reading,
    // or writing a reply), unless it is watched so already.
    void watch(Connection& c);
    void unwatch(Connection& c);

    HttpLimits limits_;
    int wakePipe_[2] = {-1, -1};
    // The reader's sockets: only those of connections the reader holds, or
    // hands back to the reader, are in it, so a worker's connection wakes no one.
    int epoll_ = -1;
    // Ends the workers' waits for a next request once a request waits for a
    // worker (written only while some worker waits so).
    int lingerWake_ = -1;
    std::atomic<int> lingering_{0};
    std::string directPath_;
    DirectPost direct_;

    std::mutex mutex_;
    std::condition_variable workAvailable_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Connection>> incoming_;  // for the reader
    std::deque<std::unique_ptr<Connection>> ready_;      // complete requests, for the workers
    std::map<std::string, std::size_t> perAddress_;
    std::map<std::string, std::size_t> bytesPerAddress_;  // received and not yet served
    std::size_t open_ = 0;
    std::size_t bufferedBytes_ = 0;  // of all connections
    std::shared_ptr<Link> link_;     // for later replies that outlive the server

    std::thread reader_;
    std::vector<std::thread> workers_;
};

}  // namespace dvk::gateway
