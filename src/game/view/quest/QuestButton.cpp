/*
 * Draws a quest's box, loads its picture and moves the button between the slots of the sidebar's
 * column. create() builds the button, adds it to the parent and starts the load; from then on
 * setIndex() decides position, fading and input together. The quest is held by plain pointer and
 * must outlive the button.
 */
#include "game/view/quest/QuestButton.h"

#include "game/TavroReadyEvent.h"
#include "game/quest/Quest.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "runtime/tween/Tween.h"

namespace dvk {

std::shared_ptr<QuestButton> QuestButton::create(Quest& quest, DisplayContainer& parent, int index,
                                                 int windowSize) {
    auto button = std::make_shared<QuestButton>(quest, index, windowSize);
    parent.addChildAt(button, 0);
    button->loadIcon();
    return button;
}

// The slot is only stored here; y stays 0 until setIndex() first runs.
QuestButton::QuestButton(Quest& quest, int index, int windowSize)
    : quest_(&quest), id_(quest.id()), index_(index), windowSize_(windowSize) {
    // The icon's box; the picture, once loaded, is centred in it.
    Graphics& g = graphics();
    g.beginFill(0xf0d890);
    g.lineStyle(2, 0x7a5a20);
    g.drawRoundRect(0, 0, MAXWIDTH, MAXHEIGHT, 14, 14);
    g.endFill();
    setButtonMode(true);
}

void QuestButton::loadIcon() {
    icon_ = std::make_shared<Image>();
    // Once loaded the picture is centred in the box and the button takes its
    // slot at once; a picture that fails leaves the box empty where it is.
    iconReady_ = icon_->listen(TavroReadyEvent::READY, [this](Event&) {
        if (icon_->imageWidth() <= 0) return;
        icon_->setPosition((MAXWIDTH - icon_->imageWidth()) / 2,
                           (MAXHEIGHT - icon_->imageHeight()) / 2);
        setIndex(index_, windowSize_, true);
    });
    addChild(icon_);
    icon_->reloadImage(MapConfig::getInstance().getValue("quest_url") + quest_->icon() + ".png");
}

// The index may lie outside the window on either side: -1 gives y -70, just above the column, and
// 4 in a window of four gives y 280, just below it.
void QuestButton::setIndex(int index, int windowSize, bool now) {
    index_ = index;
    windowSize_ = windowSize;
    // Stops an earlier slide first, or its completion could hide or enable the button after the
    // slot has changed.
    Tween::killTweensOf(static_cast<const Tweenable*>(this));
    const double y0 = SLOT * index;
    const bool inside = index >= 0 && index < windowSize;
    if (!inside) {
        setMouseEnabled(false);
        // A button already at its place needs no slide and takes its final state at once.
        if (y() == y0 || now) {
            setAlpha(0);
            setY(y0);
            setVisible(false);
            return;
        }
        Tween::to(*this, 0.25,
                  TweenVars().to("y", y0).to("alpha", 0).onComplete([this] { setVisible(false); }));
        return;
    }
    setVisible(true);
    if (y() == y0 || now) {
        setY(y0);
        setAlpha(1);
        setMouseEnabled(true);
        return;
    }
    setMouseEnabled(false);
    Tween::to(*this, 0.5,
              TweenVars().to("y", y0).to("alpha", 1).onComplete([this] { setMouseEnabled(true); }));
}

// Ends the tween and the listener before the icon goes, as both call back into this button.
// Leaving the parent comes last and may drop a reference, so the caller should hold its own.
void QuestButton::dispose() {
    Tween::killTweensOf(static_cast<const Tweenable*>(this));
    iconReady_.dispose();
    if (icon_) icon_->dispose();
    icon_ = nullptr;
    if (auto* p = parent()) p->removeChild(this);
}

}  // namespace dvk
