#pragma once
// What a map object does to be helped by a visitor on a friend's island.

#include <string>

namespace dvk {

class IVisitFriendHelp {
public:
    virtual ~IVisitFriendHelp() = default;
    // Carries out one help of this type now: sends "Help", runs the friend-help
    // bar, and at its end pays the visitor, applies the effect and reports the
    // order finished to the visit controller.
    virtual void doVisitFriendHelp(const std::string& helpType) = 0;
    // Dimmed (alpha 0.5) while its help waits or runs.
    virtual void helpAlpha(bool on) = 0;
};

}  // namespace dvk
