#pragma once
// The gear comparison: fills the tip box with a piece's name in its quality
// colour, slot, attribute value, strengthen level, who may use it and its
// sale price, and hangs beside it a second box for the piece a given pet
// wears in the same slot: right of the tip box when it fits on the stage,
// else below it, else above it. Nothing shows when the pet wears nothing
// there.
//
// One instance per run (`instance`), without display of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/view/popup/EquipmentRules.h"
#include "runtime/Value.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct Equipment;

class EquipmentCompareTips {
public:
    static EquipmentCompareTips& instance();

    // The quality colour of a title: "#ffffff" for 1 or a piece the player
    // does not own.
    static const char* qualityColor(std::int32_t quality);

    // A piece as {item_id or itemid, dataid, strengthen}; x and y the
    // pointer's stage position.
    void showEquipment(const Value& piece, const std::string& petKind, double x, double y);
    void hide();

    const SpritePtr& compareBox() const { return compare_; }
    const std::optional<equipmentrules::GearEntry>& worn() const { return worn_; }

    // The three texts of one piece.
    struct Texts {
        std::string title, labels, values;
    };
    static Texts textsOf(const equipmentrules::GearEntry& piece, const Equipment& record,
                         bool wornPiece, const std::string& wearer);

private:
    std::optional<equipmentrules::GearEntry> main_, worn_;
    std::string pet_;
    SpritePtr compare_;
};

}  // namespace dvk
