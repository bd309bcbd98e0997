#pragma once
// The small text formats inside database values: comma lists, resource reward
// lists ("coin:150,exp:8"), general reward lists ("Equipment:813001:1_2"),
// item count lists ("100001:100"), drops ("Equipment:813001:1:1:100"), cell
// lists, per-level lists, garbage placements ("250001_10_10"), footprints
// ("2_2") and ore prices ("gem0:3"). "0" stands for an empty list wherever a
// list may be empty.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvk::recordformats {

// Splits at ","; the empty text gives no entries.
std::vector<std::string> splitList(std::string_view text, char separator = ',');

// The entries of splitList() as views, handed to `entry` one by one
// (nothing is copied or allocated).
template <class F>
void forEachEntry(std::string_view text, char separator, F&& entry) {
    if (text.empty()) return;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            entry(text.substr(start));
            return;
        }
        entry(text.substr(start, end - start));
        start = end + 1;
    }
}

// Numbers in attribute text: integer() cuts toward zero and gives 0 for junk.
std::int32_t integer(std::string_view text);
double number(std::string_view text);

// Entry n-1 of a per-level list for level n; empty when the level is not listed.
std::string perLevelEntry(std::string_view list, std::int32_t level);

struct ResourceAmount {
    std::string key;  // a player resource ("coin", "exp"...), an ore slot or an item id
    double amount = 0;
    bool operator==(const ResourceAmount&) const = default;
};
// "coin:150,exp:8,petexp:6"; "0" gives none; entries without ":" are skipped.
std::vector<ResourceAmount> parseResourceList(std::string_view text);
// The amount of one key of a resource list; 0 when absent.
double resourceAmount(std::string_view text, std::string_view key);

struct RewardEntry {
    std::string kind;  // "Item", "Pet", "Skill", "Equipment", "HorseTicket"
    std::string id;
    std::int32_t count = 0;
    std::int32_t quality = 0;  // equipment only ("count_quality"); 0 otherwise
    bool operator==(const RewardEntry&) const = default;
};
// "Item:100001:500,Equipment:813001:1_3"; "0" gives none.
std::vector<RewardEntry> parseRewardList(std::string_view text);

struct ItemCount {
    std::string id;
    std::int32_t count = 0;
    bool operator==(const ItemCount&) const = default;
};
// "100001:100,100003:5"; "0" gives none.
std::vector<ItemCount> parseItemCountList(std::string_view text);
std::optional<ItemCount> firstItemCount(std::string_view text);

struct Drop {
    std::string kind;  // "Equipment" or "Item"
    std::string id;
    std::int32_t count = 0;
    std::int32_t quality = 0;
    std::int32_t chance = 0;  // percent
    bool operator==(const Drop&) const = default;
};
// "Equipment:813001:1:1:100"; "0" (or too few parts) gives none.
std::optional<Drop> parseDrop(std::string_view text);
// The text key of a drop chance: "bigPercent" from 60, "normalPercent" from 30, else
// "smallPercent".
const char* dropChanceWord(std::int32_t chance);

// Cell indices of the 3 x 3 battle grid, "0,3,7".
std::vector<std::int32_t> parseCellList(std::string_view text);

struct GarbagePlacement {
    std::int32_t id = 0;
    std::int32_t iso_x = 0;
    std::int32_t iso_y = 0;
    bool operator==(const GarbagePlacement&) const = default;
};
// "250001_10_10,250001_12_9", in the order written.
std::vector<GarbagePlacement> parseGarbagePlacements(std::string_view text);

struct Footprint {
    std::int32_t width = 0;
    std::int32_t length = 0;
};
// "W_L", width first.
Footprint parseFootprint(std::string_view text);

struct OrePrice {
    std::string slot;  // "gem0" to "gem4"
    std::int32_t count = 0;
};
// "gem1:5"; none unless the text has exactly a slot and a count.
std::optional<OrePrice> parseOrePrice(std::string_view text);

struct Price {
    std::string key;  // "coin", "wood", "essence", "points" or an ore slot
    std::int32_t amount = 0;
    bool operator==(const Price&) const = default;
};

// Rounding of a product of a price and a database decimal, in plain double
// arithmetic as the server does it: 0.07 x 300 rounds up to 22.
std::int32_t ceilToInt(double value);
std::int32_t truncToInt(double value);

// Replaces the first "$" of an address template by the key.
std::string fillTemplate(std::string_view templ, std::string_view key);

// A limited offer has run out when its start plus its duration in hours lies
// before now (both local milliseconds).
bool limitedOfferExpired(double localNowMs, double localStartMs, std::int32_t durationHours);

}  // namespace dvk::recordformats
