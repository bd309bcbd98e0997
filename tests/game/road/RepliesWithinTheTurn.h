#pragma once
// On a virtual clock the loop moves time on every turn, however long the
// gateway takes to answer. This pump lets every running transfer finish
// within the turn it runs in, so time stands still while the server works
// and the program sees its replies at once, as from a server that answers
// each request in order.

#include <chrono>
#include <thread>

#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::testing {

class RepliesWithinTheTurn {
public:
    static constexpr auto kMaxWait = std::chrono::seconds(15);

    explicit RepliesWithinTheTurn(net::CurlHttpTransport& curl)
        : pump_(Runtime::loop().pump([&curl] {
              const auto until = std::chrono::steady_clock::now() + kMaxWait;
              while (curl.running() > 0 && std::chrono::steady_clock::now() < until) {
                  curl.poll();
                  if (curl.running() > 0)
                      std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          })) {}

private:
    PumpHandle pump_;
};

}  // namespace dvk::testing
