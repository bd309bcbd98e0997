/*
 * Declares the entry's fixed look as constants and gives read access to its parts. Creation has
 * two stages: the constructor takes id, text and icon, and finish builds the display parts from
 * them. The roll-over and roll-out overrides then alter those same parts, so the accessors show
 * the current hover state as well.
 */
#pragma once
// A context menu entry drawn in code: a rounded label button with an
// optional icon, lit under the pointer. No menu uses the entries yet.
//
//   auto item = AbstractButton::create<ContextMenuItem>(ContextMenuAction::MOVE, "Move");

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/components/ui/AbstractButton.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace dvk {

class ContextMenuItem : public AbstractButton {
public:
    // The shapes are drawn inside these bounds: the background is 106 by 26, inset by 1, and the
    // border 104 by 24, inset by 2.
    static constexpr double DEFAULT_WIDTH = 108, DEFAULT_HEIGHT = 28;
    static constexpr double DEFAULT_CORNER_RADIUS = 25;
    static constexpr std::uint32_t DEFAULT_BG_COLOR = 0x2E4D5E;
    // Used for the border line as well as the background.
    static constexpr double DEFAULT_BG_ALPHA = 0.7;
    static constexpr std::uint32_t DEFAULT_BORDER_COLOR = 0xB2E3E9;
    static constexpr std::uint32_t DEFAULT_COLOR = 0xEFF2CE;
    static constexpr double DEFAULT_FONT_SIZE = 12;
    static constexpr std::uint32_t OVER_BG_COLOR = 0xCCAC49;
    static constexpr std::uint32_t OVER_BORDER_COLOR = 0xFAFAD6;
    static constexpr std::uint32_t OVER_GLOW_COLOR = 0x573F15;
    static constexpr double OVER_LABEL_SCALE = 1.2;

    ContextMenuItem(Token t, std::string id, std::string label, DisplayObjectPtr icon = nullptr);

    const std::string& id() const { return id_; }
    // The entry's height, whatever its content.
    double entryHeight() const { return DEFAULT_HEIGHT; }
    // The accessors for the label, containers and shapes return null until finish has run; the
    // icon is there from construction, or null if none was given.
    const std::shared_ptr<TextField>& labelField() const { return label_; }
    const SpritePtr& scaleContainer() const { return scaleContainer_; }
    const SpritePtr& iconContainer() const { return iconContainer_; }
    const std::shared_ptr<Shape>& background() const { return background_; }
    const std::shared_ptr<Shape>& border() const { return border_; }
    const DisplayObjectPtr& icon() const { return icon_; }

protected:
    void finish() override;
    void onRollOver(MouseEvent& e) override;
    void onRollOut(MouseEvent& e) override;

private:
    std::string id_, text_;
    DisplayObjectPtr icon_;
    std::shared_ptr<Shape> background_, border_;
    // Each has its origin at the centre of its content, not at the top left corner.
    SpritePtr scaleContainer_, iconContainer_;
    std::shared_ptr<TextField> label_;
};

}  // namespace dvk
