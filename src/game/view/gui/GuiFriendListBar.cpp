/*
 * Shows the friend list one page at a time in a panel that slides in and out at the stage's right
 * edge. The whole list stays in list_, and first_ and last_ mark the inclusive window on show; the
 * paging methods move that window, then redraw the rows through updateFriendBar. setFriendBar
 * loads a new list, returns to the first page and hands pending helps to objects on the map. Help
 * counts are kept in the same records, so changing one also redraws the page.
 */
#include "game/view/gui/GuiFriendListBar.h"

#include <cmath>

#include "game/analytics/KqmProxyManager.h"
#include "game/model/IHelp.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/DateUtil.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/GuiArt.h"
#include "runtime/Log.h"
#include "runtime/display/Clip.h"

namespace dvk {

namespace {
void showFirstFrame(const DisplayObjectPtr& clip) {
    if (auto* c = dynamic_cast<Clip*>(clip.get())) c->gotoAndStop(1);
}
// A record counts only if its id is present and neither null nor undefined.
bool hasId(const Value& record) {
    return record.isObject() && record.has("id") && !record["id"].isNullish();
}
}  // namespace

// Building is a separate step after construction because weak_from_this works only once a shared
// pointer owns the bar. The links are moved in first, since build passes them on to the rows.
std::shared_ptr<GuiFriendListBar> GuiFriendListBar::create(FriendBarLinks links) {
    auto bar = std::make_shared<GuiFriendListBar>();
    bar->links_ = std::move(links);
    bar->build();
    return bar;
}

DisplayObjectPtr GuiFriendListBar::part(const char* name) const {
    return childOf(art_, name);
}

void GuiFriendListBar::build() {
    art_ = panelArt("dvk.gameUI.FriendBar", "GuiFriendListBar");
    addChild(art_);
    auto& buttons = GameSkinButtonManager::getInstance();
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    // Wraps a method so that the button holds only a weak reference: it neither keeps the bar
    // alive nor calls into one that is gone.
    auto action = [weak](void (GuiFriendListBar::*f)()) {
        return [weak, f] {
            if (auto self = std::dynamic_pointer_cast<GuiFriendListBar>(weak.lock()))
                ((*self).*f)();
        };
    };
    buttons.registerButton(part("b2"), "", action(&GuiFriendListBar::lastPage));
    buttons.registerButton(part("b1"), "", action(&GuiFriendListBar::pageStart));
    auto* box = dynamic_cast<DisplayContainer*>(art_.get());
    for (int i = 0; i < PAGE; ++i) {
        auto row = std::make_shared<GuiFriendPanel>();
        row->setX(62);
        // The rows overlap by one pixel: with a height of 60 they stand at 50, 109 and 168.
        row->setY(50 + i * (row->rowHeight() - 1));
        row->registerNamed = links_.registerNamed;
        row->onPillage = [weak](const Value& record) {
            auto self = std::dynamic_pointer_cast<GuiFriendListBar>(weak.lock());
            // Looked up at click time, so the handler can be set after the bar is built.
            if (self && self->onPillage) self->onPillage(record);
        };
        if (box) box->addChild(row);
        rows_[static_cast<std::size_t>(i)] = row;
    }
    buttons.registerButton(part("b3"), "", action(&GuiFriendListBar::nextPage));
    buttons.registerButton(part("b4"), "", action(&GuiFriendListBar::pageEnd));
    buttons.registerButton(part("b"), "", action(&GuiFriendListBar::display));
    const DisplayObjectPtr tab = part("b");
    showFirstFrame(childOf(tab, "b5"));
    showFirstFrame(childOf(tab, "b7"));
    if (auto b5 = childOf(tab, "b5")) b5->setVisible(false);
    const DisplayObjectPtr inviteButton = part("b6");
    if (links_.registerNamed) links_.registerNamed("inviteFriendBtn", inviteButton);
    buttons.registerButton(inviteButton, "", action(&GuiFriendListBar::invite));
}

void GuiFriendListBar::invite() {
    auto& help = services().help();
    if (help.currentStepId()) help.doNextStep();
    // Nothing shows without a hosting container. Only friends actually
    // invited count as an invitation; the answer may come after the bar.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    KqmProxyManager::instance().showInviteFriends([weak](const Value& invited) {
        if (!invited.isArray() || invited.size() == 0) return;
        services().quests().updateQuestsTasks(TaskActions::INVITE_FRIEND, "", false, 1, true);
        auto self = std::dynamic_pointer_cast<GuiFriendListBar>(weak.lock());
        if (self && self->links_.postFeed) self->links_.postFeed(INVITE_FEED);
    });
}

void GuiFriendListBar::setVisits(IFriendVisits* visits) {
    for (auto& r : rows_) r->setVisits(visits);
}

// Toggles the panel, with status_ 0 meaning closed. Opening moves it left by its full width;
// closing leaves just buttonWidth pixels on the stage, so the tab can still be clicked.
void GuiFriendListBar::display() {
    const DisplayObjectPtr tab = part("b");
    const bool open = status_ == 0;
    if (auto b5 = childOf(tab, "b5")) b5->setVisible(open);
    if (auto b7 = childOf(tab, "b7")) b7->setVisible(!open);
    setX(open ? stageWidth_ - width() : stageWidth_ - buttonWidth);
    status_ = open ? 1 : 0;
}

void GuiFriendListBar::setFriendBar(const std::vector<Value>& friends) {
    list_ = friends;
    friendNum_ = static_cast<int>(list_.size());
    first_ = 0;
    last_ = PAGE - 1;
    int lastShown = -1;
    for (int i = 0; i < friendNum_ && i < PAGE; ++i) {
        const Value& record = list_[static_cast<std::size_t>(i)];
        if (!hasId(record)) {
            log::error("GuiFriendListBar: a friend record without an id is not shown");
            continue;
        }
        rows_[static_cast<std::size_t>(i)]->setFriendInfo(record);
        lastShown = i;
    }
    // Covers the whole list and not just the first page, since a friend further down may have
    // helps waiting too.
    for (const Value& record : list_) handOverHelps(record);
    for (int i = lastShown + 1; i < PAGE; ++i)
        if (i >= friendNum_ || !hasId(list_[static_cast<std::size_t>(i)]))
            rows_[static_cast<std::size_t>(i)]->dispose();
    if (friendNum_ <= PAGE)
        setButtons(false, false);
    else
        setButtons(false, true);
}

void GuiFriendListBar::reLoadHelpInfo() {
    for (const Value& record : list_) handOverHelps(record);
}

// Gives the record's complete help list to the first map object that one of its entries names,
// then stops. Entries before it that name nothing are logged and skipped, and a record without
// helps is passed over silently.
void GuiFriendListBar::handOverHelps(const Value& record) {
    const Value& helps = record["content"];
    if (!helps.isArray() || helps.size() == 0) return;
    if (!helpObjects_) {
        log::error("GuiFriendListBar: no map to hand a friend's pending helps to");
        return;
    }
    for (std::size_t i = 0; i < helps.size(); ++i) {
        const std::string id = helpEntryDataid(helps[i]);
        IHelp* helped = id.empty() ? nullptr : helpObjects_(id);
        if (!helped) {
            log::error("GuiFriendListBar: a help entry with dataid \"" + id +
                       "\" names nothing on the map; skipped");
            continue;
        }
        helped->initHelpConfirmInfo(record, helps);
        helped->showHelpConfirm();
        return;
    }
}

// The first flag covers the two buttons that go back, the second the two that go forward.
void GuiFriendListBar::setButtons(bool firstPrev, bool nextLast) {
    auto& buttons = GameSkinButtonManager::getInstance();
    buttons.enabledButton(part("b1"), firstPrev);
    buttons.enabledButton(part("b2"), firstPrev);
    buttons.enabledButton(part("b3"), nextLast);
    buttons.enabledButton(part("b4"), nextLast);
}

void GuiFriendListBar::updateFriendBar() {
    const int n = static_cast<int>(list_.size());
    std::size_t row = 0;
    for (int i = first_; i <= last_ && row < rows_.size(); ++i, ++row) {
        auto& r = rows_[row];
        // Emptied before refilling, so a row past the end of the list, or one whose record has no
        // id, does not keep the previous friend.
        r->dispose();
        if (i >= 0 && i < n && hasId(list_[static_cast<std::size_t>(i)]))
            r->setFriendInfo(list_[static_cast<std::size_t>(i)]);
    }
}

// Has no bound of its own and relies on the button being disabled on the last page. With a PAGE of
// 5 and 12 friends, 0-4 becomes 5-9 and the button stays on; then 10-14 switches it off.
void GuiFriendListBar::nextPage() {
    first_ += PAGE;
    last_ += PAGE;
    updateFriendBar();
    setButtons(true, last_ + 1 < friendNum_);
}

// Goes back one page. After pageEnd the window need not start on a multiple of PAGE, so it is
// clamped: with a PAGE of 5, 2-6 would become -3 to 1 and is set to 0-4.
void GuiFriendListBar::lastPage() {
    first_ -= PAGE;
    last_ -= PAGE;
    if (first_ <= 0) {
        first_ = 0;
        last_ = PAGE - 1;
        setButtons(false, true);
    } else {
        setButtons(true, true);
    }
    updateFriendBar();
}

// Shows a full last window and not a partly empty page: 12 friends with a PAGE of 5 give 7-11. The
// test for fewer friends than PAGE keeps first_ from going negative.
void GuiFriendListBar::pageEnd() {
    if (last_ == friendNum_ - 1 || friendNum_ < PAGE) return;
    last_ = friendNum_ - 1;
    first_ = last_ - (PAGE - 1);
    setButtons(true, false);
    updateFriendBar();
}

void GuiFriendListBar::pageStart() {
    if (first_ == 0) return;
    first_ = 0;
    last_ = PAGE - 1;
    setButtons(false, true);
    updateFriendBar();
}

// Moves the window by a single friend, and stops once the last friend is in it.
void GuiFriendListBar::nextPanel() {
    if (last_ + 1 >= friendNum_) return;
    ++first_;
    ++last_;
    updateFriendBar();
}

void GuiFriendListBar::lastPanel() {
    if (first_ <= 0) return;
    --first_;
    --last_;
    updateFriendBar();
}

// The result points into list_, so it must not be kept across a call to setFriendBar.
const Value* GuiFriendListBar::getFriendInfoByGameuid(int gameuid) const {
    for (const Value& r : list_)
        if (r["gameuid"].toInt32() == gameuid) return &r;
    return nullptr;
}

int GuiFriendListBar::getIndexByGameuid(int gameuid) {
    friendNum_ = static_cast<int>(list_.size());
    for (int i = 0; i < friendNum_; ++i)
        if (list_[static_cast<std::size_t>(i)]["gameuid"].toInt32() == gameuid) return i;
    return -1;
}

int GuiFriendListBar::countOf(const Value& record) const {
    const int helpnum = record["helpnum"].toInt32();
    if (helpnum == 0) return 0;
    // Server time, not the device clock: the count starts again a day after
    // the last counted help.
    const double until = record["lastvisittime"].toNumber() * 1000 + DAY_MS;
    // The negated comparison also gives 0 when the time is not a number, because any comparison
    // with NaN is false.
    if (!(until > DateUtil::getDatabaseMillisForRightNow())) return 0;
    return helpnum;
}

// An unknown friend answers MAX_HELP_NUM and not 0, so it does not look like one with no helps
// counted.
int GuiFriendListBar::getHelpnumByGameuid(int gameuid) const {
    const Value* r = getFriendInfoByGameuid(gameuid);
    return r ? countOf(*r) : MAX_HELP_NUM;
}

void GuiFriendListBar::updateHelpInfo(int gameuid, int count) {
    const Value* r = getFriendInfoByGameuid(gameuid);
    if (!r) return;
    Value record = *r;
    // Has to come before the new time is set: countOf judges by the old one. An expired count of 3
    // plus 1 gives 1, a current one gives 4; with the time set first, the expired count would seem
    // current.
    record.set("helpnum", countOf(record) + count);
    record.set("lastvisittime",
               static_cast<int>(std::ceil(DateUtil::getDatabaseMillisForRightNow() / 1000)));
    updateFriendList(record);
}

// Replaces the whole record and redraws the page; a gameuid not in the list changes nothing.
void GuiFriendListBar::updateFriendList(const Value& record) {
    const int uid = record["gameuid"].toInt32();
    for (Value& r : list_)
        if (r["gameuid"].toInt32() == uid) {
            r = record;
            updateFriendBar();
            return;
        }
}

void GuiFriendListBar::updateFriendListByGameuid(int gameuid, const Value& values) {
    if (!values.isObject()) return;
    for (Value& r : list_)
        if (r["gameuid"].toInt32() == gameuid) {
            // Merges only the given keys, so the other fields of the record stay as they were.
            for (const auto& [key, v] : values.asObject()) r.set(key, v);
            updateFriendBar();
            return;
        }
}

}  // namespace dvk
