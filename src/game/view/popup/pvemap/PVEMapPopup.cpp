/*
 * Shows one region's picture with its islands, lets the player drag it and starts fights from it.
 * build centres the picture, makes an IslandUI for each usable id and labels the neighbour
 * buttons; activate and deactivate then switch the stage listener, the arrow and its timers as the
 * map comes and goes. An island's click arrives in startBattleImedetiley, which chooses between
 * the next map and a replay and passes the map id to the host. The arrow's visibility depends on
 * the popup queue, on arrowState_ and on whether its island is still current.
 */
#include "game/view/popup/pvemap/PVEMapPopup.h"

#include <algorithm>
#include <cstdlib>

#include "game/model/Island.h"
#include "game/model/PveWorldMap.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/enum/CCColors.h"
#include "game/view/popup/PopupEvent.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/pvemap/HomeIsland.h"
#include "game/view/popup/pvemap/IslandUI.h"
#include "game/view/popup/pvemap/PVEWorldMapPopup.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

const PlayerPVEStatus* progress() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    return p ? p->pveBattleStatus.get() : nullptr;
}

// Text without a leading number gives 0.
std::int64_t asNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string regionTitle(const PveWorldMap& region) {
    return AppConfig::text.getText(region.name);
}

// A null button, or one that is no container, fails the cast and is skipped, so callers may pass
// whatever the host returned.
void setButtonText(const DisplayObjectPtr& button, const std::string& label) {
    auto box = std::dynamic_pointer_cast<DisplayContainer>(button);
    if (!box) return;
    if (auto t = box->getChild<TextField>("ButtonText")) t->setText(label);
}

}  // namespace

std::shared_ptr<PVEMapPopup> PVEMapPopup::create(const PveWorldMap& region,
                                                 const PveMapHost& host) {
    auto map = std::make_shared<PVEMapPopup>(region, host);
    // Must run before the map is used: onMove and replaceIslandClip read picture_ without a check.
    map->build();
    return map;
}

PVEMapPopup::PVEMapPopup(const PveWorldMap& region, PveMapHost host)
    : region_(region), host_(std::move(host)), content_(std::make_shared<Sprite>()) {
    setName("PVEMapPopup:" + region.name);
}

PVEMapPopup::~PVEMapPopup() {
    dispose();
}

void PVEMapPopup::build() {
    picture_ = SymbolRegistry::global().createClip(region_.name);
    if (!picture_) {
        GameLog::printError("pve map: region ", region_.id, " has no picture ", region_.name);
        // An empty clip takes the picture's place, so the code below and the later drag code need
        // no null test.
        picture_ = std::make_shared<Clip>();
    }
    picture_->gotoAndStop(1);
    // A drag only moves this surface; a new island look redraws it once.
    picture_->setCacheAsBitmap(true);
    // Only the islands take the pointer (a press anywhere drags through
    // the stage), so a move's hit test passes over the scenery.
    for (const auto& child : picture_->children())
        if (child->name().rfind("island", 0) != 0) child->setMouseEnabled(false);
    content_->addChild(picture_);

    const double W = host_.stageWidth, H = host_.stageHeight;
    const double pw = picture_->width(), ph = picture_->height();
    // Centres the picture on both axes. On a stage 600 high, a picture of 1000 starts at -200 and
    // one of 400 at 100. Only the smaller picture's place is stored in initialY_ or initialX_,
    // because onMove holds it there.
    double y = -(ph - H) / 2;
    if (ph < H) initialY_ = y = (H - ph) / 2;
    double x = -(pw - W) / 2;
    if (pw < W) initialX_ = x = (W - pw) / 2;
    content_->setPosition(x, y);

    buildIslands();
    refreshButtons();

    // A picture smaller than the stage leaves edges uncovered. The black backing is added before
    // content_, so it lies beneath it.
    if (pw < W || ph < H) {
        auto backing = std::make_shared<Shape>();
        backing->setName("backing");
        backing->graphics().beginFill(CCColors::BLACK, 1);
        backing->graphics().drawRect(0, 0, W, H);
        backing->graphics().endFill();
        addChild(backing);
    }
    addChild(content_);
}

void PVEMapPopup::buildIslands() {
    if (region_.id == 1) {
        if (auto marker = picture_->getChild<Clip>("island0"))
            home_ = std::make_unique<HomeIsland>(marker);
        else
            GameLog::printError("pve map: region 1 (", region_.name, ") has no island0");
    }
    const GameObjectManager& db = GameObjectManager::getInstance();
    std::size_t k = 0, from = 0;
    const std::string& list = region_.island_ids;
    // An id without a following comma sets `from` to one past the size, which ends the loop. A
    // trailing comma leaves one empty id, which is logged and skipped.
    while (from <= list.size() && !list.empty()) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        std::string id = list.substr(from, comma - from);
        from = comma + 1;
        // Counts places in the list, not islands built: in "12,,14" the empty entry uses up
        // island2, and 14 belongs to island3.
        ++k;
        const Island* record = id.empty() ? nullptr : db.getIslandId(id);
        const std::string clipName = "island" + std::to_string(k);
        auto clip = picture_->getChild<Clip>(clipName);
        if (!record) {
            GameLog::printError("pve map: region ", region_.name, " lists island '", id,
                                "' without an Island record");
            continue;
        }
        if (!clip) {
            GameLog::printError("pve map: region ", region_.name, " has no clip ", clipName,
                                " for island ", id);
            continue;
        }
        // The IslandUI keeps a reference to the record, which must therefore outlive this map.
        auto ui = std::make_unique<IslandUI>(*record, clip, *this);
        // Registered here because the constructor may already have swapped the clip, and
        // replaceIslandClip names only islands that are in islandDic_, which this one is not yet.
        registerNamed("island:" + id, ui->mc());
        islandDic_[id] = std::move(ui);
    }
}

IslandUI* PVEMapPopup::islandUI(const std::string& islandId) const {
    auto it = islandDic_.find(islandId);
    return it == islandDic_.end() ? nullptr : it->second.get();
}

// The host's hook is optional; without it names are simply not recorded.
void PVEMapPopup::registerNamed(const std::string& name, const DisplayObjectPtr& object) const {
    if (host_.registerNamed) host_.registerNamed(name, object);
}

void PVEMapPopup::replaceIslandClip(const ClipPtr& old, const ClipPtr& look, const Island& island) {
    auto parent = old->parent();
    // Read before the old clip leaves, so the new look can take the same depth. It is -1 for a
    // clip without a parent, and the look then goes on top.
    int index = parent ? parent->getChildIndex(old.get()) : -1;
    if (parent == picture_.get()) {
        picture_->removeFromTimeline(old.get());
    } else if (parent) {
        parent->removeChild(old.get());
    }
    if (index >= 0 && index <= picture_->numChildren())
        picture_->addChildAt(look, index);
    else
        picture_->addChild(look);
    // Keeps names such as "island3" valid for lookups after the swap.
    look->setName(old->name());
    // The tutorial points at what is on screen.
    if (islandDic_.count(island.id)) registerNamed("island:" + island.id, look);
}

void PVEMapPopup::activate() {
    active_ = true;
    // Progress may have moved while the map was hidden. For the current island this also starts a
    // new arrow wait, since deactivate cleared the old one.
    for (auto& [id, ui] : islandDic_) ui->refresh();
    // Dropped first, so activating twice does not leave two press listeners.
    press_.dispose();
    if (host_.stage)
        press_ = host_.stage->listen(MouseEvent::MOUSE_DOWN, [this](Event& e) {
            onPress(static_cast<MouseEvent&>(e).stage);
        });
    // An arrow hidden by deactivate comes back at once if its island is still current. Otherwise
    // it waits for the new current island's timer to call showArrow.
    if (arrow_ && !arrowShown_ && currentIsland_ && currentIsland_->status() == IslandUI::CURRENT)
        setArrowVisible(true);
}

void PVEMapPopup::deactivate() {
    active_ = false;
    press_.dispose();
    // The drag's listeners sit on the stage, not on the map, so a press still held would go on
    // moving a hidden picture.
    endDrag();
    if (arrow_) setArrowVisible(false);
    // A timer that fired later would make or move the arrow on a map no longer shown.
    for (auto& [id, ui] : islandDic_) ui->cancelArrowTimers();
}

void PVEMapPopup::dispose() {
    deactivate();
    // Both handlers capture `this` and are registered with the shared popup manager, so they have
    // to end before the map does.
    popupOpen_.dispose();
    queueEmpty_.dispose();
    if (arrow_) arrow_->dispose();
}

void PVEMapPopup::refreshButtons() {
    const GameObjectManager& db = GameObjectManager::getInstance();
    // The highest id in the table marks the last region; 1 is the floor when the table is empty.
    std::int32_t maxId = 1;
    for (const auto& [key, region] : db.WorldMaps()) maxId = std::max(maxId, region->id);
    DisplayObjectPtr prev = host_.prevButton ? host_.prevButton() : nullptr;
    DisplayObjectPtr next = host_.nextButton ? host_.nextButton() : nullptr;
    const std::int32_t id = region_.id;
    if (id == 1) {
        if (next) next->setVisible(true);
        if (prev) prev->setVisible(false);
    } else {
        if (prev) prev->setVisible(true);
        if (id == maxId && next) next->setVisible(false);
    }
    // Each button carries the title of the region it leads to: region 2 of 3 takes those of
    // regions 1 and 3. A neighbour without a record leaves the text as it was.
    if (id != 1)
        if (const PveWorldMap* before = db.getPveWorldMapById(id - 1))
            setButtonText(prev, regionTitle(*before));
    if (id == 1 || id != maxId)
        if (const PveWorldMap* after = db.getPveWorldMapById(id + 1))
            setButtonText(next, regionTitle(*after));
}

void PVEMapPopup::onPrev() {
    // Paging is off during the new player's help, so the map stays on the region shown.
    if (services().help().inHelpingForNewUser()) return;
    if (region_.id <= 1) return;
    const PveWorldMap* before = GameObjectManager::getInstance().getPveWorldMapById(region_.id - 1);
    if (!before) return;
    PveMapPopupManager& manager = PveMapPopupManager::getInstance();
    // The target map sets the host's buttons for its own region before it is shown; when none is
    // returned, this step is skipped.
    if (auto map = manager.getSpecPopup(before->name)) map->refreshButtons();
    manager.showSpecPopup(before->name);
}

void PVEMapPopup::onNext() {
    if (services().help().inHelpingForNewUser()) return;
    const PveWorldMap* after = GameObjectManager::getInstance().getPveWorldMapById(region_.id + 1);
    // Past the last region no record is found, so the press does nothing.
    if (!after) return;
    PveMapPopupManager& manager = PveMapPopupManager::getInstance();
    if (auto map = manager.getSpecPopup(after->name)) map->refreshButtons();
    manager.showSpecPopup(after->name);
}

// Does not turn to another region: it evaluates the islands again after progress and updates the
// world map's icon if that map exists.
void PVEMapPopup::next() {
    for (auto& [id, ui] : islandDic_) ui->refresh();
    if (PVEWorldMapPopup::hasInstance()) PVEWorldMapPopup::instance()->refreshIcon();
}

bool PVEMapPopup::arrowShown() const {
    return arrow_ && arrowShown_;
}

// arrowShown_ mirrors the arrow's state, so show and hide are called only on a real change.
void PVEMapPopup::setArrowVisible(bool on) {
    if (!arrow_ || on == arrowShown_) return;
    arrowShown_ = on;
    on ? arrow_->show() : arrow_->hide();
}

void PVEMapPopup::showArrow(const ClipPtr& clip, IslandUI& island) {
    // Remembered even if nothing can be shown now, because activate and the queue handler ask this
    // island's status later.
    currentIsland_ = &island;
    if (!arrow_) {
        DisplayObjectPtr art = SymbolRegistry::global().create(ARROW_ART);
        if (!art) GameLog::printError("pve map: no arrow art ", ARROW_ART);
        arrow_ = ArrowTooltip::create(art);
        // A new arrow counts as shown already, so setArrowVisible(true) below does not call show
        // on it.
        arrowShown_ = true;
    }
    if (!parent() || !clip) return;
    if (arrowState_) setArrowVisible(true);
    arrow_->setPosition(clip->x() + arrow_->width() / 2, clip->y());
    // Above the cached picture, in the layer that moves with it.
    content_->addChild(arrow_);
    // Hooked once, when an arrow is first placed. An opening popup hides the arrow and raises
    // waitingForEmptyQueue_; the emptied queue lowers the flag.
    if (!popupOpen_.active()) {
        PopupManager& popups = PopupManager::instance();
        popupOpen_ = popups.listen(PopupEvent::OPEN, [this](Event&) { onPopupOpened(); });
        queueEmpty_ = popups.listen(PopupManagerEvent::QUEUE_EMPTY, [this](Event&) {
            if (!waitingForEmptyQueue_) return;
            waitingForEmptyQueue_ = false;
            // The player may have left the map or passed the island while popups were open, and
            // the arrow must not return then.
            if (active_ && currentIsland_ && currentIsland_->status() == IslandUI::CURRENT)
                setArrowVisible(true);
        });
    }
}

void PVEMapPopup::onPopupOpened() {
    setArrowVisible(false);
    waitingForEmptyQueue_ = true;
}

// Lasts beyond this call: while arrowState_ is false, showArrow still moves a hidden arrow but
// does not show it.
void PVEMapPopup::hideArrowState() {
    arrowState_ = false;
    setArrowVisible(false);
}

void PVEMapPopup::showArrowState() {
    arrowState_ = true;
    setArrowVisible(true);
}

void PVEMapPopup::startBattleImedetiley(const Island& island) {
    // Stored before anything else, since startFight takes the island from this member.
    island_ = &island;
    IUserHelpService& help = services().help();
    // During the new player's help the click only advances the help by a step; no fight is started
    // from here.
    if (help.inHelpingForNewUser()) {
        help.doNextStep();
        return;
    }
    const PlayerPVEStatus* status = progress();
    const std::int64_t now = status ? status->nowmapindex : 0;
    const auto& maps = island.mapIdsArray();
    // Progress beyond the island's last map means the island is done. With maps 11 to 15, a next
    // map of 18 replays 15, while 13 is fought as a first run. The list's front and back are taken
    // as its lowest and highest ids.
    bool replay = !maps.empty() && now > asNumber(maps.back().mid);
    // An island also counts as done when the progress text contains its whole map list. The empty
    // list is excluded because an empty text is found in any string.
    if (status && !island.mapids().empty() &&
        status->content.find(island.mapids()) != std::string::npos)
        replay = true;
    // The next map has no record to fight. With maps 11 to 15, a next map of 0 is below 11 and
    // starts 11 as a first run; otherwise the island is replayed.
    if (!replay && !GameObjectManager::getInstance().getBattleMapById(std::to_string(now))) {
        // No fight yet (a new player's 0): the island's first map. A
        // finished campaign: the island's last map again.
        if (!maps.empty() && now < asNumber(maps.front().mid)) {
            GameLog::print("pve map: next map ", now, " does not exist; island ", island.id,
                           " starts at its first map");
            if (host_.startPve) host_.startPve(maps.front().mid, false);
            return;
        }
        GameLog::print("pve map: next map ", now, " does not exist; island ", island.id,
                       " replays its last map");
        replay = true;
    }
    startFight(replay);
}

void PVEMapPopup::startFight(bool replay) {
    if (!island_ || !host_.startPve) return;
    if (replay) {
        const std::string last = island_->lastMapId();
        if (last.empty()) {
            GameLog::printError("pve map: island ", island_->id, " has no map to replay");
            return;
        }
        host_.startPve(last, true);
        return;
    }
    // A first run takes its map from the player's progress, not from the clicked island. The flag
    // given to the host tells the two kinds of fight apart.
    const PlayerPVEStatus* status = progress();
    host_.startPve(std::to_string(status ? status->nowmapindex : 0), false);
}

// Drag distances are measured in the parent's coordinates, so scaling above the map does not
// distort them. Without a parent the stage point is used as it is.
Point PVEMapPopup::toLayer(const Point& stagePoint) const {
    return parent() ? parent()->globalToLocal(stagePoint) : stagePoint;
}

void PVEMapPopup::onPress(const Point& stagePoint) {
    if (!active_ || !visible()) return;
    pressed_ = true;
    last_ = toLayer(stagePoint);
    // Clears what an earlier press may have left, so that one move is not handled twice.
    dragListeners_.dispose();
    if (!host_.stage) return;
    dragListeners_ += host_.stage->listen(
        MouseEvent::MOUSE_MOVE, [this](Event& e) { onMove(static_cast<MouseEvent&>(e).stage); });
    dragListeners_ += host_.stage->listen(MouseEvent::MOUSE_UP, [this](Event&) { endDrag(); });
    dragListeners_ +=
        host_.stage->listen(display_event::MOUSE_LEAVE, [this](Event&) { endDrag(); });
}

void PVEMapPopup::onMove(const Point& stagePoint) {
    if (!pressed_ || PopupManager::instance().isActive()) return;
    const Point p = toLayer(stagePoint);
    const double dx = p.x - last_.x, dy = p.y - last_.y;
    const double W = host_.stageWidth, H = host_.stageHeight;
    const double pw = picture_->width(), ph = picture_->height();
    // Each axis stays between its bounds; a picture smaller than the stage
    // on an axis stays at its centred place there.
    double x = pw < W ? initialX_ : std::clamp(content_->x() + dx, W - pw, 0.0);
    double y = ph < H ? initialY_ : std::clamp(content_->y() + dy, H - ph, 0.0);
    if (x != content_->x() || y != content_->y()) content_->setPosition(x, y);
    // Updated even when the picture is held at a bound, so it follows at once when the pointer
    // turns back.
    last_ = p;
}

// Also runs without a press, from deactivate. The press listener stays, so the next press can
// start a new drag.
void PVEMapPopup::endDrag() {
    pressed_ = false;
    dragListeners_.dispose();
}

}  // namespace dvk
