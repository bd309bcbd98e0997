#include "runtime/net/HttpTransport.h"

#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::net {

namespace {
HttpTransport* installed = nullptr;
}

HttpTransport& HttpTransport::current() {
    if (installed) return *installed;
    static CurlHttpTransport curl(Runtime::loop());
    return curl;
}

HttpTransport::Scoped::Scoped(HttpTransport& t) : previous_(installed) {
    installed = &t;
}
HttpTransport::Scoped::~Scoped() {
    installed = previous_;
}

}  // namespace dvk::net
