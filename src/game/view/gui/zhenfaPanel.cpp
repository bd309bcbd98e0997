/*
 * Shows one formation of a list and passes a click on it to the editor. layOut() takes the
 * formation id from data_, picks a look by comparing the player's level with unlock levels, and
 * builds the content inside hit_. The check mark follows the player's default formation, while the
 * selection frame follows the one the editor is showing. That frame is a single object of the
 * editor's, so taking it into one entry removes it from another.
 */
#include "game/view/gui/zhenfaPanel.h"

#include "game/model/ZhenXing.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

zhenfaPanel::zhenfaPanel(zhenfaPopup& editor) : editor_(editor) {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kSize, kSize);
    graphics().endFill();
}

void zhenfaPanel::dispose() {
    clear();
}

// Every layout starts here, so an entry reused for other data keeps no picture, mark or listener
// from the earlier formation.
void zhenfaPanel::clear() {
    click_.dispose();
    if (picture_) picture_->dispose();
    // The frame belongs to the editor; it leaves with this entry's content.
    removeChildren();
    hit_.reset();
    picture_.reset();
    check_.reset();
    id_ = 0;
    look_ = Look::Empty;
}

void zhenfaPanel::layOut() {
    clear();
    if (data_.isNull()) return;
    auto& objects = GameObjectManager::getInstance();
    Player* player = objects.activePlayer();
    const ZhenXing* formation = objects.getZhenXing(static_cast<std::int32_t>(data_.toNumber()));
    if (!player || !formation) return;
    id_ = formation->id;

    const std::int32_t level = player->level();
    const ZhenXing* before = objects.getZhenXing(id_ - 1);
    std::string picture;
    // The neighbour with the next lower id decides whether a locked formation is the one to come.
    // With unlock levels 5, 10 and 20 for formations 1 to 3 and a player at level 7, formation 1
    // is unlocked, 2 is to come because 7 reaches 5, and 3 stays blank because 7 is below 10.
    if (level >= formation->unlock_level) {
        look_ = Look::Unlocked;
        picture = "zhenxing" + std::to_string(id_);
    } else if (!before || level >= before->unlock_level) {
        // Also formation 1 below its unlock level: it is the one to come.
        look_ = Look::ToCome;
        picture = NEXT_PICTURE;
    } else {
        // id_ is already set here although nothing is shown, so look_, not id_, tells whether the
        // entry has content. With hit_ null there is no click, and takeSelectionFrame() does
        // nothing.
        return;
    }

    hit_ = std::make_shared<Sprite>();
    hit_->graphics().beginFill(0x000000, 0);
    hit_->graphics().drawRect(0, 0, kSize, kSize);
    hit_->graphics().endFill();
    hit_->setButtonMode(true);
    addChild(hit_);
    picture_ = std::make_shared<Image>(MapConfig::getInstance().getIconAssectUrl(picture),
                                       static_cast<int>(kSize), static_cast<int>(kSize));
    picture_->setMouseEnabled(false);
    hit_->addChild(picture_);
    if (PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid == id_) {
        check_ = SymbolRegistry::global().createClip(CHECK_ART);
        if (check_) {
            // Puts the mark flush with the lower right corner: a mark of 20 by 20 lands at (60,
            // 60).
            check_->setPosition(kSize - check_->width(), kSize - check_->height());
            check_->setMouseEnabled(false);
            hit_->addChild(check_);
        }
    }
    // A formation chosen in the editor (1 or higher) goes before the default. With 3 chosen and 1
    // as default, the frame sits in entry 3 and the check mark stays in entry 1.
    const std::int32_t shown = editor_.tempMapid() >= 1
                                   ? editor_.tempMapid()
                                   : PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid;
    if (shown == id_) takeSelectionFrame();
    click_ = hit_->listen(MouseEvent::CLICK, [this](Event&) { onClick(); });
}

void zhenfaPanel::takeSelectionFrame() {
    const auto& frame = editor_.slectImage();
    if (!frame || !hit_) return;
    frame->removeFromParent();
    frame->setMouseEnabled(false);
    // Index 0 puts the frame below the picture and check mark, which were added to hit_ earlier.
    hit_->addChildAt(frame, 0);
}

// Also reached from the entry to come, since both visible looks get the listener. The frame is
// taken after the editor call, so it goes into whatever hit_ the entry has by then.
void zhenfaPanel::onClick() {
    const std::int32_t id = id_;
    editor_.changeZhenFa(id);
    takeSelectionFrame();
}

}  // namespace dvk
