/*
 * Keeps one quest screen in a function-local slot and refills it in place. show filters and orders
 * the quests, rebuilds the tabs and picks a selection; updateUI then writes that quest into the
 * named parts of the art, and getTaskInfo reports progress to the quest service while it builds a
 * task line. A button click on a complete quest goes through handIn, whose success reply flies the
 * reward icons and calls show again with the manager's current list. setManager must run before a
 * quest can be handed in. busyQid_ stays set from the request to its reply.
 */
#include "game/view/popup/QuestPopup.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "game/GameViewUtils.h"
#include "game/quest/Quest.h"
#include "game/quest/QuestManager.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/VBox.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/QuestScreenHost.h"
#include "game/view/popup/QuestTab.h"
#include "game/view/popup/QuestTaskText.h"
#include "runtime/Log.h"
#include "runtime/display/StyleSheet.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

std::shared_ptr<QuestPopup>& slot() {
    static std::shared_ptr<QuestPopup> screen;
    return screen;
}

// The manager is held by plain pointer and not owned. It is null until setManager runs, which is
// why its users test it first.
QuestManager*& managerSlot() {
    static QuestManager* manager = nullptr;
    return manager;
}

// Splits a comma-separated id list and drops empty pieces and "0", so "12,,0,7" gives 12 and 7.
// Spaces are kept as part of an id.
std::vector<std::string> idsOf(const std::string& list) {
    std::vector<std::string> ids;
    std::stringstream in(list);
    for (std::string id; std::getline(in, id, ',');)
        if (!id.empty() && id != "0") ids.push_back(id);
    return ids;
}

void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

std::string npcPicture(const std::string& npcId) {
    std::string url = MapConfig::getInstance().getValue("npc_assets_url");
    if (auto dollar = url.find('$'); dollar != std::string::npos)
        url.replace(dollar, 1, "Quest_" + npcId);
    return url;
}

}  // namespace

QuestPopup& QuestPopup::instance() {
    if (!slot()) slot() = Dialog::create<QuestPopup>();
    return *slot();
}

bool QuestPopup::built() {
    return slot() != nullptr;
}

void QuestPopup::reset() {
    if (!slot()) return;
    // Moving the pointer out empties the slot first, so built() is already false during the
    // teardown, while the local copy keeps the screen alive until release has run.
    auto screen = std::move(slot());
    if (DialogManager::getInstance().holds(screen.get()))
        DialogManager::getInstance().removeDialog(screen);
    screen->release();
}

void QuestPopup::setManager(QuestManager* manager) {
    managerSlot() = manager;
    if (manager) manager->setCheckingFinishedQuest(false);
}

QuestPopup::QuestPopup() : Dialog(DialogManager::CENTER) {}

void QuestPopup::init() {
    try {
        art_ = std::dynamic_pointer_cast<Clip>(ViewFactory::create(ART));
    } catch (const std::exception& e) {
        log::error(std::string("QuestPopup: ") + e.what());
    }
    if (!art_) {
        log::error(std::string("QuestPopup: the art ") + ART +
                   " is missing; the quest screen shows nothing");
        // An empty clip stands in for missing art: the lookups by name then find nothing and their
        // null checks skip the work, so the screen still runs.
        art_ = std::make_shared<Clip>();
    }
    art_->gotoAndStop(1);
    addChild(art_);
    auto sheet = std::make_shared<StyleSheet>();
    sheet->setStyle("a", TextStyle{std::nullopt, std::nullopt, 0x1a4ab0, true, std::nullopt});
    for (const char* name : {"Text_hint", "ConditionText_1", "ConditionText_2", "ConditionText_3",
                             "RewardText_1", "RewardText_2"})
        if (auto f = field(name)) f->setText("");
    // The button and link callbacks capture this, and the weak token tells them whether the screen
    // still exists: it expires when the destructor drops alive_, its only owner.
    std::weak_ptr<bool> alive = alive_;
    for (int i = 1; i <= TASK_LINES; ++i) {
        auto line = field("ConditionText_" + std::to_string(i));
        if (!line) continue;
        line->setStyleSheet(sheet);
        links_ += line->listen(TextEvent::LINK, [this, alive](Event& e) {
            if (alive.expired()) return;
            if (auto* link = e.as<TextEvent>()) onLink(link->text);
        });
    }
    npcImage_ = std::make_shared<Image>();
    if (auto npc = holder("NpcImage")) npc->addChild(npcImage_);
    if (auto close = art_->getChild<Clip>("CloseButton"))
        registerPopupButton(
            close,
            [this, alive] {
                if (!alive.expired()) this->close();
            },
            "");
    okButton_ = art_->getChild<Clip>("Button_accept");
    if (okButton_) {
        registerPopupButton(
            okButton_,
            [this, alive] {
                if (!alive.expired()) onClick();
            },
            "");
        if (QuestScreenHost::get().publish) QuestScreenHost::get().publish("questOkBtn", okButton_);
    }
    if (auto heading = field("RewardText")) heading->setText(AppConfig::text.getText("reward"));
    box_ = std::make_shared<VBox>(4);
}

double QuestPopup::dialogWidth() const {
    return art_ ? art_->width() : 0;
}

double QuestPopup::dialogHeight() const {
    return art_ ? art_->height() : 0;
}

std::shared_ptr<TextField> QuestPopup::field(const std::string& name) const {
    return art_ ? art_->getChild<TextField>(name) : nullptr;
}

std::string QuestPopup::rewardCount(int slot) const {
    auto count = field("RewardText_" + std::to_string(slot));
    return count ? count->text() : std::string();
}

DisplayObjectPtr QuestPopup::rewardIcon(int slot) const {
    auto slotHolder = holder("rewardIcon" + std::to_string(slot));
    return slotHolder ? slotHolder->getChildByName("icon") : nullptr;
}

std::shared_ptr<DisplayContainer> QuestPopup::holder(const std::string& name) const {
    return art_ ? art_->getChild<DisplayContainer>(name) : nullptr;
}

void QuestPopup::show(const std::vector<Quest*>& quests, bool showPop, const std::string& npcName) {
    // Follow-ups of a complete quest wait until it is handed in.
    std::vector<Quest*> list = quests;
    // Walks the caller's list while erasing from the copy, so the loop is not disturbed. If quest
    // 5 is complete and names "6,7" as next, 6 and 7 leave the copy.
    for (Quest* q : quests) {
        if (!q || !q->isCompleted()) continue;
        for (const std::string& next : idsOf(q->nextQuestId()))
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const Quest* o) { return o && o->id() == next; }),
                       list.end());
    }
    // Nulls must go before the partition, whose test dereferences each entry.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // Stable, so each group keeps the caller's order: open A, complete B, open C, complete D
    // becomes B, D, A, C.
    std::stable_partition(list.begin(), list.end(),
                          [](const Quest* q) { return q->isCompleted(); });
    questList_ = list;

    for (const auto& tab : tabs_) {
        box_->removeChild(tab.get());
        tab->dispose();
    }
    tabs_.clear();
    if (auto container = holder("QuestTabContainer"))
        if (!container->contains(box_.get())) container->addChild(box_);
    std::weak_ptr<bool> alive = alive_;
    for (Quest* q : questList_) {
        // Built before the test below, so the QuestTab constructor sets inQuestTab on every quest
        // left in the list, even one of another NPC or beyond the fifth tab.
        auto tab = std::make_shared<QuestTab>(*q, [this, alive](Quest* picked) {
            if (!alive.expired()) updateUI(picked);
        });
        if (q->npcId() != npcName || tabs_.size() >= MAX_TABS) {
            tab->dispose();
            continue;
        }
        tabs_.push_back(tab);
        box_->addChild(tab);
    }
    if (tabs_.empty()) {
        // updateUI returns early on null, before its own initHelpIcon call, so that call is made
        // here.
        updateUI(nullptr);
        if (QuestManager* manager = managerSlot()) manager->initHelpIcon();
        close();
        return;
    }
    Quest* first = tabs_.front()->quest();
    // Complete quests come first, so an incomplete first tab means this NPC has none to hand in.
    // Only then does the earlier selection survive a refresh, and only for the same NPC and while
    // the list still has it.
    if (quest_ && !first->isCompleted() && quest_->npcId() == npcName &&
        std::find(questList_.begin(), questList_.end(), quest_) != questList_.end())
        updateUI(quest_);
    else
        updateUI(first);
    if (showPop && !DialogManager::getInstance().holds(this))
        DialogManager::getInstance().adddialog(std::static_pointer_cast<Dialog>(ptr()), true);
}

// Selects a quest and redraws the screen for it. Null clears the selection and the task lines; the
// other parts keep what they showed.
void QuestPopup::updateUI(Quest* quest) {
    quest_ = quest;
    if (!quest) {
        for (int i = 1; i <= TASK_LINES; ++i)
            if (auto line = field("ConditionText_" + std::to_string(i))) line->setHtmlText("");
        return;
    }
    for (const auto& tab : tabs_) tab->setSelected(tab->quest() == quest);
    if (auto hint = field("Text_hint")) hint->setText(AppConfig::text.getText(quest->npcSpeech()));
    if (auto title = field("TitleText")) title->setText(AppConfig::text.getText("renwujieshou"));
    npcImage_->reloadImage(npcPicture(quest->npcId()));

    const auto& tasks = quest->tasks();
    for (int i = 1; i <= TASK_LINES; ++i) {
        auto line = field("ConditionText_" + std::to_string(i));
        auto iconHolder = holder("icon" + std::to_string(i));
        if (static_cast<std::size_t>(i) <= tasks.size()) {
            ITask& task = *tasks[i - 1];
            if (line) line->setHtmlText(getTaskInfo(task));
            if (iconHolder) iconHolder->setVisible(true);
            if (!task.icon().empty() && iconHolder) {
                const std::string url =
                    MapConfig::getInstance().getValue("quest_url") + task.icon() + ".png";
                auto& icon = taskIcons_[i - 1];
                if (!icon) {
                    icon = std::make_shared<Image>(url, static_cast<int>(ICON_SIDE),
                                                   static_cast<int>(ICON_SIDE), false);
                    iconHolder->addChild(icon);
                } else {
                    icon->reloadImage(url);
                }
                icon->setVisible(true);
            } else if (taskIcons_[i - 1]) {
                taskIcons_[i - 1]->setVisible(false);
            }
        } else {
            if (line) line->setHtmlText("");
            if (iconHolder) iconHolder->setVisible(false);
        }
    }

    const auto& rewards = quest->rewards();
    for (int s = 1; s <= REWARD_SLOTS; ++s) {
        auto slotHolder = holder("rewardIcon" + std::to_string(s));
        auto count = field("RewardText_" + std::to_string(s));
        if (static_cast<std::size_t>(s) > rewards.size()) {
            // A slot the shown quest leaves is emptied.
            if (slotHolder)
                if (auto old = slotHolder->getChildByName("icon"))
                    slotHolder->removeChild(old.get());
            if (count) count->setText("");
            continue;
        }
        const QuestReword& reward = rewards[s - 1];
        // The quest id in the key keeps equal reward ids of different quests apart: quest 12 and
        // reward 3 give "12reward3". flyRewards builds the same key to find the icon shown here.
        const std::string key = quest->id() + "reward" + std::to_string(reward.id);
        auto it = rewardCache_.find(key);
        if (it == rewardCache_.end())
            it = rewardCache_.emplace(key, QuestRewardListItem::getRewardData(reward)).first;
        const QuestRewardData& data = it->second;
        if (slotHolder)
            if (auto old = slotHolder->getChildByName("icon")) slotHolder->removeChild(old.get());
        // A reward without a picture (an ore) still shows its count.
        if (slotHolder && data.icon) {
            // The name lets the next updateUI find and remove this picture, so that a slot does
            // not stack two.
            data.icon->setName("icon");
            data.icon->setWidth(ICON_SIDE);
            data.icon->setHeight(ICON_SIDE);
            slotHolder->addChild(data.icon);
        }
        if (count) count->setText(std::to_string(data.num));
    }

    if (okButton_)
        if (auto label = okButton_->getChild<TextField>("ButtonText")) {
            label->setText(AppConfig::text.getText(quest->isCompleted() ? "finished" : "close"));
            label->setMouseEnabled(false);
        }
    if (QuestManager* manager = managerSlot()) manager->initHelpIcon();
}

// Builds one task line and, as a side effect, stores and reports what the player owns now. With 7
// of 5 done the min shows 5/5.
std::string QuestPopup::getTaskInfo(ITask& task) {
    std::string text = questtext::explain(task);
    if (QuestManager* manager = managerSlot()) manager->setCheckingFinishedQuest(true);
    const bool wasComplete = task.isCompleted();
    const std::int32_t count = questtext::ownedCount(task);
    // A count of 0 says nothing (the data may not be there yet): the progress stands.
    if (questtext::reportsCount(task.action()) && !wasComplete && count > 0)
        services().quests().updateQuestsTasks(task.action(), questtext::reportedItemId(task), false,
                                              count, true);
    if (count > 0) task.setIs_complete(count);
    text += "<b>" + std::to_string(std::min(task.complete(), task.is_complete())) + "/" +
            std::to_string(task.complete()) + "</b>";
    // For help id 12 the placeholder becomes "event:showHelp?12", the link target that onLink
    // receives as "showHelp?12". Without a help id the placeholder is just removed.
    if (task.task_help_id() > 0 && text.find("{0}") != std::string::npos)
        replaceFirst(text, "{0}", "event:showHelp?" + std::to_string(task.task_help_id()));
    else
        replaceFirst(text, "{0}", "");
    return text;
}

void QuestPopup::onLink(const std::string& target) {
    // A task line's help link starts that help as the quest's help does.
    const std::string prefix = "showHelp?";
    if (target.rfind(prefix, 0) != 0) return;
    // atoi gives 0 for text that is no number, and the next line drops it. Help 12 starts at step
    // 12 * 100 + 1 = 1201.
    const int help = std::atoi(target.c_str() + prefix.size());
    if (help <= 0) return;
    // close may advance a running new-user help, so it runs before the new help starts and cannot
    // step that one on.
    close();
    services().help().showStepHelp(help * 100 + 1);
}

void QuestPopup::onClick() {
    Quest* quest = quest_;
    if (!quest) {
        close();
        return;
    }
    // A second click during a pending hand-in falls through to closing, so the quest is not sent
    // twice.
    if (quest->isCompleted() && !busyQid_) {
        handIn(*quest);
        return;
    }
    close();
    if (QuestManager* manager = managerSlot()) manager->showHelp(*quest);
    if (quest->isCompleted())
        for (const auto& task : quest->tasks())
            services().quests().updateQuestsTasks(task->action(), task->itemId(), false,
                                                  task->complete(), true);
}

void QuestPopup::handIn(Quest& quest) {
    QuestManager* manager = managerSlot();
    if (!manager) {
        log::error("QuestPopup: no quest manager to hand quest " + quest.id() + " in");
        return;
    }
    // Set before the request, so a reply that arrives inside the call can still clear it.
    busyQid_ = quest.id();
    // The callbacks capture copies, so they do not depend on the Quest still existing when the
    // reply comes.
    const std::string id = quest.id();
    const std::string npc = quest.npcId();
    const std::vector<QuestReword> rewards = quest.rewards();
    std::weak_ptr<bool> alive = alive_;
    const bool sent = manager->dealFinisheQuest(
        id,
        [this, alive, id, npc, rewards] {
            if (alive.expired()) return;
            busyQid_.reset();
            // The banner has granted the rewards; their icons fly while still shown.
            flyRewards(rewards, id);
            // Dropping the selection makes show pick the first tab instead of the quest just
            // handed in.
            quest_ = nullptr;
            if (QuestManager* m = managerSlot()) {
                m->checkFinishedQuest();
                show(m->showingQuestArray(), true, npc);
            }
        },
        [this, alive, id] {
            if (alive.expired()) return;
            log::error("QuestPopup: quest/Complete for quest " + id + " failed");
            busyQid_.reset();
        });
    // Without a request there is no reply to clear the mark, and the button would stay unable to
    // hand in.
    if (!sent) busyQid_.reset();
}

// Flies the icons of Item rewards and forgets their cache entries; other reward types stay cached.
// Runs before show redraws the slots, since an icon flies only while it is on the stage.
void QuestPopup::flyRewards(const std::vector<QuestReword>& rewards, const std::string& questId) {
    QuestScreenHost& host = QuestScreenHost::get();
    DisplayObjectPtr target = host.coinBar ? host.coinBar() : nullptr;
    DisplayContainer* top = host.topLayer ? host.topLayer() : nullptr;
    for (const QuestReword& reward : rewards) {
        if (reward.type != "Item") continue;
        auto it = rewardCache_.find(questId + "reward" + std::to_string(reward.id));
        if (it == rewardCache_.end()) continue;
        if (it->second.icon && target && top && it->second.icon->stage())
            GameViewUtils::tweenItemToTarget(*it->second.icon, *target, *top);
        rewardCache_.erase(it);
    }
}

void QuestPopup::activate() {
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
}

void QuestPopup::close() {
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
    Dialog::close();
}

// The dialog queue disposes the screen at each close; it is shown again
// later, so everything stays. `reset` lets it go.
void QuestPopup::dispose() {
    Dialog::dispose();
}

// The full teardown, run by reset alone: unlike dispose it also drops the link listeners, tabs and
// images, so the screen is not meant to be shown again afterwards.
void QuestPopup::release() {
    *alive_ = false;
    links_.dispose();
    for (const auto& tab : tabs_) tab->dispose();
    tabs_.clear();
    if (npcImage_) npcImage_->dispose();
    for (auto& icon : taskIcons_)
        if (icon) icon->dispose();
    Dialog::dispose();
}

}  // namespace dvk
