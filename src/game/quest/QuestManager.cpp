/*
 * Keeps the player's progress on the quests of the loaded file and works out which of them are
 * offered. init() loads the file, the server's records are laid over it, and start() opens the
 * listing; until then records are taken in but no quest is listed. Later reports and replies
 * change the task or finished state first, and then the offered list or the help icon is brought
 * in line. file_ owns the quests, while byId_ and showing_ hold plain pointers into it.
 */
#include "game/quest/QuestManager.h"

#include <algorithm>
#include <sstream>

#include "game/business/QuestCommands.h"
#include "game/model/RecordKey.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/quest/QuestManagerEvent.h"
#include "game/quest/QuestRecords.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadXML.h"
#include "proxy/GameSession.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// Counts that are running totals: the report sets the progress.
bool isAbsolute(std::string_view action) {
    using namespace TaskActions;
    for (const char* a : {ADD_BUILDING, UPGRADE_BUILDING, YONGYOUSHIBINGSHULIANG,
                          YONGYOUSHIBINGSHULIANGLEIXING, OWN_ITEM_NUM, USERSOMESOLDIERTOBATTLE})
        if (action == a) return true;
    // Any other action is an increment: its count is added to the progress already held.
    return false;
}

bool noQuest(const std::string& id) {
    return id.empty() || id == "0";
}

// Without an active player the level counts as 1, so quests that require level 1 or less can still
// be offered.
std::int32_t playerLevel() {
    Player* player = GameObjectManager::getInstance().activePlayer();
    return player ? player->level() : 1;
}

}  // namespace

QuestManager::QuestManager() : file_(std::make_unique<QuestFile>()) {}

QuestManager::~QuestManager() {
    *alive_ = false;
    // The load handlers capture this, so they are removed before the item itself is disposed.
    fileListeners_.dispose();
    if (fileItem_) fileItem_->dispose();
}

void QuestManager::init() {
    GameSession* session = GameSession::activeSession();
    std::string url = session ? session->questUrl : std::string();
    // The server is asked even without a file, so that INIT_FINISHED can still follow its answer.
    if (url.empty()) {
        log::error("quests: the session names no quest file; the game goes on without quests");
        requestUserQuest();
        return;
    }
    // A load still under way is dropped first, so that its handlers do not run beside the new
    // ones.
    fileListeners_.dispose();
    if (fileItem_) fileItem_->dispose();
    auto item = std::make_shared<TavroLoadXML>(url);
    fileItem_ = item;
    fileListeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, url](Event&) {
        // Moving the item out empties fileItem_, so a later init() does not dispose it again; the
        // local pointer keeps it alive until its XML is written out as text.
        LoadItemPtr done = std::move(fileItem_);
        std::string text;
        if (done && done->data().xml) {
            std::ostringstream out;
            done->data().xml->save(out);
            text = out.str();
        }
        fileListeners_.dispose();
        if (done) done->dispose();
        initWithText(text, url);
    });
    fileListeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, url](Event& e) {
        auto* error = e.as<TavroLoadErrorEvent>();
        log::error("quests: the quest file " + url + " did not load (" +
                   (error ? error->error : std::string("no reason given")) +
                   "); the game goes on without quests");
        LoadItemPtr failed = std::move(fileItem_);
        fileListeners_.dispose();
        if (failed) failed->dispose();
        requestUserQuest();
    });
    // The load starts last, so that both listeners are in place however soon it ends.
    TavroLoadService::getInstance().load(item);
}

void QuestManager::initWithText(std::string_view questXml, std::string_view source) {
    readQuests(questXml, source);
    requestUserQuest();
}

void QuestManager::readQuests(std::string_view questXml, std::string_view source) {
    file_ = readQuestFile(questXml, source);
    // The old pointers led into the file just replaced. With listed_ reset, the next listing
    // counts as the first again and marks no quest autoOpen.
    byId_.clear();
    showing_.clear();
    listed_ = false;
    for (Quest& quest : file_->quests) byId_[quest.id()] = &quest;
}

void QuestManager::requestUserQuest() {
    // The answer may come after the manager is gone. alive_ holds the only strong reference and
    // goes with the manager, so an expired weak pointer means this must not be touched.
    std::weak_ptr<bool> alive = alive_;
    std::make_shared<GetUserQuestCommand>([this, alive](const Value& records) {
        if (alive.expired()) return;
        applyRecords(records);
        if (started_) refreshShowing();
        events().dispatch(INIT_FINISHED);
    })->execute();
}

void QuestManager::applyRecords(const Value& records) {
    if (!records.isArray()) return;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Value& record = records[i];
        const std::string id = record[QuestRecords::QUEST_ID].toString();
        Quest* quest = getQuestById(id);
        if (!quest) {
            log::error("quests: the server names quest \"" + id +
                       "\", which the quest file lacks; it is skipped");
            continue;
        }
        // Records only add to finished_: a later record with 0 does not take a quest out again.
        if (record[QuestRecords::FINISHED].toInt32() != 0) finished_.insert(id);
        const Value& tasks = record[QuestRecords::TASKS];
        // The progress is taken over as sent, without the clamp of updateQuestsTasks(). A task
        // list that is no array is passed over, and so is a task id the quest lacks.
        for (std::size_t t = 0; tasks.isArray() && t < tasks.size(); ++t)
            if (ITask* task = quest->getTaskById(tasks[t][QuestRecords::TASK_ID].toString()))
                task->setIs_complete(tasks[t][QuestRecords::PROGRESS].toInt32());
    }
}

// Task progress plays no part here. A quest that needs quest "5" and level 3 is offered at level 3
// once "5" is in finished_, but not at level 2, and no longer once it is finished itself.
bool QuestManager::offered(const Quest& quest, std::int32_t level) const {
    if (finished_.count(quest.id())) return false;
    if (!noQuest(quest.needQuestId()) && !finished_.count(quest.needQuestId())) return false;
    return quest.requireLevel() <= level;
}

void QuestManager::refreshShowing() {
    const std::int32_t level = playerLevel();
    std::vector<Quest*> now;
    for (Quest& quest : file_->quests)
        if (offered(quest, level)) now.push_back(&quest);
    // The order matters beyond display: initHelpIcon() and checkAuto() both take the first match
    // in showing_.
    std::sort(now.begin(), now.end(),
              [](const Quest* a, const Quest* b) { return NumericFirstLess()(a->id(), b->id()); });
    std::vector<Quest*> added;
    for (Quest* q : now)
        if (std::find(showing_.begin(), showing_.end(), q) == showing_.end()) added.push_back(q);
    // The new list and listed_ are set before any event goes out, so that a listener asking for
    // the offered quests sees the current ones.
    showing_ = std::move(now);
    const bool later = listed_;
    listed_ = true;
    for (Quest* q : added) {
        // Quests of the first listing were already open to the player, so only those that turn up
        // later are marked for checkAuto().
        if (later) q->autoOpen = true;
        events().dispatchEvent(QuestManagerEvent(QuestManagerEvent::NEW_QUEST_AVAILABLE, q));
    }
    initHelpIcon();
}

void QuestManager::checkFinishedQuest() {
    if (started_)
        refreshShowing();
    else
        initHelpIcon();
}

void QuestManager::initHelpIcon() {
    if (!helpIcon_) return;
    const Quest* ready = nullptr;
    for (const Quest* q : showing_)
        if (q->npcId() == "npc2" && q->isCompleted()) {
            ready = q;
            break;
        }
    // An empty optional equals no pointer, not even nullptr, so the first call after setHelpIcon()
    // tells the hook in either case.
    if (helpIconQuest_ == ready) return;
    helpIconQuest_ = ready;
    helpIcon_(ready);
}

void QuestManager::checkAuto() {
    if (!started_ || services().help().inHelpingForNewUser()) return;
    for (Quest* q : showing_) {
        if (!q->autoOpen) continue;
        // The mark is used up even when the quest has no NPC to open. At most one screen opens per
        // call; quests further down keep their mark for the next call.
        q->autoOpen = false;
        if (noQuest(q->npcId())) continue;
        showQuestDialog(q->npcId());
        return;
    }
}

void QuestManager::start() {
    started_ = true;
    refreshShowing();
}

// Completed tasks are skipped, so progress reported here cannot undo them. The unnamed flag has no
// effect. The returned records list just the tasks whose progress changed.
Value QuestManager::updateQuestsTasks(const std::string& action, const std::string& itemId, bool,
                                      std::int32_t count, bool report) {
    Value records = Value::array();
    const bool absolute = isAbsolute(action);
    // The loop runs over a copy, so it stays valid even if showing_ is replaced meanwhile.
    const std::vector<Quest*> showing = showing_;
    for (Quest* quest : showing) {
        for (const auto& task : quest->tasks()) {
            if (task->action() != action || task->isCompleted()) continue;
            // A task without an item id accepts the action for any item.
            if (!task->itemId().empty() && task->itemId() != itemId) continue;
            // With progress 3 of 5 and a count of 4, an increment gives 7, clamped to 5, while a
            // running total gives 4. A total may also lower an open task's progress.
            std::int32_t next = absolute ? count : task->is_complete() + count;
            next = std::clamp(next, 0, std::max(task->complete(), 0));
            if (next == task->is_complete()) continue;
            task->setIs_complete(next);
            records.push(Value::object({{QuestRecords::QUEST_ID, quest->id()},
                                        {QuestRecords::TASK_ID, task->id()},
                                        {"action", action},
                                        {"itemId", itemId},
                                        {QuestRecords::PROGRESS, next}}));
        }
    }
    if (records.size() > 0) initHelpIcon();
    // Sending waits until all tasks are updated, one command for each changed task. Without
    // report, the caller has the returned records to pass on.
    if (report) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Value& r = records[i];
            std::make_shared<QuestUpdataCommand>(r[QuestRecords::QUEST_ID],
                                                 r[QuestRecords::TASK_ID].toInt32(),
                                                 r[QuestRecords::PROGRESS].toInt32(), itemId)
                ->execute();
        }
    }
    return records;
}

void QuestManager::checkBattleQuest(std::int32_t mapId) {
    // Map ids of 0 or less count for nothing. Any other adds one battle to the open tasks for that
    // map, or for no particular map.
    if (mapId <= 0) return;
    updateQuestsTasks(TaskActions::COMPLETE_MAP_BATTLE, std::to_string(mapId), false, 1, true);
}

void QuestManager::loadUserQuest() {
    if (started_) refreshShowing();
}

void QuestManager::addLevelNeedQuest() {
    // The player's level is read anew by refreshShowing(), so this lists the quests a new level
    // opens.
    if (started_) refreshShowing();
}

void QuestManager::dealQuests(const Value& records) {
    applyRecords(records);
    if (started_) refreshShowing();
}

void QuestManager::updateMetadataQuest(const Value& progress) {
    if (!progress.isArray()) return;
    for (std::size_t i = 0; i < progress.size(); ++i) {
        const Value& r = progress[i];
        Quest* quest = getQuestById(r[QuestRecords::QUEST_ID].toString());
        ITask* task = quest ? quest->getTaskById(r[QuestRecords::TASK_ID].toString()) : nullptr;
        if (task) task->setIs_complete(r[QuestRecords::PROGRESS].toInt32());
    }
    // Progress does not decide what is offered, so the icon is enough and the list stays as it is.
    initHelpIcon();
}

void QuestManager::onQuestUpdated(const Value& reply) {
    const std::string id = reply[QuestRecords::QUEST_ID].toString();
    Quest* quest = getQuestById(id);
    if (!quest) {
        log::error("quests: quest/Complete answers for quest \"" + id +
                   "\", which the quest file lacks");
        return;
    }
    // Read before the insert, so that a repeated reply for the same quest brings neither a second
    // event nor a second banner.
    const bool already = finished_.count(id) > 0;
    finished_.insert(id);
    applyRecords(reply["quest"]);
    if (!already) {
        events().dispatchEvent(QuestManagerEvent(QuestManagerEvent::QUEST_COMPLETED, quest));
        if (banner_) banner_(*quest);
    }
    // Comes last, so quests that needed this one are announced after its completion.
    if (started_) refreshShowing();
}

// True means only that the command was sent. The quest enters finished_ when the reply reaches
// onQuestUpdated(), not here.
bool QuestManager::dealFinisheQuest(const std::string& questId, std::function<void()> onSuccess,
                                    std::function<void()> onFailure) {
    Quest* quest = getQuestById(questId);
    if (!quest || !quest->isCompleted() || finished_.count(questId)) return false;
    auto command = std::make_shared<QuestFinishedCommand>(Value(questId), std::move(onSuccess));
    if (onFailure) command->setAfterFailure(std::move(onFailure));
    command->execute();
    return true;
}

void QuestManager::showHelp(const Quest& quest) {
    for (const auto& task : quest.tasks()) {
        if (task->isCompleted()) continue;
        // The help id is turned into a step number: id 3 starts step 301.
        if (task->task_help_id() > 0)
            services().help().showStepHelp(task->task_help_id() * 100 + 1);
        // Only the first open task counts; if it has no help, later tasks are not tried.
        return;
    }
}

bool QuestManager::inShowingQuest(const std::string& questId) const {
    return std::any_of(showing_.begin(), showing_.end(),
                       [&](const Quest* q) { return q->id() == questId; });
}

std::vector<std::string> QuestManager::showingQuestIds() const {
    std::vector<std::string> ids;
    for (const Quest* q : showing_) ids.push_back(q->id());
    return ids;
}

// Tells whether the tasks are done, not whether the quest was handed in; isFinished() answers
// that.
bool QuestManager::isQuestComplete(const std::string& questId) const {
    const Quest* quest = getQuestById(questId);
    return quest && quest->isCompleted();
}

// The pointer holds until readQuests() replaces the file.
Quest* QuestManager::getQuestById(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void QuestManager::showQuestDialog(const std::string& npcName) {
    if (questScreen_) questScreen_(npcName);
    else log::error("quests: no quest screen to show the quests of " + npcName);
}

void QuestManager::showLevelUpEffect(std::int32_t level) {
    if (levelUpEffect_) levelUpEffect_(level);
}

// Both ends are left out: going from 3 to 6 grants levels 4 and 5, and a rise by one level grants
// nothing.
void QuestManager::grantSkippedLevels(std::int32_t from, std::int32_t level) {
    if (!levelReward_) return;
    for (std::int32_t l = from + 1; l < level; ++l) levelReward_(l);
}

}  // namespace dvk
