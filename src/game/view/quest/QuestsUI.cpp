/*
 * Keeps the column of quest buttons, its scroll state and the arrows that point at the buttons. A
 * new quest gets a button at the end of the list, and one layout on the next frame places whatever
 * came in meanwhile. The button at list position i sits in slot scroll_ + i, where scroll_ is zero
 * or negative while scrolling. Clicks lead to the dialog callbacks, and the completed event
 * removes the button together with its handlers and arrow.
 */
#include "game/view/quest/QuestsUI.h"

#include <algorithm>

#include "game/quest/Quest.h"
#include "game/quest/QuestManagerEvent.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// The highlight glow of a hovered icon (yellow, as the map's highlight).
GlowFilter highlight() {
    GlowFilter g;
    g.color = 0xFFFF00;
    g.blurX = g.blurY = 6;
    g.strength = 5;
    return g;
}

// The mouse flag set here is also what the hover handlers read to tell whether the button is on.
void setButtonEnabled(const ClipPtr& button, bool on) {
    button->setMouseEnabled(on);
    button->setAlpha(on ? 1 : 0.6);
    button->gotoAndStop(on ? 1 : 4);
}

}  // namespace

QuestsUI::QuestsUI(EventDispatcher& questEvents, Dialog dialog) : dialog_(std::move(dialog)) {
    completed_ = questEvents.listen(QuestManagerEvent::QUEST_COMPLETED, [this](Event& e) {
        auto& event = static_cast<QuestManagerEvent&>(e);
        if (event.quest) onQuestCompleted(*event.quest);
    });
    setPosition(13, 150);
    updateScrollButtons();
}

QuestsUI::~QuestsUI() = default;

// Despite its name, completedQuests records the quests added here whose button has not been
// clicked yet, and a repeated id is ignored while it is listed. An invisible quest is recorded but
// gets no button. Quests are kept by pointer, so they must outlive their entries.
void QuestsUI::addNewQuestButton(Quest& quest) {
    if (completedQuests.count(quest.id())) return;
    completedQuests[quest.id()] = &quest;
    if (!quest.visible()) return;
    // The first index leaves the scrolling out, and the coming layout adds it: with six buttons
    // and scroll_ at -2 the new one starts with index 6 and is then moved to slot 4.
    auto button = QuestButton::create(quest, *this, static_cast<int>(buttons_.size()), WINDOW);
    buttons_.push_back(button);
    // The handlers capture a plain pointer, because a shared one would make the button own itself
    // through its listeners.
    QuestButton* raw = button.get();
    ListenerGroup& group = clicks_[raw];
    group += button->listen(MouseEvent::CLICK, [this, raw](Event&) { onButtonClick(*raw); });
    group += button->listen(MouseEvent::ROLL_OVER, [raw](Event&) {
        raw->setFilters({highlight()});
        if (raw->quest().name().empty()) return;
        HoverTooltip& tip = HoverTooltip::getInstance();
        tip.updateLabel(AppConfig::text.getText(raw->quest().name()), 150);
        tip.show();
    });
    group += button->listen(MouseEvent::ROLL_OUT, [raw](Event&) {
        raw->setFilters({});
        HoverTooltip::getInstance().hide();
    });
    scheduleLayout();
}

void QuestsUI::scheduleLayout() {
    // Once on the next frame, however many buttons came in between.
    if (frame_.active()) return;
    frame_ = listen(display_event::ENTER_FRAME, [this](Event&) { layoutNow(); });
}

void QuestsUI::layoutNow() {
    // Dropping the frame listener makes the layout a one-time act, and a direct call cancels the
    // one still pending.
    frame_.dispose();
    reslot();
    updateScrollButtons();
}

// With six buttons and scroll_ at -1 the slots run from -1 to 4, so the buttons at positions 1 to
// 4 fill the window.
void QuestsUI::reslot() {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setIndex(scroll_ + static_cast<int>(i), WINDOW, false);
}

void QuestsUI::updateScrollButtons() {
    const int count = static_cast<int>(buttons_.size());
    if (count > WINDOW) {
        // The pair is built when the count first passes the window; while it exists, later calls
        // just refresh its state.
        if (!up_) {
            up_ = SymbolRegistry::global().createClip(UP_ART);
            down_ = SymbolRegistry::global().createClip(DOWN_ART);
            // Both clips or neither: the other methods test up_ alone and then use down_ too.
            // After a failure the next call tries again.
            if (!up_ || !down_) {
                GameLog::printError("quest sidebar: no scroll button art");
                up_ = down_ = nullptr;
                return;
            }
            // Both are centred on the column: the upper one ends at y 0, the lower one starts at
            // 280, which is four slots of 70.
            up_->setPosition((QuestButton::MAXWIDTH - up_->width()) / 2, -up_->height());
            down_->setPosition((QuestButton::MAXWIDTH - down_->width()) / 2, COLUMN_BOTTOM);
            addChild(up_);
            addChild(down_);
            upClick_ = up_->listen(MouseEvent::CLICK, [this](Event&) { scrollUp(); });
            downClick_ = down_->listen(MouseEvent::CLICK, [this](Event&) { scrollDown(); });
            hover_.clear();
            for (const ClipPtr& b : {up_, down_}) {
                Clip* c = b.get();
                hover_.push_back(b->listen(MouseEvent::MOUSE_OVER, [c](Event&) {
                    // A disabled button stays on frame 4, since hovering would otherwise make it
                    // look active.
                    if (c->mouseEnabled()) c->gotoAndStop(2);
                }));
                hover_.push_back(b->listen(MouseEvent::MOUSE_OUT, [c](Event&) {
                    if (c->mouseEnabled()) c->gotoAndStop(1);
                }));
            }
        }
        refreshScrollButtons();
        return;
    }
    if (up_) {
        upClick_.dispose();
        downClick_.dispose();
        hover_.clear();
        removeChild(up_.get());
        removeChild(down_.get());
        up_ = down_ = nullptr;
    }
    scroll_ = 0;
}

// With six buttons scroll_ runs from 0 to -2: at 0 only down is on, at -1 both are, at -2 only up.
void QuestsUI::refreshScrollButtons() {
    if (!up_) return;
    const int count = static_cast<int>(buttons_.size());
    setButtonEnabled(up_, scroll_ < 0);
    setButtonEnabled(down_, scroll_ > WINDOW - count);
}

void QuestsUI::scrollUp() {
    scroll_ = std::min(0, scroll_ + 1);
    reslot();
    refreshScrollButtons();
}

// The limit WINDOW - count is below zero only with more than four buttons, which is also when the
// down button is offered.
void QuestsUI::scrollDown() {
    scroll_ = std::max(WINDOW - static_cast<int>(buttons_.size()), scroll_ - 1);
    reslot();
    refreshScrollButtons();
}

// An empty id means the first button. An unknown id clears the current target and shows nothing,
// while arrows already on display stay.
void QuestsUI::showTaskArrow(const std::string& text, const std::string& questId) {
    QuestButton* target = nullptr;
    if (questId.empty()) {
        if (!buttons_.empty()) target = buttons_.front().get();
    } else {
        for (const auto& b : buttons_)
            if (b->id() == questId) {
                target = b.get();
                break;
            }
    }
    currentArrowTargetQuestButton = target;
    if (target) showArrow(*target, text);
}

void QuestsUI::showArrow(QuestButton& button, const std::string& text) {
    if (button.index() >= WINDOW) return;
    auto& arrow = questArrows[button.id()];
    if (!arrow) arrow = ArrowTooltip::create<QuestArrowTooltip>();
    // The height comes from the slot and not from y(), since the button may still be sliding: slot
    // 2 gives 140 + 32.5 = 172.5.
    arrow->setPosition(button.x() + QuestButton::MAXWIDTH,
                       QuestButton::SLOT * button.index() + QuestButton::MAXHEIGHT / 2);
    arrow->setLabel(text);
    arrow->setRotation(90);
    // Added on top, whereas the buttons enter at the bottom of the child list, so the arrow is not
    // covered by them.
    addChild(arrow);
    arrow->show(0.3, 1, 8000);
}

void QuestsUI::hideArrow(const std::string& questId) {
    // Uses find() because operator[] would insert an empty entry for an unknown id.
    auto it = questArrows.find(questId);
    if (it != questArrows.end() && it->second) it->second->hide();
}

void QuestsUI::hideAllArrow() {
    for (auto& [id, arrow] : questArrows)
        if (arrow) arrow->hide();
}

void QuestsUI::onButtonClick(QuestButton& button) {
    Quest& quest = button.quest();
    completedQuests.erase(quest.id());
    hideArrow(quest.id());
    // The dialog opens once per quest, and only if neither the NPC id nor the speech is "0". The
    // flag lives in the quest, so it outlasts the button, and it is set even when no dialog is
    // connected. Any other click hides the dialog.
    if (!quest.IsSpeeked && quest.npcId() != "0" && quest.npcSpeech() != "0") {
        quest.IsSpeeked = true;
        if (dialog_.show)
            dialog_.show(quest);
        else
            GameLog::print("quest sidebar: no accept dialog for quest ", quest.id());
        return;
    }
    if (dialog_.hide) dialog_.hide();
}

void QuestsUI::onQuestCompleted(const Quest& quest) {
    auto it = std::find_if(buttons_.begin(), buttons_.end(),
                           [&](const auto& b) { return b->id() == quest.id(); });
    if (it == buttons_.end()) return;
    // This copy keeps the button alive while dispose() takes it off the display and the list entry
    // is erased. Its handlers go first, as they hold its plain pointer.
    auto button = *it;
    clicks_.erase(button.get());
    button->dispose();
    auto arrow = questArrows.find(quest.id());
    if (arrow != questArrows.end()) {
        if (arrow->second) arrow->second->dispose();
        questArrows.erase(arrow);
    }
    // Cleared because the pointer does not own the button and would dangle.
    if (currentArrowTargetQuestButton == button.get()) currentArrowTargetQuestButton = nullptr;
    buttons_.erase(it);
    reslot();
    updateScrollButtons();
}

}  // namespace dvk
