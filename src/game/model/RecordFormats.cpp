/*
 * Parses the compact lists stored as attribute text and holds the rounding, template and offer
 * rules used with them. The resource, reward, item and placement parsers cut the text into
 * entries, cut each entry into parts and skip one with too few parts, so a short entry does not
 * spoil the rest.
 */
#include "game/model/RecordFormats.h"

#include <cmath>

#include "runtime/FieldTable.h"
#include "runtime/Value.h"

namespace dvk::recordformats {

// Empty text gives no entries, but empty entries beside a separator are kept: with ',' the text
// "a,,b" gives three and "a," gives two.
std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        out.emplace_back(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// The same rules as attribute text written to a number member.
std::int32_t integer(std::string_view text) {
    std::int32_t out = 0;
    fieldconv::textToInt(text, out);
    return out;
}

double number(std::string_view text) {
    double out = 0;
    fieldconv::textToReal(text, out);
    return out;
}

std::string perLevelEntry(std::string_view list, std::int32_t level) {
    // Level 0 must stop here: it would pass the size check below and index before the first entry.
    if (level < 1) return {};
    auto entries = splitList(list);
    if (static_cast<std::size_t>(level) > entries.size()) return {};
    return entries[static_cast<std::size_t>(level - 1)];
}

namespace {

bool isNone(std::string_view text) {
    return text.empty() || text == "0";
}

}  // namespace

std::vector<ResourceAmount> parseResourceList(std::string_view text) {
    std::vector<ResourceAmount> out;
    if (isNone(text)) return out;
    for (const auto& entry : splitList(text)) {
        auto parts = splitList(entry, ':');
        if (parts.size() < 2) continue;
        double amount = stringToNumber(parts[1]);
        // An amount that is not a number becomes 0, but its entry stays in the list.
        out.push_back({parts[0], std::isnan(amount) ? 0 : amount});
    }
    return out;
}

// The first entry with the key wins; later duplicates are not added up. A missing key gives 0,
// just like a listed amount of 0.
double resourceAmount(std::string_view text, std::string_view key) {
    for (const auto& r : parseResourceList(text))
        if (r.key == key) return r.amount;
    return 0;
}

std::vector<RewardEntry> parseRewardList(std::string_view text) {
    std::vector<RewardEntry> out;
    if (isNone(text)) return out;
    for (const auto& entry : splitList(text)) {
        auto parts = splitList(entry, ':');
        if (parts.size() < 3) continue;
        RewardEntry r{parts[0], parts[1], 0, 0};
        // The third part is a count with an optional quality: "5_2" gives count 5 and quality 2,
        // while "5" leaves quality 0.
        auto countParts = splitList(parts[2], '_');
        // An empty third part splits into no pieces, so there may be no first one to read.
        r.count =
            integer(countParts.empty() ? std::string_view() : std::string_view(countParts[0]));
        if (countParts.size() > 1) r.quality = integer(countParts[1]);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<ItemCount> parseItemCountList(std::string_view text) {
    std::vector<ItemCount> out;
    if (isNone(text)) return out;
    for (const auto& entry : splitList(text)) {
        auto parts = splitList(entry, ':');
        if (parts.size() < 2) continue;
        out.push_back({parts[0], integer(parts[1])});
    }
    return out;
}

std::optional<ItemCount> firstItemCount(std::string_view text) {
    auto list = parseItemCountList(text);
    if (list.empty()) return std::nullopt;
    return list.front();
}

std::optional<Drop> parseDrop(std::string_view text) {
    if (isNone(text)) return std::nullopt;
    auto parts = splitList(text, ':');
    // Parts beyond the fifth are ignored.
    if (parts.size() < 5) return std::nullopt;
    return Drop{parts[0], parts[1], integer(parts[2]), integer(parts[3]), integer(parts[4])};
}

const char* dropChanceWord(std::int32_t chance) {
    // The bounds are tested from the top down: 60 gives bigPercent, 59 and 30 normalPercent, 29
    // smallPercent.
    if (chance >= 60) return "bigPercent";
    if (chance >= 30) return "normalPercent";
    return "smallPercent";
}

std::vector<std::int32_t> parseCellList(std::string_view text) {
    std::vector<std::int32_t> out;
    for (const auto& c : splitList(text)) {
        // Empty entries, as after a trailing separator, add no cell.
        if (c.empty()) continue;
        out.push_back(integer(c));
    }
    return out;
}

namespace {

// The first `n` entries of a list and the number of entries in all.
template <std::size_t N>
std::size_t firstEntries(std::string_view text, char separator, std::string_view (&out)[N]) {
    std::size_t count = 0;
    forEachEntry(text, separator, [&](std::string_view e) {
        // Entries past N are counted but not stored, which keeps the write inside the array. The
        // stored views point into `text` and must not outlive it.
        if (count < N) out[count] = e;
        ++count;
    });
    return count;
}

}  // namespace

std::vector<GarbagePlacement> parseGarbagePlacements(std::string_view text) {
    std::vector<GarbagePlacement> out;
    if (text.empty()) return out;
    forEachEntry(text, ',', [&out](std::string_view entry) {
        std::string_view parts[3];
        // The return leaves only the lambda, dropping this one entry.
        if (firstEntries(entry, '_', parts) < 3) return;
        out.push_back({integer(parts[0]), integer(parts[1]), integer(parts[2])});
    });
    return out;
}

Footprint parseFootprint(std::string_view text) {
    std::string_view parts[2];
    std::size_t count = firstEntries(text, '_', parts);
    Footprint f;
    // A missing part keeps the default of Footprint: "3" sets only the width, "3_2" sets both.
    if (count > 0) f.width = integer(parts[0]);
    if (count > 1) f.length = integer(parts[1]);
    return f;
}

std::optional<OrePrice> parseOrePrice(std::string_view text) {
    auto parts = splitList(text, ':');
    if (parts.size() != 2) return std::nullopt;
    return OrePrice{parts[0], integer(parts[1])};
}

// Plain double arithmetic, as the server computes: a balance deducted any
// other way would jump at the next resync.
std::int32_t ceilToInt(double value) {
    return dvk::toInt32(std::ceil(value));
}

std::int32_t truncToInt(double value) {
    return dvk::toInt32(std::trunc(value));
}

std::string fillTemplate(std::string_view templ, std::string_view key) {
    std::string out(templ);
    auto pos = out.find('$');
    // Only the first '$' is replaced; a template without one comes back unchanged.
    if (pos != std::string::npos) out.replace(pos, 1, key);
    return out;
}

bool limitedOfferExpired(double localNowMs, double localStartMs, std::int32_t durationHours) {
    // At the exact end time the offer still runs. Multiplying as double avoids integer overflow:
    // 720 hours are 2592000000 ms, more than an int32 holds.
    return localStartMs + static_cast<double>(durationHours) * 3600000.0 < localNowMs;
}

}  // namespace dvk::recordformats
