/*
 * Reads, edits and writes the nine cells of a formation as texts. Edits go through set and remove,
 * which write exactly "0" for an empty cell; isEmpty and the text comparisons rely on that one
 * spelling.
 */
#include "game/model/player/FormationPositions.h"

#include "game/model/RecordFormats.h"

namespace dvk {

namespace {

bool isWholeNumber(std::string_view s) {
    // Nine digits at most keep the number inside 32 bits: 999999999 fits, while ten digits could
    // overflow.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

FormationPositions::FormationPositions() {
    entries_.fill("0");
}

FormationPositions FormationPositions::parse(std::string_view text) {
    FormationPositions out;
    std::int32_t cell = 0;
    recordformats::forEachEntry(text, ',', [&](std::string_view entry) {
        // Entries past the ninth are dropped, and cells the text does not reach keep the
        // constructor's "0".
        if (cell < kCells) out.set(cell, entry);
        ++cell;
    });
    return out;
}

bool FormationPositions::isWellFormed(std::string_view text) {
    std::int32_t count = 0;
    bool ok = true;
    recordformats::forEachEntry(text, ',', [&](std::string_view entry) {
        ++count;
        if (!isWholeNumber(entry)) ok = false;
    });
    // The count matters as much as the digits: eight good entries are still refused, though parse
    // would pad them.
    return ok && count == kCells;
}

void FormationPositions::set(std::int32_t cell, std::string_view entry) {
    if (cell < 0 || cell >= kCells) return;
    // Anything that names no pet kind is an empty cell.
    entries_[static_cast<std::size_t>(cell)] =
        recordformats::integer(entry) > 0 ? std::string(entry) : std::string("0");
}

std::int32_t FormationPositions::kindAt(std::int32_t cell) const {
    if (cell < 0 || cell >= kCells) return 0;
    return recordformats::integer(at(cell));
}

std::int32_t FormationPositions::indexOf(std::string_view itemId) const {
    // Without this test, a search for "0" would return the first empty cell as if a pet stood
    // there.
    if (recordformats::integer(itemId) <= 0) return -1;
    for (std::int32_t i = 0; i < kCells; ++i)
        if (at(i) == itemId) return i;
    return -1;
}

void FormationPositions::remove(std::string_view itemId) {
    if (recordformats::integer(itemId) <= 0) return;
    for (auto& e : entries_)
        if (e == itemId) e.assign(1, '0');
}

bool FormationPositions::isEmpty() const {
    for (const auto& e : entries_)
        if (e != "0") return false;
    return true;
}

std::string FormationPositions::toString() const {
    std::string out;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i) out += ',';
        out += entries_[i];
    }
    return out;
}

Value FormationPositions::toTroops() const {
    Value out = Value::array();
    for (std::int32_t i = 0; i < kCells; ++i) out.push(kindAt(i));
    return out;
}

}  // namespace dvk
