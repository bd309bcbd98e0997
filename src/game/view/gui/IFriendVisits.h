#pragma once
// What the friend rows ask of the map controller: which map is shown, visits
// and the way home. The program hands the game controller in.

#include "runtime/Value.h"

namespace dvk {

class IFriendVisits {
public:
    virtual ~IFriendVisits() = default;
    // True while the player's own island is shown.
    virtual bool onHomeMap() const = 0;
    virtual bool inBattle() const { return false; }
    // The game uid of the neighbour whose map is loaded, 0 for none.
    virtual int neighbourShown() const = 0;
    virtual void visitNeighbor(const Value& friendRecord) = 0;
    virtual void goHome() = 0;
    virtual void removeAllCursors() {}
    virtual void leaveBattle() {}
    virtual void clearOverSpecialUI() {}
};

}  // namespace dvk
