/*
 * Builds a cell for one owned piece from its list data: frame, picture, the wearer's name and a
 * transparent click area on top. A layout starts by clearing the last one, so a cell can be given
 * new data again and again. The click area is published under a name made from the item id, and a
 * layout as well as a click can move the new-user tutorial on.
 */
#include "game/view/gui/shop/EquipmentStrengthenPanel.h"

#include "game/model/Equipment.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/EquipmentStrengthenPopup.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {
// The piece whose cell the tutorial waits for.
constexpr const char* kTutorialPiece = "811001";
}  // namespace

EquipmentStrengthenPanel::EquipmentStrengthenPanel() {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kSize, kSize);
    graphics().endFill();
}

EquipmentStrengthenPanel::~EquipmentStrengthenPanel() {
    clear();
}

void EquipmentStrengthenPanel::dispose() {
    clear();
}

void EquipmentStrengthenPanel::clear() {
    // The listener goes before the click area it is attached to.
    clicks_.dispose();
    if (picture_) picture_->dispose();
    // The casts give the members one common type, so that a single loop can take them off the
    // cell.
    for (DisplayObjectPtr o : {background_, DisplayObjectPtr(picture_), DisplayObjectPtr(wearer_),
                               DisplayObjectPtr(click_)})
        if (o) o->removeFromParent();
    background_.reset();
    picture_.reset();
    wearer_.reset();
    click_.reset();
}

void EquipmentStrengthenPanel::layOut() {
    clear();
    background_ = SymbolRegistry::global().createClip(ART);
    if (background_) {
        background_->setMouseEnabled(false);
        addChild(background_);
    }
    // Without data the cell keeps the frame alone, with no click area and no listener.
    if (!data_.isObject()) return;
    const auto entry = EquipmentStrengthenPopup::entryOf(data_);
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (const Equipment* record = lookups::equipment(entry.item_id); record && player) {
        picture_ = std::make_shared<Image>(record->pictureUrl(
            MapConfig::getInstance(), equipmentrules::qualityOf(*player, entry.dataid)));
        picture_->setMouseEnabled(false);
        addChild(picture_);
    }
    // The name does not depend on the picture: it appears for a worn piece even when no Equipment
    // record is found.
    if (entry.worn())
        if (const Pet* pet = lookups::pet(entry.petitemid)) {
            wearer_ = std::make_shared<TextField>();
            TextFormat f = wearer_->format();
            f.size = 12;
            f.bold = true;
            f.color = 0xFFFFCC;
            f.align = TextAlign::Center;
            wearer_->setFormat(f);
            wearer_->setMouseEnabled(false);
            wearer_->setSelectable(false);
            wearer_->setText(AppConfig::text.getText(pet->name));
            wearer_->setWidth(kSize + 20);
            wearer_->setHeight(18);
            // The label is 90 wide on a 70 wide cell; starting at -10 it ends at 80 and so stays
            // centred on 35.
            wearer_->setPosition(-10, kSize + 1);
            addChild(wearer_);
        }
    click_ = std::make_shared<Sprite>();
    click_->graphics().beginFill(0xFFFFFF, 0);
    click_->graphics().drawRect(0, 0, kSize, kSize);
    click_->graphics().endFill();
    click_->setButtonMode(true);
    // Added last, so it lies over the picture and the name.
    addChild(click_);
    clicks_ = click_->listen(MouseEvent::CLICK, [this](Event&) { onClick(); });
    if (EquipmentStrengthenPopup::hasInstance())
        EquipmentStrengthenPopup::instance().screenHost().publishAs("equipment:" + entry.item_id,
                                                                    click_);
    auto& help = services().help();
    // clear() leaves tutorialStepTaken_ alone, so laying the same cell out again does not skip a
    // further step.
    if (entry.item_id == kTutorialPiece && help.inHelpingForNewUser() && !tutorialStepTaken_) {
        tutorialStepTaken_ = true;
        help.doNextStep();
    }
}

void EquipmentStrengthenPanel::onClick() {
    if (!data_.isObject() || !EquipmentStrengthenPopup::hasInstance()) return;
    // The dataid is read from the data at the time of the click, and it names this one owned
    // piece, while item_id names its kind.
    EquipmentStrengthenPopup::instance().setIdAndAdd(data_["dataid"].toInt32());
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
}

}  // namespace dvk
