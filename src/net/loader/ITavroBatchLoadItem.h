#pragma once
// Several load items waited for as one.

#include <vector>

#include "net/loader/ITavroLoadItem.h"

namespace dvk {

class ITavroBatchLoadItem : public ITavroLoadItem {
public:
    virtual const std::vector<LoadItemPtr>& getBatch() const = 0;
};

}  // namespace dvk
