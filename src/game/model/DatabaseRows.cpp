/*
 * Groups the rows of a database by kind into one array, from a pugixml document or from a
 * DatabaseXml. Both constructors count the rows of each kind, turn the counts into start positions
 * and then place the rows, which keeps document order within a kind. of() reads the range between
 * two neighbouring starts.
 */
#include "game/model/DatabaseRows.h"

#include <cstring>
#include <unordered_map>
#include <utility>

namespace dvk {

namespace {

constexpr std::uint8_t kUnread = 0xFF;
// Slots must stay below the unread mark, or a listed kind would be taken for an unread one.
static_assert(kDatabaseKinds.size() < kUnread);

std::uint8_t slotOfName(std::string_view name) {
    static const auto slots = [] {
        std::unordered_map<std::string_view, std::uint8_t> m;
        for (std::size_t i = 0; i < kDatabaseKinds.size(); ++i)
            m.emplace(kDatabaseKinds[i], static_cast<std::uint8_t>(i));
        return m;
    }();
    auto it = slots.find(name);
    return it == slots.end() ? kUnread : it->second;
}

}  // namespace

DatabaseRows::DatabaseRows(const pugi::xml_document& document) {
    // One walk notes each row's kind; the rows are then laid out kind after
    // kind by counting, without a list per kind.
    std::vector<std::pair<pugi::xml_node, std::uint8_t>> found;
    std::array<std::uint32_t, kDatabaseKinds.size()> count{};
    pugi::xml_node root = document.document_element();
    // Rows of one kind come in runs: the kind of the last row is tried first.
    const char* lastName = nullptr;
    std::uint8_t lastSlot = kUnread;
    for (pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        if (group.type() != pugi::node_element || std::strcmp(group.name(), "Group") != 0) continue;
        for (pugi::xml_node row = group.first_child(); row; row = row.next_sibling()) {
            if (row.type() != pugi::node_element) continue;
            // Counted before the kind is looked up, so total() includes unread kinds.
            ++total_;
            const char* name = row.name();
            if (!lastName || std::strcmp(name, lastName) != 0) {
                lastName = name;
                lastSlot = slotOfName(name);
            }
            if (lastSlot == kUnread) continue;
            found.emplace_back(row, lastSlot);
            ++count[lastSlot];
        }
    }
    std::array<std::uint32_t, kDatabaseKinds.size()> next{};
    for (std::size_t k = 0; k < count.size(); ++k) {
        // Counts 2, 0, 3 give starts 0, 2, 2, 5. start_[0] is 0 from its initializer.
        start_[k + 1] = start_[k] + count[k];
        next[k] = start_[k];
    }
    rows_.resize(found.size());
    // Advances `next` and not start_, which of() still needs.
    for (const auto& [row, slot] : found) rows_[next[slot]++] = row;
}

// The rows are spans, not copies, so the attributes they point to must outlive this object.
DatabaseXmlRows::DatabaseXmlRows(const DatabaseXml& xml) {
    const std::vector<XmlRow>& all = xml.rows();
    total_ = all.size();
    std::vector<std::uint8_t> slots(all.size());
    std::array<std::uint32_t, kDatabaseKinds.size()> count{};
    std::string_view lastName;
    std::uint8_t lastSlot = kUnread;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The first row is always looked up, as there is no earlier name to rely on.
        if (i == 0 || all[i].name != lastName) {
            lastName = all[i].name;
            lastSlot = slotOfName(lastName);
        }
        slots[i] = lastSlot;
        if (lastSlot != kUnread) ++count[lastSlot];
    }
    std::array<std::uint32_t, kDatabaseKinds.size()> next{};
    for (std::size_t k = 0; k < count.size(); ++k) {
        start_[k + 1] = start_[k] + count[k];
        next[k] = start_[k];
    }
    // The last start is the number of rows with a listed kind, which leaves out the unread ones.
    rows_.resize(start_.back());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (slots[i] != kUnread) rows_[next[slots[i]]++] = xml.attributesOf(all[i]);
}

}  // namespace dvk
