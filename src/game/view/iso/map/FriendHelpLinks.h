#pragma once
// What a helped map object reaches of the owner's side of friend help
// beyond its folder: the confirmation bubble it carries for a friend, and
// the help walk it reports to when its replay has ended. The program sets
// each link once; an unset link is logged at its use and the object goes on
// as if it had done nothing.

#include <functional>
#include <memory>

#include "game/model/IHelp.h"
#include "game/util/Singleton.h"
#include "runtime/Value.h"
#include "runtime/iso/IsoDisplayObject.h"

namespace dvk {

// The bubble over a helped object that lets the owner accept or refuse one
// friend's helps.
class IHelpBubble {
public:
    virtual ~IHelpBubble() = default;
    // The helping friend's gameuid.
    virtual int gameuid() const = 0;
    // The overlay the object places over itself in the overlay layer.
    virtual iso::IsoDisplayObjectPtr display() = 0;
    virtual void dispose() = 0;
};
using HelpBubblePtr = std::shared_ptr<IHelpBubble>;

class FriendHelpLinks : public Singleton<FriendHelpLinks, SingletonFailure::Plain> {
public:
    explicit FriendHelpLinks(Guard g) : Singleton(g) {}

    // Makes the bubble for a friend and his helps over the object.
    std::function<HelpBubblePtr(IHelp& object, const Value& user, const Value& helpInfo)>
        makeConfirmBubble;
    // The help walk hears that the object's replay has ended and moves on.
    std::function<void(IHelp& object)> deleOneIhelpObject;
};

}  // namespace dvk
