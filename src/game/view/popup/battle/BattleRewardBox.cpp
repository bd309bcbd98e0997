/*
 * Runs the end of a battle: an optional falling chest, the result page, the payment, and the way
 * back to the map. A reward with a drop begins with the chest, whose opening leads to showResult
 * after a delay; otherwise the page is filled during construction. Showing the page, closing and
 * fighting again each call payOnce, so the reward is paid once whichever comes first. The flags
 * for landed, opened, shown, paid and leaving keep repeated clicks and timers from running a step
 * twice.
 */
#include "game/view/popup/battle/BattleRewardBox.h"

#include <cmath>

#include "game/control/gui/GuiController.h"
#include "game/model/Island.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/BattleLoseMessage.h"
#include "game/view/popup/battle/BattleResultLinks.h"
#include "game/view/popup/battle/BattleRewardPayment.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

constexpr const char* kHome = "HOME";
constexpr const char* kDefault = "DEFAULT";
constexpr const char* kNeighbor = "NEIGHBOR";
constexpr const char* kTexts[] = {"title", "t1", "t2", "t3", "t4", "t5", "t6"};

std::string txt(const char* key) {
    return AppConfig::text.getText(key);
}

bool inTutorial() {
    return services().help().inHelpingForNewUser();
}

// Passed: the next map to win lies beyond the island's last map, or the
// server's `content` names the island's map list.
bool islandPassed(const Island& island, const PlayerPVEStatus* pve) {
    if (!pve || island.mapIdsArray().empty()) return false;
    const std::string& last = island.mapIdsArray().back().mid;
    const double lastNumber = Value(last).toNumber();
    // If the last map is "12", a next map of 13 means passed and 12 does not. A map id that is not
    // a number skips this test and leaves the decision to the content text.
    if (std::isfinite(lastNumber) && pve->nowmapindex > lastNumber) return true;
    return !island.mapids().empty() && pve->content.find(island.mapids()) != std::string::npos;
}

}  // namespace

// Reads the result, rewards, battle type and island once; later steps use these members and do not
// ask the battle service for them again. Without a reply or options the members keep their
// defaults.
BattleRewardBox::BattleRewardBox() : GeneralPopup(0, 0, ART, false, true) {
    IBattleWorldService& battle = services().battle();
    result_ = battle.resultInfo();
    if (const BattleReply* reply = battle.battleBackObject()) {
        reward_ = reply->battleReward;
        regular_ = reply->regularReward;
    }
    if (const BattleWorldOption* option = battle.battleWorldMapOptions()) {
        type_ = option->battletype;
        islandId_ = option->islandId;
    }
}

void BattleRewardBox::finishConstruction() {
    GeneralPopup::finishConstruction();
    // The lookups serve only as a check. A missing field thus fails while the box is being
    // created, where queueBattleRewardBox catches it, and not later from the chest's timer.
    for (const char* name : kTexts) artChild<TextField>(name);
    b1_ = artChild<Clip>("b1");
    b2_ = artChild<Clip>("b2");
    if (reward_.hasDrop())
        dropChest();
    else
        showResult();
}

void BattleRewardBox::activate() {
    GeneralPopup::activate();
    // Finishes what showResult put off when the page was not yet on the stage. The flag is cleared
    // first, so showing the page again does not repeat it.
    if (!pointWhenShown_) return;
    pointWhenShown_ = false;
    if (inTutorial()) pointInsideClose();
}

// Inside the button, so that the pointer moves with the page.
void BattleRewardBox::pointInsideClose() {
    auto button = std::dynamic_pointer_cast<DisplayContainer>(b2_);
    // Falls back to the button itself when it has no children to point at.
    DisplayObjectPtr label = button && button->numChildren() > 0 ? button->getChildAt(0) : b2_;
    services().help().showhelpCursorInSelf(label, "1");
}

TextField& BattleRewardBox::text(const std::string& name) const {
    return *artChild<TextField>(name);
}

// True only between the landing and the first opening, so clicks during the fall and repeated
// clicks are ignored.
bool BattleRewardBox::chestClickable() const {
    return chest_ && chestLanded_ && !chestOpened_;
}

void BattleRewardBox::dropChest() {
    // The result page stays hidden behind the chest until showResult reveals it.
    _currentlyMC->setVisible(false);
    chest_ = std::make_shared<Sprite>();
    chest_->setName(CHEST_NAME);
    // The chest answers on its whole square, also before its picture is in.
    Graphics& g = chest_->graphics();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, CHEST_W, CHEST_H);
    g.endFill();
    chestPicture_ = std::make_shared<Image>(MapConfig::getInstance().getIconAssectUrl(CLOSED_CHEST),
                                            CHEST_W, CHEST_H);
    chestPicture_->setMouseEnabled(false);
    chest_->addChild(chestPicture_);
    // The chest starts just above the top edge and falls to the middle: in a page 400 high, a
    // chest 100 high would stop at y = 150.
    const double landY = (h_ - CHEST_H) / 2;
    chest_->setPosition((w_ - CHEST_W) / 2, -CHEST_H);
    addChild(chest_);
    const BattleResultLinks& links = battleResultLinks();
    if (links.registerNamed) links.registerNamed(CHEST_NAME, chest_);
    std::weak_ptr<DisplayObject> self = ptr();
    chest_->addEventListener(MouseEvent::CLICK, [this, self](Event&) {
        if (auto keep = self.lock()) openChest();
    });
    Tween::to(chest_, DROP_SECONDS,
              TweenVars().to("y", landY).ease(ease::linear).onComplete([this, self] {
                  auto keep = self.lock();
                  if (!keep || !chest_) return;
                  // Set at the end of the fall; from here on openChest accepts a click.
                  chestLanded_ = true;
                  chest_->setButtonMode(true);
                  chest_->setUseHandCursor(true);
                  // Points at the chest by the name registered above, and waits for the landing
                  // because earlier clicks do nothing.
                  if (inTutorial()) services().help().getCursorTarget(CHEST_NAME, true);
              }));
}

void BattleRewardBox::openChest() {
    if (!chestClickable()) return;
    chestOpened_ = true;
    chestPicture_->reloadImage(MapConfig::getInstance().getIconAssectUrl(OPEN_CHEST));
    // The delay leaves the open picture visible for a while. The callback holds a bare this, so
    // dispose must cancel the timer.
    openTimer_ = Runtime::scheduler().timeout(OPEN_DELAY_MS, [this] { showResult(); });
}

// Pays the rewards and records what the page shows: the drop's name and picture and the experience
// gained. The flag is set before any payment, so a later call returns at once.
void BattleRewardBox::payOnce() {
    if (paid_) return;
    paid_ = true;
    // The drop is taken only after a win; the experience below is paid either way.
    if (won() && reward_.hasDrop()) {
        if (auto drop = takeBattleDrop(reward_.equipment)) {
            dropName_ = drop->name;
            if (!drop->picture.empty())
                picture_ = std::make_shared<Image>(drop->picture, PICTURE_SIDE, PICTURE_SIDE);
        }
    }
    const ShownExperience shown = payBattleRewards(reward_, regular_);
    shown_.player = shown.player;
    shown_.pets = shown.pets;
    noteUnlockedPet(reward_.unlockpetid);
}

// Places the pet experience below the player's when a drop needs the right side, or beside it
// otherwise. With t1 at y 100 and t2 at 130, one column puts t3 at 160 and t4 at 190. With two
// columns, a width of 600 and t1 at x 60, the shift is 300 - 30 = 270, so t3 lands at x 330.
void BattleRewardBox::layOutExperience(bool oneColumn) {
    TextField& t1 = text("t1");
    TextField& t2 = text("t2");
    TextField& t3 = text("t3");
    TextField& t4 = text("t4");
    const double rowGap = t2.y() - t1.y();
    if (oneColumn) {
        t3.setPosition(t1.x(), t2.y() + rowGap);
        t4.setPosition(t1.x(), t3.y() + rowGap);
    } else {
        const double column = w_ / 2 - t1.x() / 2;
        t3.setPosition(t1.x() + column, t1.y());
        t4.setPosition(t1.x() + column, t2.y());
    }
}

void BattleRewardBox::showResult() {
    // Reached from construction or from the chest's timer; the guard keeps buttons and picture
    // from being added twice.
    if (resultShown_) return;
    resultShown_ = true;
    if (chest_) chest_->setVisible(false);
    _currentlyMC->setVisible(true);
    text("t1").setText(txt("playerexp"));
    text("t3").setText(txt("petexp"));
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        b1_,
        [this, self] {
            if (auto keep = self.lock()) battleAgain();
        },
        txt("againBattle"));
    text("title").setText(txt(won() ? "battle_pvp_end_win_title" : "battle_retreat_word"));
    // Must run before the lines below, which read the drop name, picture and experience it fills
    // in.
    payOnce();
    const bool drop = dropName_.has_value();
    layOutExperience(drop);
    text("t5").setVisible(drop);
    if (drop) {
        text("t5").setText(txt("rewardequipment") + ":" + *dropName_);
        if (picture_) {
            picture_->setMouseEnabled(false);
            picture_->setPosition(w_ - PICTURE_SIDE - 70, text("t1").y());
            _currentlyMC->addChild(picture_);
        }
    }
    text("t6").setText(txt("battlelosetip"));
    registerPopupButton(
        b2_,
        [this, self] {
            if (auto keep = self.lock()) onClickClose();
        },
        txt("close"));
    text("t2").setText("EXP+" + std::to_string(shown_.player));
    text("t4").setText("EXP+" + std::to_string(shown_.pets));
    const BattleResultLinks& links = battleResultLinks();
    if (inTutorial()) {
        // The tutorial allows only the way out, so fighting again is hidden.
        b1_->setVisible(false);
        // The page is made before the queue shows it: the pointer waits.
        if (stage())
            pointInsideClose();
        else
            pointWhenShown_ = true;
    } else {
        b1_->setVisible(true);
        GameSkinButtonManager::getInstance().enabledButton(
            b1_, links.battleAllowed ? links.battleAllowed() : true);
    }
}

// Every close request comes here: "b2", the close control and the queue's
// own closing.
void BattleRewardBox::onClickClose() {
    // A repeated close request, or one that comes after battleAgain, goes straight to the base
    // class, so the player is not sent to the map a second time.
    if (leaving_) {
        GeneralPopup::onClickClose();
        return;
    }
    leaving_ = true;
    // Closed before the chest was opened: what the battle gave still counts.
    payOnce();
    services().battle().hiBattleUI();
    // The advice is queued before this box closes. If its art is missing, the error is logged and
    // the box still closes and leaves the battle.
    if (!won()) {
        try {
            PopupManager::instance().addPopup(Popup::create<BattleLoseMessage>(), true);
        } catch (const PopupArtError& e) {
            GameLog::printError("battle result: ", e.what());
        }
    }
    // Closing may release the last owner, and leaveBattle still needs the members afterwards.
    PopupPtr keep = std::static_pointer_cast<Popup>(ptr());
    GeneralPopup::onClickClose();
    leaveBattle();
}

void BattleRewardBox::battleAgain() {
    if (leaving_) return;
    leaving_ = true;
    // Covers a fight started again before anything was paid; after showResult it does nothing.
    payOnce();
    // Taken off as closing does, so no bars of this battle stay on the HUD.
    services().battle().hiBattleUI();
    PopupPtr keep = std::static_pointer_cast<Popup>(ptr());
    GeneralPopup::onClickClose();
    // During the tutorial the player is led home to the next step instead of into another battle.
    if (inTutorial()) {
        leaveBattle();
        return;
    }
    againByType();
}

// Chooses the destination by battle type, with the tutorial taking precedence over all types.
// Unlisted types change nothing here.
void BattleRewardBox::leaveBattle() {
    IGameRootService& root = services().root();
    if (inTutorial()) {
        root.enterMapWorld(kHome, kDefault);
        services().help().doNextStep();
        return;
    }
    switch (type_) {
        case BattleWorldOption::ATTACK_BOSS:
        case BattleWorldOption::REPLAY_PVE: {
            root.enterMapWorld(kHome, kDefault);
            std::optional<std::int32_t> island;
            const double id = Value(islandId_).toNumber();
            // An island id of "3" opens the campaign map at island 3; an empty or non-numeric id
            // opens it without naming an island.
            if (!islandId_.empty() && std::isfinite(id)) island = static_cast<std::int32_t>(id);
            GuiController::getInstance().openPveMap(island);
            break;
        }
        case BattleWorldOption::PVP:
            if (battleResultLinks().askArena) battleResultLinks().askArena();
            returnFromPillage();
            break;
        case BattleWorldOption::PILLAGE:
            returnFromPillage();
            break;
        default:
            break;
    }
}

// If the area on show belongs to another player, the neighbour world is entered first and goHome
// is called from there; otherwise home is entered directly.
void BattleRewardBox::returnFromPillage() {
    const Player* shown = services().area().targetPlayer();
    const Player* self = GameObjectManager::getInstance().activePlayer();
    if (shown && shown != self) {
        services().root().enterMapWorld(kNeighbor, kNeighbor);
        services().map().goHome();
    } else {
        services().root().enterMapWorld(kHome, kDefault);
    }
}

// Campaign battles start the next map directly, while the other listed types go back the same way
// as leaveBattle.
void BattleRewardBox::againByType() {
    switch (type_) {
        case BattleWorldOption::ATTACK_BOSS:
        case BattleWorldOption::REPLAY_PVE: {
            services().root().enterMapWorld(kHome, kDefault);
            GameObjectManager& objects = GameObjectManager::getInstance();
            const Player* player = objects.activePlayer();
            const PlayerPVEStatus* pve = player ? player->pveBattleStatus.get() : nullptr;
            const Island* island = objects.getIslandId(islandId_);
            std::string map;
            bool replay = false;
            // On a passed island the last map is fought again as a replay. Otherwise the player's
            // next map is used, so a nowmapindex of 7 starts map "7".
            if (island && islandPassed(*island, pve)) {
                map = island->lastMapId();
                replay = true;
            } else if (pve && pve->nowmapindex > 0) {
                map = std::to_string(pve->nowmapindex);
            }
            const auto& start = battleResultLinks().startPveAtOnce;
            // With no map found or no start link set, the campaign map opens so the player can
            // choose for himself.
            if (map.empty() || !start) {
                GameLog::printError("battle again: no map to start on island ", islandId_);
                GuiController::getInstance().openPveMap(std::nullopt);
                return;
            }
            start(map, replay);
            break;
        }
        case BattleWorldOption::PVP:
            if (battleResultLinks().askArena) battleResultLinks().askArena();
            returnFromPillage();
            break;
        case BattleWorldOption::PILLAGE:
            returnFromPillage();
            break;
        default:
            break;
    }
}

void BattleRewardBox::dispose() {
    // The timer and the fall are stopped before the pictures are disposed, so no callback runs on
    // a box already taken apart.
    openTimer_.dispose();
    if (chest_) Tween::killTweensOf(chest_.get());
    if (chestPicture_) chestPicture_->dispose();
    if (picture_) picture_->dispose();
    GeneralPopup::dispose();
}

// Creates and queues the box inside one try, because the constructor and finishConstruction may
// both fail on the art.
void queueBattleRewardBox() {
    try {
        PopupManager::instance().addPopup(Popup::create<BattleRewardBox>(), true);
    } catch (const PopupArtError& e) {
        // Without its art the battle still ends: its bars go and home shows.
        GameLog::printError("battle result: ", e.what());
        services().battle().hiBattleUI();
        services().root().enterMapWorld(kHome, kDefault);
    }
}

}  // namespace dvk
