/*
 * Keeps a single gift bag screen in a singleton, builds it on first use and refills it for each
 * showing. open() gets the screen, lets initData fill it and then hands it to the PopupManager.
 * initData looks up the bag's row and splits its reward text into entries_, which fillPictures
 * turns into icons. eligible() chooses both the button's label and the way claim() goes: out to
 * the campaign map, or on to the claim command. The plates are built once, while the pictures sit
 * in separate sprites that initData and close() can empty.
 */
#include "game/view/popup/GiftBagPopup.h"

#include "game/business/ActivityCommands.h"
#include "game/model/ActivityGiftbag.h"
#include "game/model/Equipment.h"
#include "game/model/Island.h"
#include "game/model/Item.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/BitmapClick.h"
#include "game/view/components/ui/ButtonTints.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// Owns the screen between showings, and the callback that claim() uses to open the campaign map.
// The destructor disposes a screen that is still held at the end.
struct GiftBagKeeper : Singleton<GiftBagKeeper> {
    static constexpr const char* kClassName = "dvk::GiftBagKeeper";
    explicit GiftBagKeeper(Guard g) : Singleton(g) {}
    ~GiftBagKeeper() {
        if (screen) screen->dispose();
    }
    std::shared_ptr<GiftBagPopup> screen;
    GiftBagPopup::OpenPveMap openPveMap;
};

// The colour follows the weight: bold fields, used for the title and the button label, are light,
// and the plain description is dark. The mouse is off so that text does not take clicks meant for
// the areas.
std::shared_ptr<TextField> textField(double size, bool bold, TextAlign align) {
    auto field = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.bold = bold;
    f.color = bold ? 0xfff0c0 : 0x3a2410;
    f.align = align;
    field->setFormat(f);
    field->setMouseEnabled(false);
    return field;
}

}  // namespace

// The callback lives in the keeper and not in the screen, so it can be set before the screen
// exists, and it stays set through reset().
void GiftBagPopup::setOpenPveMap(OpenPveMap open) {
    GiftBagKeeper::getInstance().openPveMap = std::move(open);
}

std::shared_ptr<GiftBagPopup> GiftBagPopup::instance() {
    auto& keeper = GiftBagKeeper::getInstance();
    if (!keeper.screen) {
        // A failed creation leaves keeper.screen null, so the caller gets nullptr and the next
        // call tries again, logging again if the art is still missing.
        try {
            keeper.screen = Popup::create<GiftBagPopup>();
        } catch (const PopupArtError& e) {
            GameLog::printError("gift bag: ", e.what());
        }
    }
    return keeper.screen;
}

void GiftBagPopup::open(std::int32_t activityId) {
    auto screen = instance();
    if (!screen) return;
    // Fill first, queue second, so the popup never goes up with the contents of an earlier
    // showing.
    screen->initData(activityId);
    PopupManager::instance().addPopup(screen);
}

void GiftBagPopup::reset() {
    // Asking first avoids creating the keeper only to clear it.
    if (!GiftBagKeeper::hasInstance()) return;
    auto& keeper = GiftBagKeeper::getInstance();
    if (keeper.screen) {
        // The manager has to let go of the screen before it is disposed; the pointer is dropped
        // last, so the next instance() builds a new one.
        if (PopupManager::instance().holds(keeper.screen.get()))
            PopupManager::instance().removePopup(keeper.screen, "", false);
        keeper.screen->dispose();
    }
    keeper.screen.reset();
}

// The zeros take the size from the art, and the last argument turns on bitmap mode, which is why
// finishConstruction adds the background itself.
GiftBagPopup::GiftBagPopup() : GeneralPopup(0, 0, ART, false, true, true) {}

// A missing symbol ends in failArt, whose PopupArtError leaves finishConstruction and is caught in
// instance(); one missing plate therefore means no screen at all. Plates ignore the mouse because
// separate areas take the clicks.
DisplayObjectPtr GiftBagPopup::plate(const char* art) {
    DisplayObjectPtr made =
        SymbolRegistry::global().has(art) ? SymbolRegistry::global().create(art) : nullptr;
    if (!made) failArt(art);
    made->setMouseEnabled(false);
    return made;
}

void GiftBagPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    auto background = plate(ART);
    addChild(background);
    // Read before the title plate is added, since that plate sticks out above the top edge; the
    // later positions all build on these two figures.
    const double w = width(), h = height();

    picturePlate_ = plate(PICTURE_ART);
    picturePlate_->setPosition(20, (h - picturePlate_->height()) / 2);
    addChild(picturePlate_);
    // Lies exactly over the plate but apart from it, so removeChildren() clears the pet and the
    // banner and leaves the plate standing.
    pictureArea_ = std::make_shared<Sprite>();
    pictureArea_->setMouseEnabled(false);
    pictureArea_->setPosition(picturePlate_->x(), picturePlate_->y());
    addChild(pictureArea_);

    titlePlate_ = plate(TITLE_ART);
    // Centred across the top edge, half above it: with a screen 600 wide and a plate of 200 by 60,
    // the plate goes to (200, -30).
    titlePlate_->setPosition((w - titlePlate_->width()) / 2, -titlePlate_->height() / 2);
    addChild(titlePlate_);
    title_ = textField(20, true, TextAlign::Center);
    title_->setBoxSize(titlePlate_->width(), 30);
    title_->setPosition(titlePlate_->x(), titlePlate_->y() + (titlePlate_->height() - 30) / 2);
    addChild(title_);

    closePlate_ = plate(CLOSE_ART);
    closePlate_->setPosition(w - closePlate_->width() - 10, 10);
    addChild(closePlate_);
    // The click handlers hold the screen weakly, because a strong pointer in a child's handler
    // would make the screen keep itself alive. Locking it in the handler keeps the screen alive
    // until the call returns.
    std::weak_ptr<DisplayObject> self = ptr();
    // The dvk:: is needed: GeneralPopup has a member of the same name, which would hide the free
    // function here.
    addChild(dvk::addBitmapClick(*this, *closePlate_, [this, self] {
        if (auto keep = self.lock()) close();
    }));

    description_ = textField(20, false, TextAlign::Left);
    description_->setWordWrap(true);
    description_->setMultiline(true);
    description_->setBoxSize(340, 120);
    description_->setPosition(TEXT_X, 80);
    addChild(description_);

    // Slots stand 6 apart: with plates 60 wide they start at x 320, 386, 452, 518 and 584. Each
    // plate gets its own sprite on top, which holds the icon and can be emptied alone.
    for (int i = 0; i < SLOTS; ++i) {
        slotPlates_[i] = plate(SLOT_ART);
        const double sw = slotPlates_[i]->width();
        slotPlates_[i]->setPosition(TEXT_X + i * (sw + 6), 180);
        addChild(slotPlates_[i]);
        slots_[i] = std::make_shared<Sprite>();
        slots_[i]->setMouseEnabled(false);
        slots_[i]->setPosition(slotPlates_[i]->x(), slotPlates_[i]->y());
        addChild(slots_[i]);
    }

    button_ = plate(BUTTON_ART);
    button_->setPosition(BUTTON_X, BUTTON_Y);
    addChild(button_);
    label_ = textField(20, true, TextAlign::Center);
    label_->setBoxSize(button_->width(), 30);
    label_->setPosition(BUTTON_X, BUTTON_Y + (button_->height() - 30) / 2);
    addChild(label_);
    buttonArea_ = dvk::addBitmapClick(*this, *button_, [this, self] {
        if (auto keep = self.lock()) claim();
    });
    addChild(buttonArea_);
    // Has to come after button_ and buttonArea_ are made, as both are used without a check. The
    // button stays off until initData finds a row.
    setButtonEnabled(false);
}

// The flag, the mouse and the tint change together here; claim() tests the flag, so a direct call
// is refused as well as a click.
void GiftBagPopup::setButtonEnabled(bool on) {
    buttonEnabled_ = on;
    buttonArea_->setMouseEnabled(on);
    button_->setColorTransform(on ? button_tints::clear() : button_tints::darker());
}

std::string GiftBagPopup::buttonLabel() const {
    return label_->text();
}

// The test is strict: with conditionid 5, a nowmapindex of 5 is not enough and 6 is. A missing
// player or battle status counts as map 0, and a missing row is never eligible.
bool GiftBagPopup::eligible() const {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    const std::int32_t now =
        player && player->pveBattleStatus ? player->pveBattleStatus->nowmapindex : 0;
    return row_ && row_->conditionid < now;
}

void GiftBagPopup::initData(std::int32_t activityId) {
    activityId_ = activityId;
    // A second initData replaces the bag, it never shows it twice.
    entries_.clear();
    pictureArea_->removeChildren();
    for (const SpritePtr& s : slots_) s->removeChildren();
    row_ = GameObjectManager::getInstance().getActivityGiftbag(activityId);
    if (!row_) GameLog::printError("gift bag: no ActivityGiftbag row ", activityId);
    if (row_ && !row_->reward.empty()) entries_ = splitText(row_->reward, ',');
    fillPictures();
    // Without a row the screen still shows its texts, but the button is off and the label reads
    // "start", since eligible() is false then.
    setButtonEnabled(row_ != nullptr);
    label_->setText(AppConfig::text.getText(eligible() ? "pvp_reward_text" : "start"));
    title_->setText(AppConfig::text.getText("xinshoutitle"));
    description_->setText(AppConfig::text.getText("xinshou"));
}

// Entries read type:id:count, and those with fewer than three fields are skipped. counter is the
// next free slot of 1 to 4 and moves on for gear and goods only. It also moves when the id is
// unknown, which leaves that slot empty, and past 4 nothing more is placed.
void GiftBagPopup::fillPictures() {
    auto& registry = GameObjectManager::getInstance();
    const MapConfig& config = MapConfig::getInstance();
    const double slotWidth = slotPlates_[0]->width();
    int counter = 1;
    for (const std::string& entry : entries_) {
        const auto fields = splitText(entry, ':');
        if (fields.size() < 3) continue;
        const std::string &type = fields[0], &id = fields[1], &count = fields[2];
        if (type == "Pet") {
            if (const Pet* pet = registry.getPetById(id)) {
                auto picture =
                    std::make_shared<Image>(config.getPetIndustryAssectUrl(pet->base_cache_key),
                                            static_cast<int>(picturePlate_->width()),
                                            static_cast<int>(picturePlate_->height()));
                pictureArea_->addChild(picture);
            }
            // The badge goes in even if the pet's id is not found, and does not use up one of the
            // four counted slots.
            place(5, std::make_shared<Image>(config.getIconAssectUrl("gongzhu"), 57, 57));
        } else if (type == "Equipment") {
            // For gear the third field can carry a quality after an underscore: "1_3" gives
            // quality 3, while "1" alone gives quality 1.
            const std::size_t under = count.find('_');
            const std::int32_t quality =
                under == std::string::npos ? 1 : textToInt(count.substr(under + 1));
            if (counter <= 4) {
                if (const Equipment* piece = registry.getEquipmentById(id))
                    place(counter,
                          std::make_shared<Image>(
                              config.getEquipmentAssectUrl(piece->baseCacheKey(quality)), 57, 57));
            }
            ++counter;
        } else if (type == "Item") {
            if (counter <= 4) {
                // These two ids get their icons from IconFactory and are tested before the item
                // table, so they need no Item record.
                if (id == "100001") {
                    place(counter, IconFactory::getCoinIcon(slotWidth - 5), 3, 0);
                } else if (id == "100003") {
                    place(counter, IconFactory::getEssenceIcon(slotWidth));
                } else if (const Item* item = registry.getItemById(id)) {
                    place(counter, std::make_shared<Image>(
                                       config.getItemAssectUrl(item->base_cache_key), 60, 60));
                }
            }
            ++counter;
        }
    }
    auto banner = std::make_shared<Image>(config.getIconAssectUrl("100_img"));
    // Measured from the picture area's corner: 30 to the right of the picture plate and 20 above
    // its top. As a child of that area it goes away with the pet's picture, and it is added even
    // when the bag has no entries.
    banner->setPosition(picturePlate_->width() + 30, -20);
    banner->setMouseEnabled(false);
    pictureArea_->addChild(banner);
}

// n counts from 1 and is not checked here, so callers must keep it within 1 to SLOTS. A null
// picture leaves the slot as it is, and a second picture in a slot lies over the first.
void GiftBagPopup::place(int n, DisplayObjectPtr picture, double x, double y) {
    if (!picture) return;
    picture->setPosition(x, y);
    picture->setMouseEnabled(false);
    slots_[n - 1]->addChild(std::move(picture));
}

void GiftBagPopup::claim() {
    if (!buttonEnabled_ || !row_) return;
    if (!eligible()) {
        // eligible() is asked again at the press, so the choice follows the player's present
        // progress, not the label set by initData.
        const Island* island =
            GameObjectManager::getInstance().getIslandpByMaId(std::to_string(row_->conditionid));
        auto& keeper = GiftBagKeeper::getInstance();
        if (!island) GameLog::print("gift bag: map ", row_->conditionid, " lies on no island");
        // An unknown island still opens the map, as nullopt asks for the overview. Without a
        // callback the press only closes the screen.
        if (keeper.openPveMap)
            keeper.openPveMap(island ? std::optional<std::int32_t>(textToInt(island->id))
                                     : std::nullopt);
        close();
        return;
    }
    services().root().showMask();
    setButtonEnabled(false);
    auto command = std::make_shared<ActivityGiftBagCommand>("xinshoulibao", activityId_);
    // Only the mask is lifted on failure. The callback captures nothing of the screen, so it works
    // even if the screen has closed meanwhile.
    command->setAfterFailure([] { services().root().hideMask(); });
    command->execute();
}

void GiftBagPopup::close() {
    entries_.clear();
    pictureArea_->removeChildren();
    for (const SpritePtr& s : slots_) s->removeChildren();
    label_->setText("");
    setButtonEnabled(false);
    // The call names the base class because onClickClose() is overridden to call close(); a plain
    // call would recurse without end.
    GeneralPopup::onClickClose();
}

void GiftBagPopup::dispose() {
    GeneralPopup::dispose();
}

}  // namespace dvk
