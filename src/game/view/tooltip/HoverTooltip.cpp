/*
 * Keeps one shared label and draws a rounded box around it whenever the text changes. updateLabel
 * lays the text out, counts its lines, settles the label's size and only then redraws, since the
 * box is measured from the label. Joining a stage starts a listener that hides the tooltip when
 * the pointer leaves.
 */
#include "game/view/tooltip/HoverTooltip.h"

#include "game/GameFontsEN.h"
#include "game/util/Singleton.h"
#include "game/util/text/TextFieldFactory.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {

// Display objects live in shared pointers; the run's scope holds this one.
class HoverTooltipHolder : public Singleton<HoverTooltipHolder> {
public:
    static constexpr const char* kClassName = "dvk::HoverTooltip";
    explicit HoverTooltipHolder(Guard g) : Singleton(g), tip(std::make_shared<HoverTooltip>()) {}
    std::shared_ptr<HoverTooltip> tip;
};

}  // namespace

HoverTooltip& HoverTooltip::getInstance() {
    return *instancePtr();
}

std::shared_ptr<HoverTooltip> HoverTooltip::instancePtr() {
    return HoverTooltipHolder::getInstance().tip;
}

HoverTooltip::HoverTooltip() {
    setName("hoverTooltip");
    label_ = TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(), 14, LABEL_COLOR,
                                                    "left");
    label_->setMouseEnabled(false);
    label_->setPosition(PADDING_X, PADDING_Y);
    addChild(label_);
    // Draws the box once for empty text, so it has a shape before the first real label.
    updateLabel("");
}

HoverTooltip::~HoverTooltip() = default;

void HoverTooltip::notifyStage(bool added) {
    AbstractMouseTooltip::notifyStage(added);
    // Dropped on joining and leaving alike, so at most one listener exists, on the current stage.
    leave_.dispose();
    if (!added) return;
    if (Stage* s = stage()) {
        leave_ = s->listen(display_event::MOUSE_LEAVE, [this](Event&) { hide(); });
    }
}

void HoverTooltip::updateLabel(const std::string& text, double wrapWidth) {
    TextField& l = *label_;
    // The height follows the text; a wrapped label keeps the wrap width.
    l.setAutoSize(AutoSize::Left);
    const bool wrap = wrapWidth > 0;
    l.setMultiline(wrap);
    l.setWordWrap(wrap);
    l.setBoxSize(wrap ? wrapWidth : SINGLE_LINE_WIDTH, l.boxHeight());
    l.setHtmlText(text);
    // The line count is known only after layout at the wrap width. A short text given a wrap width
    // of 200 therefore still ends up 100 wide.
    if (l.numLines() <= 1) {
        // One line: single-line and SINGLE_LINE_WIDTH wide, whatever the text.
        l.setMultiline(false);
        l.setWordWrap(false);
        // Read while auto-sizing is on, then set as the fixed height.
        const double height = l.boxHeight();
        l.setAutoSize(AutoSize::None);
        l.setBoxSize(SINGLE_LINE_WIDTH, height);
    }
    redrawBox();
}

void HoverTooltip::redrawBox() {
    Graphics& g = graphics();
    g.clear();
    g.lineStyle(1, 0x000000);
    g.beginFill(BG_COLOR, BG_ALPHA);
    // The side padding counts twice, the vertical once: a one-line label gives a width of 100 + 2
    // * PADDING_X.
    g.drawRoundRect(0, 0, label_->width() + 2 * PADDING_X, label_->height() + PADDING_Y,
                    BG_ROUNDING, BG_ROUNDING);
    g.endFill();
}

}  // namespace dvk
