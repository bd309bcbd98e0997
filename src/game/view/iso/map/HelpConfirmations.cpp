/*
 * Keeps the friends' help confirmations in order of arrival and shows one bubble for the entry at
 * the front. The bubble and the final report both go through links in FriendHelpLinks, and an
 * unset link is only logged. Entries leave the list through entries(), as no method here removes
 * them.
 */
#include "game/view/iso/map/HelpConfirmations.h"

#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"

namespace dvk {

void HelpConfirmations::add(const Value& user, const Value& helpInfo) {
    entries_.push_back({user, helpInfo});
}

Value HelpConfirmations::firstUser() const {
    return entries_.empty() ? Value() : entries_.front().user;
}

bool HelpConfirmations::showBubble(IHelp& object, iso::IsoMapEntity& at) {
    if (entries_.empty()) return false;
    const HelpConfirmation& first = entries_.front();
    // False here means that no new bubble was made; the one for this friend stays up.
    if (bubble_ && bubble_->gameuid() == first.user["gameuid"].toInt32()) return false;
    hideBubble();
    auto& make = FriendHelpLinks::getInstance().makeConfirmBubble;
    if (!make) {
        log::info("friend help: no confirmation bubble to show over " + at.toString());
        return false;
    }
    bubble_ = make(object, first.user, first.helpInfo);
    if (!bubble_) return false;
    if (auto shown = bubble_->display(); shown && at.isoStage()) {
        shown->moveTo(at.x(), at.y(), at.height());
        at.isoStage()->addObject(shown, iso::IsoStageConstants::OVERLAY_SCENE);
        at.isoStage()->overlaySceneDirty = true;
    }
    return true;
}

void HelpConfirmations::hideBubble() {
    if (!bubble_) return;
    // The member is emptied before the bubble is taken down, so a nested call during removal or
    // dispose finds nothing to hide.
    HelpBubblePtr shown = std::move(bubble_);
    bubble_.reset();
    if (auto d = shown->display())
        if (auto* scene = d->parentScene()) scene->removeChild(d.get());
    shown->dispose();
}

void HelpConfirmations::reportDone(IHelp& object) {
    auto& walk = FriendHelpLinks::getInstance().deleOneIhelpObject;
    if (walk)
        walk(object);
    else
        log::info("friend help: no help walk to report a finished help to");
}

}  // namespace dvk
