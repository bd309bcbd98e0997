#pragma once
// The text, its colour and the HUD bar of one kind of drop.

#include <cstdint>
#include <string>

#include "game/model/loot/LootItem.h"

namespace dvk {

// The HUD bar a drop flies to.
enum class LootTarget { None, CoinBar, LevelBar, EnergyBar, EssenceBar };

class LootIconMetaInfo {
public:
    explicit LootIconMetaInfo(const LootItem& item);

    const std::string& itemTextStr() const { return text_; }
    std::uint32_t itemTextColor() const { return color_; }
    LootTarget flyToTarget() const { return target_; }
    void dispose() {
        text_.clear();
        target_ = LootTarget::None;
    }

private:
    std::string text_;
    std::uint32_t color_;
    LootTarget target_ = LootTarget::None;
};

}  // namespace dvk
