#pragma once
// What a map object does on the owner's island to show a friend's help and,
// once the owner accepts it, to replay it.

#include <functional>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

// One friend's pending confirmation on an object. `user` is the friend bar's
// own record (arrays and objects in a Value are shared), so emptying its
// `content` in place stops the bar offering these helps again.
struct HelpConfirmation {
    Value user;
    Value helpInfo;  // array of help entries, each with the helped object's `dataid`
};

class IHelp {
public:
    virtual ~IHelp() = default;
    // Replays the accepted help now (the 800 ms bar, the effect, the owner's
    // credit), then releases the help status and reports to the help walk.
    virtual void doHelp() = 0;
    virtual std::string getHelpImage() const = 0;
    // The friend record of the oldest pending confirmation (undefined when none).
    virtual Value getHelpUser() const = 0;
    virtual void showHelpConfirm() = 0;
    virtual void hideHelpConfirm() = 0;
    virtual void initHelpConfirmInfo(const Value& user, const Value& helpInfo) = 0;
    // Runs the bar for the current help type and at its end performs the help
    // and calls back; with no help to perform, no bar and no call.
    virtual void showConfirmHelpProgressBar(std::function<void()> callback) = 0;
    // Pending confirmations, oldest first.
    virtual std::vector<HelpConfirmation>& helpContentArray() = 0;
    virtual void showHelpLighted(bool on) = 0;
    virtual void setHelpImage(const std::string& url) = 0;
    virtual void setHelpStatus() = 0;
    virtual void releaseHelpStatus() = 0;
};

}  // namespace dvk
