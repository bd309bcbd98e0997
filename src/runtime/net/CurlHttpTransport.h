#pragma once
// HttpTransport over libcurl's multi interface (http, https, and file for GET), driven by a pump of
// the main loop: no worker threads, nothing blocks. Curl tells which sockets it waits on and when
// it wants to run again; each turn hands it only the sockets that are ready, so an idle transfer
// costs nothing while others move.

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
    void openMulti();
    // Runs curl on the sockets that are ready and on its timer when due.
    void drive();
    // Runs the transfers curl has due now (new ones, timeouts).
    void runDue();
    // curl's socket and timer notices (defined beside the transport)
    friend struct CurlNotices;
    // Takes the transfer out of curl; its handle goes back to the spares.
    void remove(void* easy);
    // A spare handle for a GET or a POST, or a new one.
    void* takeHandle(bool isGet);
    void recycle(Transfer& t);
    std::unique_ptr<HttpStream> start(std::shared_ptr<Transfer> t);
    void finish(const std::shared_ptr<Transfer>& t, int code);
    void dropTransfers();
    // Moves curl's finished transfers into done_.
    void collectDone();

    // Fills ready_ from the loop's sleep when that sleep watched curl's
    // sockets and nothing used it yet; false: curl's sockets need a look.
    bool readyFromSleep();

    const MainLoop* loop_;
    // the loop's sleep that watched curl's sockets, and the last one used
    std::uint64_t watchedSleep_ = 0;
    std::uint64_t usedSleep_ = 0;
    bool socketsMoved_ = false;  // curl took a socket or changed its wait since
    PumpHandle pump_;            // lets go safely should the loop end first
    PumpHandle waiter_;
    std::uint64_t started_ = 0;  // transfers begun, to send new ones within the turn
    void* multi_;
    // the running transfers by handle, in the order they began (a few at a
    // time: a list searched in place beats a tree's nodes)
    using Running = std::vector<std::pair<void*, std::shared_ptr<Transfer>>>;
    Running transfers_;
    Running::iterator findTransfer(void* easy);
    // handles of finished transfers, and whether they served a GET
    std::vector<std::pair<void*, bool>> spare_;
    // finished, not yet told: read from curl before a sleep too, since a
    // transfer that ends inside curl leaves no socket to wake the loop
    std::vector<std::pair<std::shared_ptr<Transfer>, int>> done_;
    // the sockets curl waits on and for what (its CURL_POLL_* value), and
    // when it wants to run next (steady clock ms; negative: no timer)
    std::map<int, int> sockets_;
    double timerDueMs_ = -1;
    std::vector<std::pair<int, short>> ready_;  // drive's working list
    // poll's working lists, kept for their storage
    std::vector<std::shared_ptr<Transfer>> opened_;
    std::vector<std::pair<std::shared_ptr<Transfer>, int>> telling_;
};

}  // namespace dvk::net
