/*
 * Builds query addresses and picks the transport in use: the innermost scoped replacement, or else
 * one shared curl transport on the runtime's main loop.
 */
#include "runtime/net/HttpTransport.h"

#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::net {

namespace {
HttpTransport* installed = nullptr;

std::string encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes above 127 index the hex table correctly: a space becomes %20, byte 0xE9
    // becomes %E9.
    for (unsigned char c : s) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}
}  // namespace

std::string HttpTransport::withQuery(const std::string& url, const QueryParams& query) {
    if (query.empty()) return url;
    std::string out = url;
    // An address that already has a query is extended: "a?x=1" with y=2 gives "a?x=1&y=2".
    char sep = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [k, v] : query) {
        out.push_back(sep);
        out += encode(k) + "=" + encode(v);
        sep = '&';
    }
    return out;
}

HttpTransport& HttpTransport::current() {
    if (installed) return *installed;
    // Created on the first call that finds nothing installed.
    static CurlHttpTransport curl(Runtime::loop());
    return curl;
}

// Scopes nest, so they must end in reverse order; the replacement must outlive its scope.
HttpTransport::Scoped::Scoped(HttpTransport& t) : previous_(installed) {
    installed = &t;
}
HttpTransport::Scoped::~Scoped() {
    installed = previous_;
}

}  // namespace dvk::net
