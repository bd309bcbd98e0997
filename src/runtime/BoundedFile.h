#pragma once
// Reads a whole file that must be a regular file below a size cap: a
// directory, a device such as /dev/zero, a pipe or a file above the cap is
// refused with the path and why, before anything is read.

#include <cstdint>
#include <string>

namespace dvk {

struct BoundedFileRead {
    bool ok = false;
    std::string text;
    std::string error;  // names the path and why, when not ok
};

BoundedFileRead readBoundedFile(const std::string& path, std::uint64_t maxBytes);

// The text without a leading UTF-8 byte-order mark.
std::string withoutByteOrderMark(std::string text);

}  // namespace dvk
