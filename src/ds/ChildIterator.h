#pragma once
// A walk over the children of a display container: its end is the number of
// children when the walk began; each step takes the child at the cursor then.

#include "ds/Iterator.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk::ds {

class ChildIterator final : public Iterator<DisplayObjectPtr> {
public:
    explicit ChildIterator(const DisplayContainer& c) : c_(c), end_(c.numChildren()) {}
    bool hasNext() const override { return cursor_ < end_ && cursor_ < c_.numChildren(); }
    DisplayObjectPtr next() override { return c_.getChildAt(cursor_++); }
    int cursor() const override { return cursor_; }

private:
    const DisplayContainer& c_;
    int end_;
    int cursor_ = 0;
};

}  // namespace dvk::ds
