/*
 * Fills the link table that helped map objects use with two functions: one wraps a confirmation
 * head as a help bubble, the other passes an object's report on to the help walk.
 */
#include "game/control/help/FriendHelpWiring.h"

#include "game/control/help/HelpController.h"
#include "game/view/context/ConfirmHelpUserHeadContext.h"
#include "game/view/iso/map/FriendHelpLinks.h"

namespace dvk {

namespace {

// Adapts the head to the bubble interface by forwarding each call. It shares ownership, so the
// head lives at least as long as the bubble.
class ConfirmBubble final : public IHelpBubble {
public:
    explicit ConfirmBubble(std::shared_ptr<ConfirmHelpUserHeadContext> head)
        : head_(std::move(head)) {}
    int gameuid() const override { return head_->gameuid(); }
    iso::IsoDisplayObjectPtr display() override { return head_; }
    void dispose() override { head_->dispose(); }

private:
    std::shared_ptr<ConfirmHelpUserHeadContext> head_;
};

}  // namespace

void connectFriendHelpLinks() {
    auto& links = FriendHelpLinks::getInstance();
    links.makeConfirmBubble = [](IHelp& object, const Value& user,
                                 const Value& helpInfo) -> HelpBubblePtr {
        return std::make_shared<ConfirmBubble>(
            std::make_shared<ConfirmHelpUserHeadContext>(user, helpInfo, &object));
    };
    // Captures nothing: the controller is looked up at each report.
    links.deleOneIhelpObject = [](IHelp& object) {
        HelpController::getInstance().deleOneIhelpObject(object);
    };
}

}  // namespace dvk
