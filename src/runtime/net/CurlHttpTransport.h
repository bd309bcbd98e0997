#pragma once
// HttpTransport over libcurl's multi interface, driven by a pump of the main
// loop: no worker threads, nothing blocks.

#include <map>
#include <memory>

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
    void closeConnections() override;
    // Moves every running transfer forward and delivers finished ones.
    void poll();
    std::size_t running() const { return transfers_.size(); }

    // Replies larger than this fail instead of filling memory.
    static constexpr std::size_t kMaxReplyBytes = 64u << 20;

    struct Transfer;

private:
    void remove(void* easy);
    void dropTransfers();

    PumpHandle pump_;  // lets go safely should the loop end first
    void* multi_;
    std::map<void*, std::shared_ptr<Transfer>> transfers_;
};

}  // namespace dvk::net
