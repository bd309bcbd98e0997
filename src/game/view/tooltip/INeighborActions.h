#pragma once
// What the neighbour card asks of the map controller: going to a
// neighbour's map to visit, invade or collect, and telling mouse picking
// that the pointer is over the card. The program hands the game
// controller in.

#include "runtime/Value.h"

namespace dvk {

class INeighborActions {
public:
    virtual ~INeighborActions() = default;
    virtual void visitNeighbor(const Value& friendRecord) = 0;
    virtual void invadeNeighbor(const Value& friendRecord) = 0;
    virtual void invadeCollect(const Value& friendRecord) = 0;
    virtual void setOverSpecialUI(bool over) = 0;
};

}  // namespace dvk
