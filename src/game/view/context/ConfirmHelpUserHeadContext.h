#pragma once
// The bubble a helped map object shows for the oldest friend whose helps
// wait for the owner's answer. Rolling over it opens the panel and lights
// every object the friend helped; accept and cancel answer the server with
// "ConfirmHelp", accept hands the helped objects to the help walk, and
// either answer moves the object on to its next waiting friend.

#include "game/view/context/UserHeadHelpContextBase.h"

namespace dvk {

class ConfirmHelpUserHeadContext final : public UserHeadHelpContextBase {
public:
    ConfirmHelpUserHeadContext(Value user, Value helpInfo, IHelp* object,
                               iso::IsoStage* stage = nullptr);

    // The friend's game uid.
    int gameuid() const;

    void Accept() override;
    void Cancel() override;

protected:
    void init() override;
    void onContentRollOver() override;
    void onContentRollOut() override;

private:
    void lightHelped(bool on);
    void showNextConfirm();
};

}  // namespace dvk
