/*
 * Draws a quest's tab and turns pointer events into frame changes and a call of onSelect_. A click
 * does not change the selection itself; the owner answers it through setSelected.
 */
#include "game/view/popup/QuestTab.h"

#include <exception>

#include "game/quest/Quest.h"
#include "game/util/AppConfig.h"
#include "game/view/ViewFactory.h"
#include "runtime/Log.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

// Keeps a plain pointer to the quest, so the quest must outlive the tab.
QuestTab::QuestTab(Quest& quest, std::function<void(Quest*)> onSelect)
    : q_(&quest), onSelect_(std::move(onSelect)) {
    quest.inQuestTab = true;
    try {
        skin_ = std::dynamic_pointer_cast<Clip>(ViewFactory::create(ART));
    } catch (const std::exception& e) {
        log::error(std::string("QuestTab: ") + e.what());
    }
    if (!skin_) skin_ = std::make_shared<Clip>();
    addChild(skin_);
    setButtonMode(true);
    setMouseChildren(false);
    showFrame(1);
    listeners_ += listen(MouseEvent::ROLL_OVER, [this](Event&) {
        // A selected tab stays on frame 2 whatever the pointer does.
        if (!selected_) showFrame(2);
    });
    listeners_ += listen(MouseEvent::ROLL_OUT, [this](Event&) {
        if (!selected_) showFrame(1);
    });
    listeners_ += listen(MouseEvent::CLICK, [this](Event&) {
        if (onSelect_) onSelect_(q_);
    });
}

QuestTab::~QuestTab() {
    listeners_.dispose();
}

void QuestTab::setSelected(bool on) {
    selected_ = on;
    showFrame(on ? 2 : 1);
}

// Each frame has its own label and tick.
void QuestTab::showFrame(int frame) {
    // The frame switch comes first, since the label and tick are looked up on the frame now shown
    // and filled anew.
    skin_->gotoAndStop(frame);
    if (auto label = skin_->getChild<TextField>("ButtonText")) {
        label->setText(AppConfig::text.getText(q_->name()));
        label->setMouseEnabled(false);
    }
    showTick();
}

void QuestTab::showTick() {
    if (auto tick = skin_->getChildByName("okIcon")) tick->setVisible(q_->isCompleted());
}

void QuestTab::dispose() {
    listeners_.dispose();
    onSelect_ = nullptr;
    if (skin_) removeChild(skin_.get());
}

}  // namespace dvk
