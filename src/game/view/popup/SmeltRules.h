#pragma once
// The smelting screen's plain rules: the candidates (every piece of the
// player, worn ones too), the window of six over those still in the list,
// the three smelter cells with their refusals, and the costs of a fusion.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/player/ResourceChange.h"

namespace dvk {

class Player;
class PlayerEquipment;
struct SmeltEquipment;

namespace smeltrules {

inline constexpr int kWindow = 6;
inline constexpr int kCells = 3;

// Why a piece cannot go into the smelter; the message is "SmeltEquipment_" + the number.
enum class Refusal { None = 0, HighestQuality = 1, Full = 2, Mismatch = 3 };

using PiecePtr = std::shared_ptr<PlayerEquipment>;

class Smelter {
public:
    // Takes every piece of the player as a candidate, each back in the list.
    explicit Smelter(const Player& player);

    // --- the list window ---
    // The candidates still in the list (`status` 1), in the player's order.
    std::vector<PiecePtr> list() const;
    // The shown window: at most six list positions from `first()`.
    std::vector<PiecePtr> window() const;
    int first() const { return first_; }
    int last() const;  // -1 when the window is empty
    void pageStart();
    void lastPage();
    void nextPage();
    void pageEnd();
    bool canGoBack() const { return first_ > 0; }
    bool canGoOn() const;

    // --- the smelter ---
    Refusal canPlace(const PlayerEquipment& piece) const;
    // Places the piece in the leftmost empty cell; the refusal when it may not.
    Refusal place(const PiecePtr& piece);
    // Takes the piece out of its cell; false when it is not in the smelter.
    bool takeOut(const PlayerEquipment& piece);
    const std::array<PiecePtr, kCells>& cells() const { return cells_; }
    // The pieces in the order placed.
    const std::vector<PiecePtr>& placed() const { return placed_; }
    std::vector<std::int32_t> placedIds() const;
    bool full() const { return placed_.size() == kCells; }
    bool empty() const { return placed_.empty(); }
    // The row of the placed pieces' quality, or null.
    const SmeltEquipment* row() const;
    // Coin, and points with the option on, as costs.
    ResourceChange costs(bool points) const;

    // After a fusion the player applied: the pieces it no longer owns leave
    // the candidates, the smelter is cleared and the rest go back to the list.
    void afterResult(const Player& player);
    // Resets the smelter and every candidate to the list (also on closing).
    void clearSmelter();

private:
    std::vector<PiecePtr> candidates_;
    std::array<PiecePtr, kCells> cells_{};
    std::vector<PiecePtr> placed_;
    int first_ = 0;
};

}  // namespace smeltrules
}  // namespace dvk
