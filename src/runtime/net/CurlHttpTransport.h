#pragma once
// HttpTransport over libcurl's multi interface (http, https, and file for GET), driven by a pump of
// the main loop: no worker threads, nothing blocks.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/MainLoop.h"
#include "runtime/net/HttpTransport.h"

namespace dvk::net {

class CurlHttpTransport final : public HttpTransport {
public:
    // Registers its pump on `loop` for as long as it lives.
    explicit CurlHttpTransport(MainLoop& loop);
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    std::unique_ptr<HttpStream> post(HttpPost request, HttpCallbacks callbacks) override;
    std::unique_ptr<HttpStream> get(HttpGet request, HttpCallbacks callbacks) override;
    void closeConnections() override;
    // Moves every running transfer forward and delivers finished ones.
    void poll();
    // Before the loop sleeps: the sockets of running transfers and curl's
    // own next deadline.
    void addWaits(WaitSet& set);
    std::size_t running() const { return transfers_.size(); }

    // Replies larger than this fail instead of filling memory.
    static constexpr std::size_t kMaxReplyBytes = kDefaultMaxReplyBytes;

    struct Transfer;

private:
    void remove(void* easy);
    std::unique_ptr<HttpStream> start(std::shared_ptr<Transfer> t);
    void finish(const std::shared_ptr<Transfer>& t, int code);
    void dropTransfers();
    // Moves curl's finished transfers into done_.
    void collectDone();

    PumpHandle pump_;            // lets go safely should the loop end first
    PumpHandle waiter_;
    std::uint64_t started_ = 0;  // transfers begun, to send new ones within the turn
    void* multi_;
    std::map<void*, std::shared_ptr<Transfer>> transfers_;
    // finished, not yet told: read from curl before a sleep too, since a
    // transfer that ends inside curl leaves no socket to wake the loop
    std::vector<std::pair<std::shared_ptr<Transfer>, int>> done_;
    // poll's working lists, kept for their storage
    std::vector<std::shared_ptr<Transfer>> opened_;
    std::vector<std::pair<std::shared_ptr<Transfer>, int>> telling_;
};

}  // namespace dvk::net
