/*
 * Builds the HUD from one art clip when it first reaches the stage, then groups the clip's
 * children into rows and a column and arranges them for each display state. The start-up looks up
 * the children it needs before the art is added, so a missing one throws while no art is on
 * display. Grouping comes next, then fitting to the stage size, and only then does started_ open
 * the layout code. After that setState drives everything: it announces a change and lays out
 * again, ending in expand or collapse for the states that show the rows or fold them away.
 */
#include "game/view/gui/GUI.h"

#include <algorithm>

#include "game/control/gui/GuiController.h"
#include "game/control/gui/UIStateChangeEvent.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/IGuiScreens.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/components/ui/HBox.h"
#include "game/view/components/ui/VBox.h"
#include "proxy/GameSession.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace dvk {

GUI::GUI(HudHost host) : host_(std::move(host)) {
    listeners_ += listen(display_event::ADDED_TO_STAGE, [this](Event&) {
        // Being added to the stage again must not build a second HUD. After a failed start-up
        // started_ is still false, so the next time it is added it tries again.
        if (started_) return;
        try {
            startUp();
        } catch (const std::exception& e) {
            // The HUD stays empty; the game runs on without it.
            GameLog::printError("GUI: ", e.what());
        }
    });
    listeners_ += listen(MouseEvent::ROLL_OVER, [this](Event&) {
        overUI_ = true;
        if (onOverUI) onOverUI(true);
    });
    listeners_ += listen(MouseEvent::ROLL_OUT, [this](Event&) {
        overUI_ = false;
        if (onOverUI) onOverUI(false);
    });
}

GUI::~GUI() {
    // The handlers capture this, and some are registered on the stage, the object manager and the
    // map events, so they must go before the members they use.
    listeners_.dispose();
    frameListener_.dispose();
}

DisplayObjectPtr GUI::find(const DisplayContainer& in, const std::string& name) const {
    DisplayObjectPtr child = in.getChildByName(name);
    if (!child) throw GuiChildNotFound(name);
    return child;
}

void GUI::startUp() {
    setUpZoom();

    // The art and its handles in the bottom-right corner.
    main_ = std::dynamic_pointer_cast<Clip>(ViewFactory::create(MAIN_UI));
    if (!main_) throw GuiChildNotFound(MAIN_UI);
    const DisplayContainer& art = *main_;
    left_ = find(art, "MainUITopLeft");
    showUI_ = find(art, "showUI");
    hideUI_ = find(art, "hideUI");
    pvetime_ = find(art, "pvetime");
    coinBar_ = find(art, "CoinBar");
    essenceBar_ = find(art, "EssenceBar");
    moneyBar_ = find(art, "MoneyBar");
    energyBar_ = find(art, "EnergyBar");
    link_ = find(art, "link");
    build_ = find(art, "BuildButton");
    bag_ = find(art, "BagButton");
    equipment_ = find(art, "EquipmentButton");
    strengthen_ = find(art, "StrengthenButton");
    zf_ = find(art, "ZfButton");
    pve_ = find(art, "PveButton");
    pvp_ = find(art, "PvpButton");
    returnHome_ = find(art, "ReturnHomeButton");
    pointsBox_ = find(art, "pointsBox");
    questIcon_ = find(art, "questIcon");
    trainIcon_ = find(art, "trainIcon");
    mid_ = find(art, "midMainUI");
    playerName_ = find(art, "PlayerName");
    playerNameBack_ = find(art, "PlayerNameBack");
    auto container = [this](const DisplayObjectPtr& o, const std::string& name) {
        auto c = std::dynamic_pointer_cast<DisplayContainer>(o);
        // A child of the wrong type is reported just like a missing one.
        if (!c) throw GuiChildNotFound(name);
        return c;
    };
    auto expBox = container(find(*container(left_, "MainUITopLeft"), "box"), "box");
    auto energyBox = container(find(*container(energyBar_, "EnergyBar"), "box"), "box");
    auto expFill = std::dynamic_pointer_cast<Clip>(find(*expBox, "exp"));
    auto energyFill = std::dynamic_pointer_cast<Clip>(find(*energyBox, "energy"));
    if (!expFill) throw GuiChildNotFound("exp");
    if (!energyFill) throw GuiChildNotFound("energy");
    auto leftBox = container(left_, "MainUITopLeft");
    auto t1 = find(*leftBox, "t1");
    auto t2 = find(*leftBox, "t2");
    pveTimeText_ = container(pvetime_, "pvetime")->getChild<TextField>("time");
    if (!pveTimeText_) throw GuiChildNotFound("time");
    bagBadge_ = find(*container(bag_, "BagButton"), "num");
    // The results of these lookups and of those for the bars below are dropped: they run only for
    // their throw, so that art without a label stops the start-up here and not at a later use.
    for (const auto& b : {build_, bag_, equipment_, strengthen_, zf_, pve_, pvp_, returnHome_,
                          questIcon_, trainIcon_})
        find(*container(b, "text"), "text");
    for (const auto& bar : {coinBar_, essenceBar_, moneyBar_, energyBar_})
        find(*container(bar, "num"), "num");
    prev_ = find(*container(mid_, "midMainUI"), "b1");
    next_ = find(*container(mid_, "midMainUI"), "b2");

    // Every child is there: from here on the start-up cannot fail.
    addChildAt(main_, 0);
    expFill_.setClip(expFill);
    energyFill_.setClip(energyFill);
    t1->setMouseEnabled(false);
    t2->setMouseEnabled(false);
    link_->setVisible(false);
    addVipBadge();

    registerControls();
    // relayout brings these back: returnHome_ in SELECT_MAP, pvp_ in DEFAULT from level 6.
    returnHome_->setVisible(false);
    pvp_->setVisible(false);

    // The wheel on the whole stage, the player, the home map.
    if (Stage* s = stage())
        listeners_ += s->listen(MouseEvent::MOUSE_WHEEL, [this](Event& e) {
            onMouseWheel(static_cast<MouseEvent&>(e).delta);
        });
    listeners_ += GameObjectManager::getInstance().listen(ActivePlayerUpdateEvent::UPDATE,
                                                          [this](Event&) { onPlayerUpdate(); });
    if (host_.mapEvents)
        listeners_ += host_.mapEvents->listen(
            "ReadyEvent.READY", [this](Event&) { onMapReady(); }, 0);

    buildGroups();
    fitToScreen();
    // Set last because relayout, expand and collapse use the rows made just above without null
    // checks; until now they return early.
    started_ = true;
}

void GUI::addVipBadge() {
    GameSession* session = GameSession::activeSession();
    if (!session || session->vip_obj["is_valid"].toInt32() != 1) return;
    vipBadge_ = IconFactory::getVIPIconNum(session->sns_id, 0, session->vip_obj["level"].toInt32());
    if (!vipBadge_) return;
    // On the level panel, centred in the band from y 35 to y 75.
    vipBadge_->setPosition(255, 35 + (40 - vipBadge_->height()) / 2);
    // The unchecked cast holds because startUp has already put left_ through the checked one.
    std::static_pointer_cast<DisplayContainer>(left_)->addChild(vipBadge_);
}

// The order counts: placeMidPanel reads the height of bottomRow_, so that row must be filled
// before mid_ is placed.
void GUI::buildGroups() {
    const double W = host_.stageWidth, H = host_.stageHeight;
    for (const auto& h : {showUI_, hideUI_}) {
        addChild(h);
        h->setPosition(W - h->width(), H - h->height());
    }
    // Matches the initial expanded_ = true: the rows are out, so only the handle that hides them
    // shows.
    showUI_->setVisible(false);
    hideUI_->setVisible(true);

    bottomRow_ = std::make_shared<HBox>(-2);
    for (const auto& b : {bag_, strengthen_, equipment_, zf_, build_}) bottomRow_->addChild(b);
    addChild(bottomRow_);
    placeBottomRow();

    rightColumn_ = std::make_shared<VBox>(-2);
    rightColumn_->addChild(pvp_);
    rightColumn_->addChild(pve_);
    addChild(rightColumn_);
    placeRightColumn();

    topRow_ = std::make_shared<HBox>(-1);
    for (const auto& b : {left_, energyBar_, essenceBar_, coinBar_, moneyBar_})
        topRow_->addChild(b);
    addChild(topRow_);

    addChild(mid_);
    placeMidPanel(true);
    prev_->setVisible(false);
    next_->setVisible(false);
}

void GUI::placeBottomRow() {
    const double W = host_.stageWidth, H = host_.stageHeight;
    // Leaves room for the hide handle on the right and lets the row hang 5 below the stage edge.
    // On a 1000 x 600 stage, a 300 x 80 row beside a handle 40 wide goes to (660, 525).
    bottomRow_->setPosition(W - hideUI_->width() - bottomRow_->width(),
                            H - bottomRow_->height() + 5);
}

void GUI::placeRightColumn() {
    const double W = host_.stageWidth, H = host_.stageHeight;
    // The column stands on top of the hide handle, flush with the right edge.
    rightColumn_->setPosition(W - rightColumn_->width(),
                              H - rightColumn_->height() - hideUI_->height());
}

void GUI::placeMidPanel(bool expanded) {
    const double W = host_.stageWidth, H = host_.stageHeight;
    // With the row out the panel clears it by 10, otherwise it sits 10 above the stage edge. For a
    // row 80 high the distance is 90 or 10.
    const double below = expanded ? bottomRow_->height() + 10 : 10;
    mid_->setPosition((W - mid_->width()) / 2, H - mid_->height() - below);
}

void GUI::fitToScreen() {
    const double W = host_.stageWidth, H = host_.stageHeight;
    double k = 1;
    if (topRow_->width() > W) {
        // A row 1250 wide on a stage of 1000 gives k = 0.8.
        k = W / topRow_->width();
        topRow_->setScale(k);
    }
    // pvetime_ is not a child of topRow_, so an x worked out in the row's own coordinates has to
    // be multiplied by the row's scale. With the energy bar at 300, 200 wide, and pvetime_ 120
    // wide, x is 375 unscaled and 300 at k = 0.8.
    pvetime_->setX((energyBar_->x() + energyBar_->width() - pvetime_->width() - 5) * k);
    link_->setPosition(10, H - link_->height() - 10);
    // placeBottomRow yields a negative x just when row and handle together are wider than the
    // stage. A row of 900 and a handle of 100 on a stage of 800 give f = 0.8.
    if (bottomRow_->x() < 0) {
        const double f = W / (bottomRow_->width() + hideUI_->width());
        for (const DisplayObjectPtr& o : {DisplayObjectPtr(bottomRow_), showUI_, hideUI_})
            o->setScale(f);
    }
    // The heights that must share the stage from top to bottom; a sum of 750 on a stage 600 high
    // shrinks the parts by 0.8.
    const double sum =
        rightColumn_->height() + link_->height() + topRow_->height() + hideUI_->height();
    if (H < sum) {
        const double f = H / sum;
        for (const DisplayObjectPtr& o :
             {DisplayObjectPtr(topRow_), link_, DisplayObjectPtr(rightColumn_), showUI_, hideUI_})
            o->setScale(f);
    }
    playerName_->setVisible(false);
    playerNameBack_->setVisible(false);

    activityRow_ = std::make_shared<HBox>(10);
    activityRow_->addChild(pointsBox_);
    addChild(activityRow_);
    placeActivityRow(10);
    // Overrides the x just computed, so only the y of that call counts here.
    activityRow_->setX(0);

    // Read after the scaling steps, since a shrunken row ends higher up.
    const double topBottom = topRow_->y() + topRow_->height();
    addChild(questIcon_);
    addChild(trainIcon_);
    questIcon_->setPosition(10, topBottom);
    trainIcon_->setPosition(10, topBottom + 80);
}

void GUI::placeActivityRow(double belowTopBar) {
    // The row is first made in fitToScreen; earlier calls have nothing to place.
    if (!activityRow_) return;
    // Each child takes 84 from the right edge, so the row grows to the left: three children on a
    // stage of 1000 start at 1010 - 252 = 758.
    activityRow_->setPosition(host_.stageWidth + 10 - 84.0 * activityRow_->numChildren(),
                              topRow_->y() + topRow_->height() + belowTopBar);
}

// --- State ---------------------------------------------------------------

void GUI::setState(const std::string& s) {
    // Listeners already see the new state() and oldState(), but the elements still stand as
    // before, because the layout follows the event. If a listener sets another state, the outer
    // relayout works with that latest one.
    if (s != state_) {
        oldState_ = state_;
        state_ = s;
        UIStateChangeEvent e(s);
        dispatchEvent(e);
    }
    relayout();
}

void GUI::enableButton(const DisplayObjectPtr& b, bool on) {
    GameSkinButtonManager::getInstance().enabledButton(b, on);
}

void GUI::showQueuedAfterBattle() {
    IGuiScreens& screens = GuiController::getInstance().screens();
    if (auto pet = screens.takeUnlockedPet()) screens.showUnlockPet(*pet);
    if (auto level = screens.takeLevelToCelebrate()) services().quests().showLevelUpEffect(*level);
}

void GUI::relayout() {
    // Placed before the started_ check, so queued pets and level-ups appear even if the HUD could
    // not be built. It runs on each layout outside BATTLE, not just on the first one after a
    // fight.
    if (state_ != BATTLE) showQueuedAfterBattle();
    if (!started_) return;
    // No active player counts as level 0, which keeps pvp_ hidden.
    const int level = [] {
        Player* p = GameObjectManager::getInstance().activePlayer();
        return p ? p->level() : 0;
    }();
    // Only a direct child counts as being in the row, hence the comparison of the parent.
    auto inRow = [](const DisplayContainer& box, const DisplayObjectPtr& o) {
        return box.contains(o.get()) && o->parent() == &box;
    };

    // A state without a branch here, such as SELECT_PET_FOR_BATTLE, leaves the elements as the
    // previous state set them.
    if (state_ == DEFAULT) {
        topRow_->setVisible(true);
        for (const auto& b : {build_, bag_}) {
            b->setVisible(true);
            enableButton(b, true);
        }
        for (const auto& b : {strengthen_, equipment_, zf_}) enableButton(b, true);
        // SELECT_MAP takes build_ out and leaves four buttons. Appending restores the order of
        // buildGroups, where build_ is last.
        if (bottomRow_->numChildren() == 4 && !inRow(*bottomRow_, build_))
            bottomRow_->addChild(build_);
        enableButton(pvp_, true);
        pvp_->setVisible(level >= 6);
        pve_->setVisible(true);
        rightColumn_->removeChild(returnHome_.get());
        // Index 0 puts pvp_ back above pve_, whether or not pve_ is still in the column.
        if (!inRow(*rightColumn_, pvp_)) rightColumn_->addChildAt(pvp_, 0);
        if (!inRow(*rightColumn_, pve_)) rightColumn_->addChild(pve_);
        returnHome_->setVisible(false);
        prev_->setVisible(false);
        next_->setVisible(false);
        activityRow_->setVisible(true);
        questIcon_->setVisible(true);
        trainIcon_->setVisible(true);
        // Placed again because the changes in children above alter the sizes the positions are
        // worked out from.
        placeBottomRow();
        placeRightColumn();
        showpvetime();
        expand();
        if (host_.showIsoStage) host_.showIsoStage();
    } else if (state_ == SELECT_MAP) {
        topRow_->setVisible(true);
        for (const auto& b : {build_, bag_, strengthen_, equipment_, zf_}) enableButton(b, true);
        // Five children means build_ is still in the row; on a repeated SELECT_MAP there are four
        // and nothing is removed.
        if (bottomRow_->numChildren() == 5) bottomRow_->removeChild(build_.get());
        enableButton(pvp_, true);
        rightColumn_->removeChild(pvp_.get());
        rightColumn_->removeChild(pve_.get());
        if (!inRow(*rightColumn_, returnHome_)) rightColumn_->addChild(returnHome_);
        returnHome_->setVisible(true);
        prev_->setVisible(true);
        next_->setVisible(true);
        activityRow_->setVisible(false);
        questIcon_->setVisible(true);
        trainIcon_->setVisible(true);
        placeBottomRow();
        placeRightColumn();
        expand();
        if (host_.hideIsoStage) host_.hideIsoStage();
        GuiController::getInstance().screens().refreshPveRegionButtons();
    } else if (state_ == NEIGHBOR) {
        topRow_->setVisible(true);
        // Disabled as well as folded away: expand() can bring the row back in this state, and it
        // does not touch whether buttons are enabled.
        for (const auto& b : {build_, bag_}) {
            b->setVisible(true);
            enableButton(b, false);
        }
        for (const auto& b : {strengthen_, equipment_, zf_, pvp_}) enableButton(b, false);
        returnHome_->setVisible(false);
        prev_->setVisible(false);
        next_->setVisible(false);
        activityRow_->setVisible(false);
        questIcon_->setVisible(false);
        trainIcon_->setVisible(false);
        pvetime_->setVisible(true);
        collapse();
    } else if (state_ == BATTLE) {
        topRow_->setVisible(false);
        // These are hidden one by one besides their rows, so showing a row again is not enough; a
        // later state has to show its buttons too, as DEFAULT does.
        for (const auto& b : {build_, bag_, pvp_, pve_, returnHome_, prev_, next_, questIcon_,
                              trainIcon_, pvetime_, showUI_, hideUI_})
            b->setVisible(false);
        activityRow_->setVisible(false);
        bottomRow_->setVisible(false);
        rightColumn_->setVisible(false);
    }
}

void GUI::expand() {
    if (!started_) return;
    expanded_ = true;
    bottomRow_->setVisible(true);
    rightColumn_->setVisible(true);
    // The two icons follow the rows only in DEFAULT; in other states relayout alone decides, so
    // SELECT_MAP keeps them when the rows fold away.
    if (state_ == DEFAULT) {
        questIcon_->setVisible(true);
        trainIcon_->setVisible(true);
    }
    showUI_->setVisible(false);
    hideUI_->setVisible(true);
    placeMidPanel(true);
}

void GUI::collapse() {
    if (!started_) return;
    expanded_ = false;
    bottomRow_->setVisible(false);
    rightColumn_->setVisible(false);
    if (state_ == DEFAULT) {
        questIcon_->setVisible(false);
        trainIcon_->setVisible(false);
    }
    showUI_->setVisible(true);
    hideUI_->setVisible(false);
    // With the bottom row hidden the panel drops into the space it leaves.
    placeMidPanel(false);
}

// --- Registry --------------------------------------------------------------

void GUI::pushChildMapWithName(const std::string& name, DisplayObjectPtr object) {
    // A name used again replaces the earlier element. The map shares ownership, so an element
    // stays alive here even after it leaves the display.
    registry_[name] = std::move(object);
}

DisplayObjectPtr GUI::getChildWithName(const std::string& name) const {
    auto it = registry_.find(name);
    // Null means an unknown name, but also a name registered with a null object.
    return it == registry_.end() ? nullptr : it->second;
}

}  // namespace dvk
