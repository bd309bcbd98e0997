#pragma once
// The byte ranges a request's Range header asks of a file, as the asset
// route answers them: overlapping and adjacent ranges merged, at most a few
// kept apart (more, or a header it cannot read, and the whole file is sent),
// and none inside the file answered as unsatisfiable.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dvk::gateway {

struct ByteRange {
    std::uint64_t first = 0, last = 0;  // both inside the file
    std::uint64_t length() const { return last - first + 1; }
};

struct RangePlan {
    enum class Kind { Whole, Partial, Unsatisfiable };
    Kind kind = Kind::Whole;
    std::vector<ByteRange> ranges;  // for Partial: sorted, apart, at least one
};

constexpr std::size_t kMaxReplyRanges = 16;

// `header` is the Range header's value ("" when none was sent).
RangePlan planRanges(const std::string& header, std::uint64_t fileSize,
                     std::size_t maxRanges = kMaxReplyRanges);

}  // namespace dvk::gateway
