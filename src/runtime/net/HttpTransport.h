#pragma once
// HTTP POST of a byte body and GET with query parameters, with the reply's
// open, progress, status, completion and error notices. Notices arrive on
// the program thread (the transport is polled by the main loop); a stream
// may be closed or destroyed from inside any notice.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dvk::net {

using Bytes = std::vector<std::uint8_t>;

// Replies larger than this fail instead of filling memory.
inline constexpr std::size_t kDefaultMaxReplyBytes = 64u << 20;

struct HttpPost {
    std::string url;
    std::string contentType;
    Bytes body;
};

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// A GET of `url` (http, https or file) with `query` appended, encoded.
struct HttpGet {
    std::string url;
    QueryParams query;
    std::size_t maxBytes = kDefaultMaxReplyBytes;
};

struct HttpCallbacks {
    std::function<void()> onOpen;              // the reply has started to arrive
    std::function<void(int)> onStatus;         // the HTTP status, before completion
    std::function<void(Bytes)> onComplete;     // the whole reply body
    std::function<void(std::string)> onError;  // the transfer failed (no completion follows)
    // Bytes loaded so far and the announced total (0 when unknown).
    std::function<void(std::int64_t, std::int64_t)> onProgress;
    // TLS and permission failures, and (for GET) HTTP 401 and 403. Without
    // it they go to onError.
    std::function<void(std::string)> onSecurityError;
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

    // A GET: a status of 400 or more fails it (401 and 403 as security
    // errors); a reply above `maxBytes` fails naming the address.
    virtual std::unique_ptr<HttpStream> get(HttpGet request, HttpCallbacks callbacks) = 0;

    // `url` with the parameters appended ("?" or "&"), percent-encoded.
    static std::string withQuery(const std::string& url, const QueryParams& query);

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
