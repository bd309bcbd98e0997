/*
 * Keeps the smelting state on the pieces themselves: `status` 1 means in the list, 0 in the
 * smelter. Placing and taking out flip that mark and update `cells_` (where a piece is shown) and
 * `placed_` (the order placed) together, so both must hold the same pieces. The list and its
 * window are worked out from the marks at each call, so a placed piece leaves no gap in the list.
 */
#include "game/view/popup/SmeltRules.h"

#include <algorithm>

#include "game/model/SmeltEquipment.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"

namespace dvk::smeltrules {

namespace {
const GameDatabase& database() {
    return GameObjectManager::getInstance();
}
}  // namespace

// The pieces are shared with the player, so this writes to the player's own objects and overwrites
// marks left by an earlier smelter.
Smelter::Smelter(const Player& player) {
    for (const auto& piece : player.equipment())
        if (piece) {
            piece->status = 1;
            candidates_.push_back(piece);
        }
}

std::vector<PiecePtr> Smelter::list() const {
    std::vector<PiecePtr> out;
    for (const auto& p : candidates_)
        if (p->status == 1) out.push_back(p);
    return out;
}

std::vector<PiecePtr> Smelter::window() const {
    const auto all = list();
    std::vector<PiecePtr> out;
    for (int i = first_; i < static_cast<int>(all.size()) && i < first_ + kWindow; ++i)
        out.push_back(all[static_cast<std::size_t>(i)]);
    return out;
}

// With 8 pieces in the list and `first_` at 6 this is min(12, 8) - 1 = 7.
int Smelter::last() const {
    const int n = static_cast<int>(list().size());
    const int end = std::min(first_ + kWindow, n) - 1;
    return end >= first_ ? end : -1;
}

bool Smelter::canGoOn() const {
    return first_ + kWindow < static_cast<int>(list().size());
}

void Smelter::pageStart() {
    first_ = 0;
}

void Smelter::lastPage() {
    first_ = std::max(0, first_ - kWindow);
}

void Smelter::nextPage() {
    if (canGoOn()) first_ += kWindow;
}

// Shows the last full window, which need not start at a multiple of six: 8 pieces give `first_` 2,
// and `lastPage` from there stops at 0.
void Smelter::pageEnd() {
    const int n = static_cast<int>(list().size());
    if (n < kWindow || first_ + kWindow >= n) return;
    first_ = n - kWindow;
}

const SmeltEquipment* Smelter::row() const {
    if (placed_.empty()) return nullptr;
    // The front piece speaks for the rest, as `canPlace` demands one quality.
    return database().getSmeltEquById(placed_.front()->quality);
}

Refusal Smelter::canPlace(const PlayerEquipment& piece) const {
    // A quality without its row cannot be fused, like the highest.
    if (piece.quality >= database().getMaxSmeltQuality() ||
        !database().getSmeltEquById(piece.quality))
        return Refusal::HighestQuality;
    if (full()) return Refusal::Full;
    for (const auto& p : placed_)
        if (p->quality != piece.quality || p->itemid != piece.itemid) return Refusal::Mismatch;
    return Refusal::None;
}

Refusal Smelter::place(const PiecePtr& piece) {
    if (!piece) return Refusal::None;
    if (const Refusal r = canPlace(*piece); r != Refusal::None) return r;
    // When the middle of three pieces has been taken out, the next one fills cell 1 but goes to
    // the end of `placed_`, so the two orders can differ.
    for (auto& cell : cells_)
        if (!cell) {
            cell = piece;
            break;
        }
    placed_.push_back(piece);
    piece->status = 0;
    return Refusal::None;
}

bool Smelter::takeOut(const PlayerEquipment& piece) {
    auto at = std::find_if(placed_.begin(), placed_.end(),
                           [&](const PiecePtr& p) { return p.get() == &piece; });
    if (at == placed_.end()) return false;
    (*at)->status = 1;
    placed_.erase(at);
    for (auto& cell : cells_)
        if (cell.get() == &piece) cell.reset();
    return true;
}

std::vector<std::int32_t> Smelter::placedIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& p : placed_) ids.push_back(p->dataid);
    return ids;
}

ResourceChange Smelter::costs(bool points) const {
    ResourceChange change;
    const SmeltEquipment* r = row();
    if (!r) return change;
    change.add("coin", -r->coin_cost);
    if (points) change.add("points", -r->cash_cost);
    return change;
}

void Smelter::clearSmelter() {
    for (const auto& p : placed_) p->status = 1;
    placed_.clear();
    cells_ = {};
}

void Smelter::afterResult(const Player& player) {
    clearSmelter();
    // Compares objects, not just ids: a piece whose id now belongs to another object is dropped
    // too.
    std::erase_if(candidates_, [&](const PiecePtr& p) {
        return player.getEquipmentByDataId(p->dataid) != p.get();
    });
}

}  // namespace dvk::smeltrules
