#pragma once
// The lines of a rising or floating text, top to bottom: each `spacing`
// below the one before (negative spacing overlaps them) and centred on the
// widest line added so far.

#include "runtime/display/DisplayContainer.h"

namespace dvk {

class TextLineColumn : public DisplayContainer {
public:
    explicit TextLineColumn(double spacing = 10) : spacing_(spacing) {}

    void addLine(const DisplayObjectPtr& line);
    void clearLines();
    int numLines() const { return numChildren(); }
    double spacing() const { return spacing_; }

private:
    void layout();
    double spacing_;
    double maxWidth_ = 0;
};

}  // namespace dvk
