/*
 * Fills a reusable row from one friend record and turns clicks on it into visits or pillage calls.
 * setFriendInfo copies the record into info_ and record_, and the handlers read these at click
 * time, so one row can serve friend after friend. Between dispose and the next fill, shown_ blocks
 * both handlers. The callbacks and the visits target are wired from outside; registerNamed has to
 * be set before the NPC's record arrives, since it is used during the fill.
 */
#include "game/view/gui/GuiFriendPanel.h"

#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialSteps.h"
#include "game/util/AppConfig.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/GuiArt.h"
#include "game/view/gui/IFriendVisits.h"
#include "runtime/Log.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

GuiFriendPanel* GuiFriendPanel::npcFriendPanel = nullptr;

namespace {
constexpr int NPC_GAMEUID = 1;

std::string str(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}
}  // namespace

GuiFriendPanel::GuiFriendPanel() {
    art_ = panelArt("dvk.gameUI.FriendPanels", "GuiFriendPanel");
    addChild(art_);
    setVisible(false);
}

// Another row may have taken the NPC over since, so the shared pointer is cleared only if it still
// names this row.
GuiFriendPanel::~GuiFriendPanel() {
    if (npcFriendPanel == this) npcFriendPanel = nullptr;
}

DisplayObjectPtr GuiFriendPanel::part(const char* name) const {
    auto* box = dynamic_cast<DisplayContainer*>(art_.get());
    return box ? box->getChildByName(name) : nullptr;
}

double GuiFriendPanel::rowHeight() const {
    return art_ ? art_->height() : 0;
}

// The player's own id is kept as text, so the number is compared in its decimal form; without an
// active player no row counts as his.
bool GuiFriendPanel::isSelf() const {
    Player* player = GameObjectManager::getInstance().activePlayer();
    return player && std::to_string(info_.gameuid) == player->gameuid;
}

void GuiFriendPanel::showLevel(int level) {
    if (auto* t2 = dynamic_cast<TextField*>(part("t2").get()))
        t2->setText("Lv." + std::to_string(level));
}

void GuiFriendPanel::setFriendInfo(const Value& record) {
    record_ = record;
    info_ = FriendInfo{};
    info_.gameuid = record["gameuid"].toInt32();
    info_.fgameuid = record["fgameuid"].toInt32();
    info_.uid = str(record["uid"]);
    info_.name = str(record["name"]);
    info_.photoSmall = str(record["photoSmall"]);
    info_.helpnum = record["helpnum"].toInt32();
    info_.lastvisittime = record["lastvisittime"].toInt32();
    info_.content = record["content"];
    info_.setLevel(record["level"].toInt32());
    shown_ = true;
    art_->setButtonMode(true);

    const DisplayObjectPtr pillage = part("b2");
    // The picture, its click listener and the pillage button are set up on the first fill; later
    // fills just load another photo, so handlers don't pile up on a reused row.
    if (!image_) {
        image_ = std::make_shared<Image>(info_.photoSmall, 32, 32, false);
        if (auto* frame = dynamic_cast<DisplayContainer*>(part("ImageBG").get()))
            frame->addChild(image_);
        photoClick_ = image_->listen(MouseEvent::CLICK, [this](Event&) { onClick(); });
        GameSkinButtonManager::getInstance().registerButton(
            pillage, AppConfig::text.getValue("friendPanelPillageText"), [this] {
                if (onPillage && shown_) onPillage(record_);
            });
    } else {
        image_->reloadImage(info_.photoSmall);
    }
    if (auto* t1 = dynamic_cast<TextField*>(part("t1").get())) t1->setText(info_.name);
    int level = info_.level();

    // Drops the listener of an earlier fill; otherwise a row that used to show the player would
    // keep writing his level over a friend's.
    playerUpdates_ = {};
    if (isSelf()) {
        if (pillage) pillage->setVisible(false);
        auto& objects = GameObjectManager::getInstance();
        // The player's level comes from the live object instead of the record, and follows it
        // through the listener.
        level = objects.activePlayer()->level();
        playerUpdates_ = objects.listen(ActivePlayerUpdateEvent::UPDATE, [this](Event&) {
            if (Player* p = GameObjectManager::getInstance().activePlayer()) showLevel(p->level());
        });
    } else if (info_.gameuid == NPC_GAMEUID) {
        // The tutorial's pillage of the NPC runs up to its step; outside it
        // the NPC is never pillaged.
        const auto step = services().help().currentStepId();
        const bool inPillageSteps = step && *step <= TutorialSteps::NPC_INVADE_BUTTON_UNTIL;
        if (pillage && !inPillageSteps) pillage->setVisible(false);
        npcFriendPanel = this;
        if (registerNamed) {
            registerNamed("ui_friend_button_NPC", ptr());
            registerNamed("ui_friend_invading_button_NPC", pillage);
        }
    } else if (pillage) {
        // The threshold is inclusive: level 5 hides the button, level 6 shows it.
        pillage->setVisible(info_.level() >= PILLAGE_LEVEL);
    }
    showLevel(level);
    setVisible(true);
}

void GuiFriendPanel::dispose() {
    playerUpdates_ = {};
    shown_ = false;
    setVisible(false);
}

void GuiFriendPanel::onClick() {
    if (!shown_ || info_.gameuid <= 0) return;
    if (!visits_) {
        log::info("GuiFriendPanel: no map controller for the visit");
        return;
    }
    // The neighbour's id counts only away from the home map; from home the same friend can be
    // visited again.
    if (!visits_->onHomeMap() && visits_->neighbourShown() == info_.gameuid) return;
    visits_->removeAllCursors();
    if (isSelf()) {
        if (visits_->onHomeMap()) return;
        // A running battle is left before the way home starts.
        if (visits_->inBattle()) visits_->leaveBattle();
        visits_->goHome();
        return;
    }
    visits_->visitNeighbor(record_);
    visits_->clearOverSpecialUI();
}

}  // namespace dvk
