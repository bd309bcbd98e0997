#pragma once
// A formation's cell list: nine entries for the cells 0 to 8, "0" for an
// empty cell or the item id of a pet kind, written joined by ",". Entries are
// compared whole, so "910101" never matches inside "9101011".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace dvk {

class FormationPositions {
public:
    static constexpr std::int32_t kCells = 9;
    static constexpr const char* kEmptyText = "0,0,0,0,0,0,0,0,0";

    FormationPositions();  // nine empty cells

    // Reads a stored text; the empty text is nine "0". A text of other than
    // nine entries is cut or padded with "0" (the caller logs it when it cares).
    static FormationPositions parse(std::string_view text);
    // True for exactly nine entries, each "0" or a positive whole number.
    static bool isWellFormed(std::string_view text);

    const std::string& at(std::int32_t cell) const {
        return entries_[static_cast<std::size_t>(cell)];
    }
    void set(std::int32_t cell, std::string_view entry);
    // An entry's pet kind, 0 for an empty cell.
    std::int32_t kindAt(std::int32_t cell) const;

    // The first cell whose entry equals the item id, or -1.
    std::int32_t indexOf(std::string_view itemId) const;
    bool contains(std::string_view itemId) const { return indexOf(itemId) >= 0; }
    // Every entry equal to the item id becomes "0".
    void remove(std::string_view itemId);
    // True when no cell holds a pet.
    bool isEmpty() const;

    std::string toString() const;
    // The battle commands' form: the nine entries as integers.
    Value toTroops() const;

    bool operator==(const FormationPositions& other) const = default;

private:
    std::array<std::string, kCells> entries_;
};

}  // namespace dvk
