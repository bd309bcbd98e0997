#pragma once
// Fetched files kept on disk between runs, keyed by the fetched address and
// the session's cache buster. An entry is written to a temporary file and
// renamed, and records its length and MD5 digest; an entry that is short
// or does not match its digest is dropped and reads as missing. A folder
// that cannot be used is logged once and the cache then keeps nothing.

#include <optional>
#include <string>

#include "runtime/net/HttpTransport.h"

namespace dvk {

class DiskCache {
public:
    explicit DiskCache(std::string folder);
    bool usable() const { return usable_; }
    const std::string& folder() const { return folder_; }

    std::optional<net::Bytes> read(const std::string& url, const std::string& buster) const;
    bool write(const std::string& url, const std::string& buster, const net::Bytes& bytes) const;
    // The entry file of an address (for tests and diagnostics).
    std::string entryPath(const std::string& url, const std::string& buster) const;

    static std::string md5Hex(const std::uint8_t* data, std::size_t size);

private:
    std::string folder_;
    bool usable_ = false;
};

}  // namespace dvk
