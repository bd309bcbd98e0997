/*
 * Shows newly offered quests in one shared dialog and carries out what accepting them, or
 * following a task's link, sets off. show keeps the quests and queues the dialog, changeTab fills
 * the task rows and reward cells for one of them, and accept or startTaskBattle hides the dialog
 * before acting. Hiding leaves the kept quests and the index in place, and accept depends on that.
 * The dialog is built on first use and reused until reset, while the two callbacks set from
 * outside are stored apart from it.
 */
#include "game/view/popup/QuestDialogPopup.h"

#include <algorithm>
#include <exception>

#include "game/model/Island.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/quest/Quest.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/QuestScreenHost.h"
#include "game/view/popup/QuestTaskText.h"
#include "game/view/popup/reword/QuestRewardListItem.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

// The one dialog, empty before the first instance call and again after reset. Being a local
// static, it is set up at first use and not at program start.
std::shared_ptr<QuestDialogPopup>& slot() {
    static std::shared_ptr<QuestDialogPopup> dialog;
    return dialog;
}

// Stored outside the dialog, so it can be set before the dialog is built and survives a reset.
std::function<void()>& checkSlot() {
    static std::function<void()> check;
    return check;
}

std::function<void(const std::string&, std::int32_t)>& placeSlot() {
    static std::function<void(const std::string&, std::int32_t)> place;
    return place;
}

// Empty fields are kept, so positions can be relied on: "a::b" split at ':' gives "a", "" and "b".
// Empty text gives one empty field.
std::vector<std::string> fields(const std::string& text, char by) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(by, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// Reports the task's full target as its amount, not the progress counted so far.
void reportDone(const ITask& task) {
    services().quests().updateQuestsTasks(task.action(), task.itemId(), false, task.complete(),
                                          true);
}

}  // namespace

// A row works even when its art cannot be built: an empty clip stands in, the child lookups find
// nothing and the texts read as empty. The task is kept as a plain pointer, so it must outlive its
// use by the row.
QuestTaskListItem::QuestTaskListItem(ITask& task, std::function<void(ITask&)> onLink)
    : task_(&task), onLink_(std::move(onLink)) {
    try {
        clip_ = std::dynamic_pointer_cast<Clip>(ViewFactory::create(ART));
    } catch (const std::exception& e) {
        log::error(std::string("QuestTaskListItem: ") + e.what());
    }
    if (!clip_) clip_ = std::make_shared<Clip>();
    addChild(clip_);
    link_ = clip_->getChild<Clip>("linkBtn");
    if (link_) {
        registerPopupButton(
            link_, [this] { clickLink(); }, "");
        if (auto label = link_->getChild<TextField>("ButtonText"))
            label->setText(AppConfig::text.getText("taskDirect"));
    }
    update(task);
}

QuestTaskListItem::~QuestTaskListItem() = default;

// Points the row at a task and redraws it, for a new row as well as one taken from the pool. It is
// more than drawing: a task found to have reached its target is reported from here.
void QuestTaskListItem::update(ITask& task) {
    using namespace TaskActions;
    task_ = &task;
    if (auto detail = clip_->getChild<TextField>("Text_taskDetail"))
        detail->setText(questtext::explain(task));
    // The stored progress is the starting value. For the two actions below it is replaced by what
    // the player has now: the number of buildings of that item, or the amount of that ore.
    std::int32_t done = task.is_complete();
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (task.action() == ADD_BUILDING && player)
        done = static_cast<std::int32_t>(player->getPlayerBuidlingByItemId(task.itemId()).size());
    else if (task.action() == OWN_ITEM_NUM)
        done = questtext::playerAmount(questtext::oreOfSlot(task.itemId()));
    // The count is capped at the target, so 7 of 5 reads "5/5". The comparison below still uses
    // the uncapped value.
    if (auto progress = clip_->getChild<TextField>("Text_progress"))
        progress->setText(std::to_string(std::min(done, task.complete())) + "/" +
                          std::to_string(task.complete()));
    bool link = false;
    if (done >= task.complete()) {
        reportDone(task);
    } else if (task.action() == REPLAY_BATTLE && player && player->pveBattleStatus) {
        // The link shows only once the player's island number has passed the task's: for island 4
        // it appears at 5, not at 4. Text that is no number counts as 0.
        link = player->pveBattleStatus->nowislandid > std::atoi(task.itemId().c_str());
    }
    // Set on each update, because a pooled row may still show the link of its previous task.
    if (link_) link_->setVisible(link);
    if (auto finish = clip_->getChildByName("Image_finish")) finish->setVisible(false);
}

std::string QuestTaskListItem::detailText() const {
    auto f = clip_->getChild<TextField>("Text_taskDetail");
    return f ? f->text() : std::string();
}

std::string QuestTaskListItem::progressText() const {
    auto f = clip_->getChild<TextField>("Text_progress");
    return f ? f->text() : std::string();
}

bool QuestTaskListItem::linkShown() const {
    return link_ && link_->visible();
}

void QuestTaskListItem::clickLink() {
    if (onLink_ && task_) onLink_(*task_);
}

// Builds the dialog when there is none, so a call after reset gives a new one. The reference holds
// only until the next reset, so it should not be stored.
QuestDialogPopup& QuestDialogPopup::instance() {
    if (!slot()) slot() = Dialog::create<QuestDialogPopup>();
    return *slot();
}

bool QuestDialogPopup::built() {
    return slot() != nullptr;
}

void QuestDialogPopup::reset() {
    if (!slot()) return;
    // The slot is emptied first, so that built already answers false while the dialog is being
    // taken down. The local pointer keeps the dialog alive until release is done.
    auto dialog = std::move(slot());
    if (DialogManager::getInstance().holds(dialog.get()))
        DialogManager::getInstance().removeDialog(dialog);
    dialog->release();
}

void QuestDialogPopup::setCheckFinishedQuest(std::function<void()> check) {
    checkSlot() = std::move(check);
}

void QuestDialogPopup::setPlaceBuilding(
    std::function<void(const std::string&, std::int32_t)> place) {
    placeSlot() = std::move(place);
}

QuestDialogPopup::QuestDialogPopup() : Dialog(DialogManager::CENTER) {}

void QuestDialogPopup::init() {
    try {
        art_ = std::dynamic_pointer_cast<Clip>(ViewFactory::create(ART));
    } catch (const std::exception& e) {
        log::error(std::string("QuestDialogPopup: ") + e.what());
    }
    // With an empty clip in place of missing art, art_ is not null after init, and the other
    // methods use it without a check.
    if (!art_) art_ = std::make_shared<Clip>();
    art_->gotoAndStop(1);
    addChild(art_);
    // The quest screen's own parts of the shared art stay out of sight.
    for (const char* name : {"CloseButton", "QuestTabContainer", "ConditionText_1",
                             "ConditionText_2", "ConditionText_3", "icon1", "icon2", "icon3",
                             "RewardText_1", "RewardText_2", "RewardText_3", "RewardText_4"})
        if (auto child = art_->getChildByName(name)) child->setVisible(false);
    accept_ = art_->getChild<Clip>("Button_accept");
    // The token belongs to the dialog and expires with it. The handlers hold it weakly and test it
    // before touching the dialog through their plain this pointer.
    std::weak_ptr<bool> alive = alive_;
    if (accept_) {
        registerPopupButton(
            accept_,
            [this, alive] {
                if (!alive.expired()) accept();
            },
            "");
        if (auto label = accept_->getChild<TextField>("Text_friends"))
            label->setText(AppConfig::text.getText("accept"));
        // Makes the accept button known to the host by name, if the host has set a publish
        // callback.
        if (QuestScreenHost::get().publish) QuestScreenHost::get().publish("questOkBtn", accept_);
    }
    // Rows and reward cells each get a container of their own, so changeTab can swap them and
    // count positions from zero without touching the art.
    rowBox_ = std::make_shared<DisplayContainer>();
    rowBox_->setPosition(382, 128);
    art_->addChild(rowBox_);
    cellBox_ = std::make_shared<DisplayContainer>();
    cellBox_->setPosition(391, 306);
    art_->addChild(cellBox_);
}

double QuestDialogPopup::dialogWidth() const {
    return art_->width();
}

double QuestDialogPopup::dialogHeight() const {
    return art_->height();
}

// Null when the art has no such text field, so callers test the result before setting a text.
std::shared_ptr<TextField> QuestDialogPopup::field(const std::string& name) const {
    return art_->getChild<TextField>(name);
}

// Keeps the first KEPT quests that are not null: of seven given, the first five. Only the pointers
// are kept, so the quests must outlive the dialog's use of them, which goes on after hiding
// because accept reads them then.
void QuestDialogPopup::show(const std::vector<Quest*>& quests) {
    kept_.clear();
    for (Quest* q : quests)
        if (q && kept_.size() < KEPT) kept_.push_back(q);
    // The old list is already cleared here, so an accept after this finds no quest and does no
    // more than hide.
    if (kept_.empty()) {
        log::error("QuestDialogPopup: no quest to show");
        return;
    }
    const Quest& first = *kept_.front();
    const std::string speech = AppConfig::text.getText(first.npcSpeech());
    if (auto f = field("Text_hint")) f->setText(speech);
    if (auto f = field("Text_describe")) f->setText(speech);
    if (auto f = field("TitleText")) f->setText(AppConfig::text.getText(first.npcId()));
    if (auto f = field("RewardText")) f->setText(AppConfig::text.getText("reward"));
    // The address is a pattern whose first '$' stands for the picture's name. With giver "7",
    // "npc/$.png" becomes "npc/Quest_7.png"; a pattern without '$' is used as it is.
    std::string url = MapConfig::getInstance().getValue("npc_assets_url");
    if (auto dollar = url.find('$'); dollar != std::string::npos)
        url.replace(dollar, 1, "Quest_" + first.npcId());
    if (!npcImage_) {
        npcImage_ = std::make_shared<Image>(url, 185, 285);
        // The giver stands in the art's picture box (160 by 200) round the holder.
        npcImage_->setScale(0.65);
        npcImage_->setPosition(-46, -56);
    } else {
        npcImage_->reloadImage(url);
    }
    // hide takes the picture out of its holder, so it is put back at each show, unless it is still
    // there from a show while open.
    if (auto holder = art_->getChild<DisplayContainer>("NpcImage"))
        if (!holder->contains(npcImage_.get())) holder->addChild(npcImage_);
    // A show while the dialog is already open only changes its content; the flag keeps it from
    // being queued a second time.
    if (!showing_) {
        showing_ = true;
        DialogManager::getInstance().adddialog(std::static_pointer_cast<Dialog>(ptr()), true);
    }
    changeTab(0);
}

// Fills the dialog for one kept quest. An index outside the list is ignored and the present
// content stays: with three quests, -1 and 3 both do nothing.
void QuestDialogPopup::changeTab(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kept_.size()) return;
    index_ = index;
    Quest& quest = *kept_[index];
    // Rows are taken off the display and saved for reuse, since building one means building its
    // art. Reward cells are dropped and made anew each time.
    for (const auto& row : rows_) {
        rowBox_->removeChild(row.get());
        pool_.push_back(row);
    }
    rows_.clear();
    for (const auto& cell : cells_) cellBox_->removeChild(cell.get());
    cells_.clear();
    std::weak_ptr<bool> alive = alive_;
    // The link handler is handed its task at the click, so a pooled row keeps its first handler
    // and still starts the battle of the task it shows now.
    auto onLink = [this, alive](ITask& task) {
        if (!alive.expired()) startTaskBattle(task);
    };
    for (const auto& task : quest.tasks()) {
        std::shared_ptr<QuestTaskListItem> row;
        if (!pool_.empty()) {
            row = pool_.front();
            pool_.erase(pool_.begin());
            row->update(*task);
        } else {
            row = std::make_shared<QuestTaskListItem>(*task, onLink);
        }
        // The count before the row is added serves as its index, so with a step of 32 the rows
        // stand at 0, 32 and 64.
        row->setPosition(0, static_cast<double>(rows_.size()) * QuestTaskListItem::ROW_STEP);
        rowBox_->addChild(row);
        rows_.push_back(row);
    }
    for (const QuestReword& reward : quest.rewards()) {
        auto cell = std::make_shared<QuestRewardListItem>(reward);
        // Cells run to the right in the same way, at 0, 88 and 176.
        cell->setPosition(static_cast<double>(cells_.size()) * 88, 0);
        cellBox_->addChild(cell);
        cells_.push_back(cell);
    }
    if (auto f = field("Text_describe")) f->setText(AppConfig::text.getText(quest.npcSpeech()));
}

void QuestDialogPopup::hide() {
    // The picture is detached even when the dialog is not showing, ahead of the test that makes a
    // repeated hide harmless.
    if (npcImage_)
        if (auto* holder = npcImage_->parent()) holder->removeChild(npcImage_.get());
    if (!showing_) return;
    // Cleared before close, so the next show queues the dialog again and a further hide does not
    // close it twice.
    showing_ = false;
    close();
}

void QuestDialogPopup::activate() {
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
}

// Hides first, whatever the quest, then picks the follow-up by quest id. The order of the tests
// matters: "10008" leaves before anything is reported, "10002" only after its finished tasks are,
// and neither reaches the placement or the finished-quest check at the end.
void QuestDialogPopup::accept() {
    hide();
    if (kept_.empty()) return;
    Quest& quest = *kept_[static_cast<std::size_t>(index_)];
    QuestScreenHost& host = QuestScreenHost::get();
    if (quest.id() == "10008") {
        pointAtPopulation();
        return;
    }
    if (quest.isCompleted())
        for (const auto& task : quest.tasks()) reportDone(*task);
    if (quest.id() == "10002") return;
    if (quest.id() == "10013") {
        if (!host.showInviteFriends) return;
        std::weak_ptr<bool> alive = alive_;
        // The answer can arrive long after the dialog has closed, so it tests the token first.
        // However many friends were invited, an amount of 1 is reported; an empty list reports
        // nothing.
        host.showInviteFriends([alive](const std::vector<std::string>& invited) {
            if (alive.expired() || invited.empty()) return;
            services().quests().updateQuestsTasks(TaskActions::INVITE_FRIEND, "", false, 1, true);
            if (QuestScreenHost::get().postGameFeed) QuestScreenHost::get().postGameFeed("800063");
        });
        return;
    }
    const std::string& action = quest.npcAction();
    if (!action.empty() && action != "0" && action.find("getbuilding") != std::string::npos) {
        // The third field is the item and the fifth the step, so at least five are needed:
        // "getbuilding:a:101:b:3" places item "101" at step 3. With fewer fields an error is
        // logged; with enough but no placement callback set, the step is passed over silently.
        const auto parts = fields(action, ':');
        if (parts.size() > 4 && placeSlot())
            placeSlot()(parts[2], std::atoi(parts[4].c_str()));
        else if (parts.size() <= 4)
            log::error("quest " + quest.id() + ": npcAction \"" + action +
                       "\" names no building and step");
    }
    // Comes last, after any placement has been asked for. It runs for quests with no building to
    // place as well.
    if (checkSlot()) checkSlot()();
}

void QuestDialogPopup::pointAtPopulation() {
    QuestScreenHost& host = QuestScreenHost::get();
    // Both the display and the layer come from optional host callbacks; an unset callback counts
    // the same as one that returns null.
    DisplayObjectPtr population = host.populationText ? host.populationText() : nullptr;
    DisplayContainer* layer = host.tooltipLayer ? host.tooltipLayer() : nullptr;
    if (!population || !layer) {
        log::info("quest 10008: no population display to point at");
        return;
    }
    // An arrow left from an earlier accept is removed first, so that two do not stand over the
    // display together.
    if (populationArrow_) populationArrow_->dispose();
    // The arrow's tip on the top centre of the display, pointing down at it.
    populationArrow_ = ArrowTooltip::create();
    const Rect box = population->getBounds(nullptr);
    // The point is worked out in global coordinates and then turned into the layer's own. A box at
    // x 100, y 20 and 40 wide gives the global point (120, 20).
    const Point tip = layer->globalToLocal({box.x + box.width / 2, box.y});
    populationArrow_->setPosition(tip.x, tip.y);
    layer->addChild(populationArrow_);
    populationArrow_->show(ARROW_FADE_SECONDS, 0, ARROW_SHOWN_MS);
    // Gone once faded out again, so that it bounces no longer than it shows.
    std::weak_ptr<ArrowTooltip> arrow = populationArrow_;
    // The shown time is in milliseconds and the fade in seconds, hence the factor: 2000 + 0.3 *
    // 1000 = 2300 ms. The timer holds the arrow weakly, so one removed earlier is left alone.
    arrowEnd_ = Runtime::scheduler().timeout(ARROW_SHOWN_MS + ARROW_FADE_SECONDS * 1000, [arrow] {
        if (auto a = arrow.lock()) a->dispose();
    });
}

// Starts the battle a task asks for. The dialog is hidden before any test, so it goes away even
// when the action is no battle or the battle cannot start.
void QuestDialogPopup::startTaskBattle(ITask& task) {
    using namespace TaskActions;
    hide();
    const std::string& action = task.action();
    if (action != COMPLETE_MAP_BATTLE && action != REPLAY_BATTLE && action != COMPLETE_BATTLE)
        return;
    QuestScreenHost& host = QuestScreenHost::get();
    // A host that has set no pveOpen callback counts as closed, and no battle starts.
    if (!host.pveOpen || !host.pveOpen()) return;
    auto& objects = GameObjectManager::getInstance();
    BattleWorldOption option;
    const Island* island = nullptr;
    std::string mapId;
    // The item id means different things by action. Here it is the map itself, and the island is
    // looked up from it; in the other branch it is the island, and the last map in its list is
    // taken, so of maps 3, 4 and 5 the battle is on 5.
    if (action == COMPLETE_MAP_BATTLE) {
        option.battletype = BattleWorldOption::ATTACK_BOSS;
        mapId = task.itemId();
        island = objects.getIslandpByMaId(mapId);
    } else {
        option.battletype = BattleWorldOption::REPLAY_PVE;
        island = objects.getIslandId(task.itemId());
        if (island && !island->mapIdsArray().empty()) mapId = island->mapIdsArray().back().mid;
    }
    const PVEBattleMap* map = mapId.empty() ? nullptr : objects.getBattleMapById(mapId);
    // Both are needed below, the island for its id and the map for the enemies and the price. The
    // message tells the cases apart: a missing island is named first, even if the map is missing
    // too.
    if (!island || !map) {
        log::error("quest task " + task.id() + ": battle map \"" + mapId + "\" of " + action +
                   (island ? " is not in the game data" : " lies on no island") +
                   "; no battle starts");
        return;
    }
    // The map's energy first: a player who cannot pay is told and stays.
    if (!objects.checkUserStatus(ResourceChange{{"energy", -map->energy}})) return;
    // One enemy is made for each entry, so a kind listed twice appears twice.
    for (const std::string& kind : map->petIds()) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        option.enemyBattles.push_back(pet);
    }
    option.mapid = mapId;
    option.player_allies_num = map->allie;
    option.player_pet_type = map->pet_type;
    option.player_pet_num = map->pet_qty;
    option.islandId = island->id;
    option.pveBattleIndex = std::atoi(mapId.c_str());
    if (host.enterBattleWorld) host.enterBattleWorld(option);
}

// The dialog queue disposes the dialog at each close; it is shown again
// later, so everything stays. `reset` lets it go.
void QuestDialogPopup::dispose() {
    Dialog::dispose();
}

void QuestDialogPopup::release() {
    *alive_ = false;
    // The timer is stopped before the arrow is disposed, so it does not fire for an arrow already
    // taken down here.
    arrowEnd_.dispose();
    if (populationArrow_) populationArrow_->dispose();
    if (npcImage_) npcImage_->dispose();
    Dialog::dispose();
}

}  // namespace dvk
