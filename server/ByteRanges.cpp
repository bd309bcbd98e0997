/*
 * Turns a Range header into the parts of a file to send. planRanges walks the comma-separated
 * specs once, clamps each to the file, then sorts and merges what is left. A spec it cannot read
 * gives up the whole header, while a readable one outside the file is only dropped; when that
 * leaves no range, the answer is Unsatisfiable.
 */
#include "server/ByteRanges.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace dvk::gateway {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Takes digits only, so a sign or an inner blank fails. The limit of 18 digits keeps the value
// below 10^18, so the sum cannot overflow 64 bits.
std::optional<std::uint64_t> number(std::string_view s) {
    if (s.empty() || s.size() > 18) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

bool startsWithBytes(std::string_view s) {
    static constexpr std::string_view unit = "bytes=";
    if (s.size() < unit.size()) return false;
    for (std::size_t i = 0; i < unit.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != unit[i]) return false;
    return true;
}

}  // namespace

RangePlan planRanges(const std::string& header, std::uint64_t fileSize, std::size_t maxRanges) {
    RangePlan whole;
    std::string_view h = trim(header);
    if (h.empty() || !startsWithBytes(h)) return whole;
    h.remove_prefix(6);
    std::vector<ByteRange> ranges;
    bool any = false;
    for (bool more = true; more;) {
        std::size_t comma = h.find(',');
        more = comma != std::string_view::npos;
        std::string_view spec = trim(h.substr(0, comma));
        if (more) h = h.substr(comma + 1);
        if (spec.empty()) continue;
        any = true;
        std::size_t dash = spec.find('-');
        if (dash == std::string_view::npos) return whole;
        std::string_view a = trim(spec.substr(0, dash)), b = trim(spec.substr(dash + 1));
        if (a.empty()) {  // the last n bytes
            auto n = number(b);
            if (!n) return whole;
            // "-0" can be read but asks for nothing, so alone it ends as Unsatisfiable.
            if (*n == 0 || fileSize == 0) continue;
            // Of 1000 bytes, "-200" gives 800-999 and "-5000" gives 0-999.
            ranges.push_back({fileSize - std::min(*n, fileSize), fileSize - 1});
            continue;
        }
        auto first = number(a);
        if (!first) return whole;
        std::uint64_t last = fileSize == 0 ? 0 : fileSize - 1;
        if (!b.empty()) {
            auto end = number(b);
            if (!end || *end < *first) return whole;
            // Of 1000 bytes, "900-5000" becomes 900-999.
            last = std::min(last, *end);
        }
        if (*first >= fileSize) continue;  // beyond the file
        ranges.push_back({*first, last});
    }
    if (!any) return whole;
    RangePlan plan;
    if (ranges.empty()) {
        plan.kind = RangePlan::Kind::Unsatisfiable;
        return plan;
    }
    std::sort(ranges.begin(), ranges.end(),
              [](const ByteRange& x, const ByteRange& y) { return x.first < y.first; });
    for (const ByteRange& r : ranges) {
        // The + 1 joins neighbours too: 0-99 and 100-199 become 0-199. Thanks to the sort, only
        // the last kept range needs comparing.
        if (!plan.ranges.empty() && r.first <= plan.ranges.back().last + 1)
            plan.ranges.back().last = std::max(plan.ranges.back().last, r.last);
        else
            plan.ranges.push_back(r);
    }
    // Counted after merging, so many overlapping specs may still pass.
    if (plan.ranges.size() > maxRanges) return whole;
    plan.kind = RangePlan::Kind::Partial;
    return plan;
}

}  // namespace dvk::gateway
