#pragma once
// An HttpTransport for tests: it records each post and lets the test decide
// what the network does (open, status, reply, error, silent drop).

#include <memory>
#include <vector>

#include "runtime/net/HttpTransport.h"

namespace dvk::net {

class FakeHttpTransport final : public HttpTransport {
public:
    struct Exchange {
        HttpPost request;
        HttpCallbacks callbacks;
        bool running = true;
    };

    std::unique_ptr<HttpStream> post(HttpPost request, HttpCallbacks callbacks) override;

    std::size_t count() const { return exchanges_.size(); }
    const HttpPost& request(std::size_t i) const { return exchanges_.at(i)->request; }
    bool running(std::size_t i) const { return exchanges_.at(i)->running; }

    // Each delivers to exchange `i` only while it still runs.
    void open(std::size_t i);
    // Open, the status, then the body (completion).
    void reply(std::size_t i, Bytes body, int status = 200);
    void fail(std::size_t i, std::string error);
    // The connection goes away without any notice.
    void drop(std::size_t i);

private:
    std::vector<std::shared_ptr<Exchange>> exchanges_;
};

}  // namespace dvk::net
