#pragma once
// The owner's side of friend help that the helped building and garbage
// views share: the friends' pending confirmations, oldest first, the bubble
// shown for the oldest, the helping friend's photo, and the report to the
// help walk.

#include <string>
#include <vector>

#include "game/model/IHelp.h"
#include "game/view/iso/map/FriendHelpLinks.h"

namespace dvk {

namespace iso {
class IsoMapEntity;
}

class HelpConfirmations {
public:
    std::vector<HelpConfirmation>& entries() { return entries_; }
    void add(const Value& user, const Value& helpInfo);
    // The friend of the oldest entry (undefined when none).
    Value firstUser() const;
    // Puts up the bubble for the oldest entry over the entity, unless one
    // for the same friend is shown; true when a bubble was made.
    bool showBubble(IHelp& object, iso::IsoMapEntity& at);
    void hideBubble();
    const HelpBubblePtr& bubble() const { return bubble_; }

    const std::string& imageUrl() const { return imageUrl_; }
    void setImageUrl(const std::string& url) { imageUrl_ = url; }

    // Tells the help walk the object is done.
    static void reportDone(IHelp& object);

private:
    std::vector<HelpConfirmation> entries_;
    HelpBubblePtr bubble_;
    std::string imageUrl_;
};

}  // namespace dvk
