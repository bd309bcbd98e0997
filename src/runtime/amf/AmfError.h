#pragma once
// The one error of the AMF codec: malformed or unsupported input, with the
// byte offset where it was found.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace dvk::amf {

class AmfError : public std::runtime_error {
public:
    AmfError(const std::string& what, std::size_t offset)
        : std::runtime_error(what + " (at byte " + std::to_string(offset) + ")"), offset_(offset) {}
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

}  // namespace dvk::amf
