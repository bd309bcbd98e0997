/*
 * Stacks display objects in a column, placing every line again on each addition, since a wider
 * newcomer shifts the centre for those already there.
 */
#include "game/view/tooltip/TextLineColumn.h"

#include <algorithm>

namespace dvk {

void TextLineColumn::addLine(const DisplayObjectPtr& line) {
    if (!line) return;
    addChild(line);
    maxWidth_ = std::max(maxWidth_, line->width());
    layout();
}

void TextLineColumn::clearLines() {
    removeChildren();
}

void TextLineColumn::layout() {
    double y = 0;
    for (const auto& c : children()) {
        c->setPosition((maxWidth_ - c->width()) * 0.5, y);
        y += c->height() + spacing_;
    }
}

}  // namespace dvk
