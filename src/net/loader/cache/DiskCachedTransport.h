#pragma once
// A transport in front of another one for the loader's GETs: an address the
// disk cache holds is answered from it (on the next loop turn, as a transfer
// would be); any other is fetched and its reply stored. POSTs and file://
// addresses pass straight through.

#include <functional>
#include <memory>

#include "net/loader/cache/DiskCache.h"
#include "runtime/net/HttpTransport.h"

namespace dvk {

class DiskCachedTransport final : public net::HttpTransport {
public:
    // `inner` gives the transport to forward to at each request;
    // `buster` the session's cache buster at that time.
    DiskCachedTransport(std::shared_ptr<DiskCache> cache,
                        std::function<net::HttpTransport&()> inner,
                        std::function<std::string()> buster);

    std::unique_ptr<net::HttpStream> post(net::HttpPost request,
                                          net::HttpCallbacks callbacks) override;
    std::unique_ptr<net::HttpStream> get(net::HttpGet request,
                                         net::HttpCallbacks callbacks) override;

    int hits() const { return hits_; }
    int fetches() const { return fetches_; }

private:
    std::shared_ptr<DiskCache> cache_;
    std::function<net::HttpTransport&()> inner_;
    std::function<std::string()> buster_;
    int hits_ = 0, fetches_ = 0;
};

}  // namespace dvk
