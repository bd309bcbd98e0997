#pragma once
// What a cell of a scroll list is: it takes the entry it shows (null for an
// empty cell) and lets go of what it holds when the list replaces it.

#include "game/view/components/IDisposable.h"
#include "runtime/Value.h"

namespace dvk {

class IScrollListPanelItem : public IDisposable {
public:
    virtual const Value& data() const = 0;
    virtual void setData(Value data) = 0;
};

}  // namespace dvk
