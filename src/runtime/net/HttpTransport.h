#pragma once
// HTTP POST of a byte body with the reply's open, status, completion and
// error notices. Notices arrive on the program thread (the transport is
// polled by the main loop); a stream may be closed or destroyed from inside
// any notice.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dvk::net {

using Bytes = std::vector<std::uint8_t>;

struct HttpPost {
    std::string url;
    std::string contentType;
    Bytes body;
};

struct HttpCallbacks {
    std::function<void()> onOpen;              // the reply has started to arrive
    std::function<void(int)> onStatus;         // the HTTP status, before completion
    std::function<void(Bytes)> onComplete;     // the whole reply body
    std::function<void(std::string)> onError;  // the transfer failed (no completion follows)
};

class HttpStream {
public:
    virtual ~HttpStream() = default;  // destroying an open stream cancels it
    // True while the request runs: sent and waiting for, or reading, its reply.
    virtual bool connected() const = 0;
    // Cancels the request; throws std::logic_error when it is not running.
    virtual void close() = 0;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual std::unique_ptr<HttpStream> post(HttpPost request, HttpCallbacks callbacks) = 0;
    // Ends every running transfer without notices and closes the connections
    // kept alive for later requests (a server that is about to stop waits
    // for them otherwise). Later posts open new ones.
    virtual void closeConnections() {}

    // The transport the program uses; a libcurl one is made on first use.
    static HttpTransport& current();
    // Installs one (tests: a fake) for as long as the returned guard lives.
    class Scoped {
    public:
        explicit Scoped(HttpTransport& t);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        HttpTransport* previous_;
    };
};

}  // namespace dvk::net
