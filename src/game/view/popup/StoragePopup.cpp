/*
 * Draws the storage bag and turns presses into sales and closing. `open` refreshes the kept screen
 * through `updateTab`, which takes the list from storagerules, fills the grid and redraws the page
 * points. `updateItemDiscription` copies an entry into `selected_` and describes it; `sell` works
 * on that copy, then rebuilds the list and drops the selection. As one instance serves all
 * openings, its members keep their values from one to the next unless a method resets them.
 */
#include "game/view/popup/StoragePopup.h"

#include <cmath>

#include "game/model/Equipment.h"
#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/view/gui/shop/StoragePanel.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/StorageRules.h"
#include "game/view/tooltip/StoragePanelTip.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "game/view/popup/ScreenKeeper.h"

namespace dvk {

namespace {

using StorageScreenKeeper = ScreenKeeper<StoragePopup>;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

constexpr double kGridX = 66, kGridY = 64, kCell = 70, kGap = 25;
// 3 * 70 + 2 * 25 = 260, so the grid ends at y 324 and the points at 346 sit 22 below it.
constexpr double kGridSize = 3 * kCell + 2 * kGap;
constexpr double kPointsY = 346;
constexpr double kPictureX = 430, kPictureY = 60;
const char* const kLines[] = {"text", "t1", "t2", "t3", "t4", "t5", "t6", "sell"};

}  // namespace

std::shared_ptr<StoragePopup> StoragePopup::sharedInstance() {
    return StorageScreenKeeper::shared();
}

StoragePopup& StoragePopup::instance() {
    return *sharedInstance();
}

bool StoragePopup::hasInstance() {
    return StorageScreenKeeper::made();
}

void StoragePopup::open() {
    auto screen = sharedInstance();
    // The list is rebuilt before queueing, so gear and items gained since the last opening are in
    // it.
    screen->updateTab();
    PopupManager::instance().addPopup(screen);
}

StoragePopup::StoragePopup() : GeneralPopup(-1, -1, ART) {}

void StoragePopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(text("guiBagButton"));
    for (const char* c : kLines) artChild<TextField>(c)->setText("");
    button_ = artChild<Clip>("button");
    registerPopupButton(
        button_, [this] { sell(); }, text("marketPopupForSale"));
    grid_ = std::make_shared<ScrollList>(
        kGridSize, kGridSize, [] { return std::make_shared<StoragePanel>(); }, ScrollList::Data{},
        3, 3, static_cast<int>(kGap));
    grid_->setPosition(kGridX, kGridY);
    // The page arrows beside the cells, not over them.
    grid_->setOffsetx(46);
    // Turning a page redraws the points, since the mark of the current page is set when they are
    // made.
    pageChange_ = grid_->listen(ScrollList::INDEX_CHANGE_EVENT, [this](Event&) { makePoints(); });
    points_ = std::make_shared<Sprite>();
    points_->setPosition(kGridX, kPointsY);
    press_ =
        listen(MouseEvent::MOUSE_DOWN, [this](Event& e) { onPress(static_cast<MouseEvent&>(e)); });
    release_ =
        listen(MouseEvent::MOUSE_UP, [this](Event& e) { onRelease(static_cast<MouseEvent&>(e)); });
}

void StoragePopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    addChild(grid_);
    addChild(points_);
}

// A child the art lacks is skipped. `shown` defaults to true, so a later plain write also brings
// back a line hidden for an earlier entry.
void StoragePopup::setField(const std::string& child, const std::string& value, bool shown) {
    if (auto t = _currentlyMC->getChild<TextField>(child)) {
        t->setText(value);
        t->setVisible(shown);
    }
}

std::string StoragePopup::fieldText(const std::string& child) const {
    auto t = _currentlyMC->getChild<TextField>(child);
    return t ? t->text() : "";
}

bool StoragePopup::fieldVisible(const std::string& child) const {
    auto t = _currentlyMC->getChild<TextField>(child);
    return t && t->visible();
}

// --- the list ----------------------------------------------------------------

void StoragePopup::updateTab() {
    Player* player = GameObjectManager::getInstance().activePlayer();
    entries_ = player ? storagerules::bagList(*player) : std::vector<BagItem>{};
    ScrollList::Data data;
    for (const auto& e : entries_) data.push_back(StoragePanel::valueOf(e));
    grid_->setData(std::move(data), 0);
    // Has to follow `setData`, as it reads the grid's current index.
    makePoints();
    auto& objects = GameObjectManager::getInstance();
    const Value counters = objects.getPlayerPackageObj();
    for (const char* kind : {"equipment", "item"}) {
        // Adding -n brings a counter to zero: 3 new pieces give a change of -3. `sell` comes
        // through here too, so a sale also clears them.
        const std::int32_t n = counters[kind].toInt32();
        if (n != 0) objects.updatePlayerPackageObj(kind, -n);
    }
}

void StoragePopup::makePoints() {
    points_->removeChildren();
    const int pages = storagerules::pageCount(entries_.size());
    // One page or an empty bag shows no points: 9 entries make 1 page, 10 make 2.
    if (pages <= 1) return;
    double x = 0;
    for (int i = 0; i < pages; ++i) {
        auto clip = SymbolRegistry::global().createClip(POINT_ART);
        if (!clip) break;
        if (auto c = std::dynamic_pointer_cast<Clip>(clip))
            c->gotoAndStop(i == grid_->scrollIndex() ? 1 : 2);
        clip->setPosition(x, 0);
        x += clip->width() + 6;
        points_->addChild(clip);
    }
    // `x` includes the gap after the last point, hence the - 6. Three points 10 wide leave `x` at
    // 48, so the row is 42 wide and starts at 66 + (260 - 42) / 2 = 175.
    points_->setX(kGridX + (kGridSize - (x - 6)) / 2);
}

// --- the description ---------------------------------------------------------

void StoragePopup::clearDescription() {
    for (const char* c : kLines) setField(c, "");
    selected_.reset();
    if (picture_) {
        picture_->dispose();
        picture_->removeFromParent();
    }
    picture_.reset();
}

void StoragePopup::updateItemDiscription(const BagItem& entry) {
    // Also makes hidden lines visible again and takes the old picture off, so nothing of the
    // previous entry remains in the branches that write fewer lines.
    clearDescription();
    selected_ = entry;
    const std::string url = storagerules::pictureUrl(entry);
    if (!url.empty()) {
        picture_ = std::make_shared<Image>(url);
        picture_->setPosition(kPictureX, kPictureY);
        picture_->setMouseEnabled(false);
        addChild(picture_);
    }
    const std::string sale = text("marketPopupForSale") +
                             std::to_string(storagerules::unitPrice(entry)) +
                             text("Zhenfajiangli3");
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (entry.type() == BagItem::EQUIPMENT) {
        const PlayerEquipment* piece =
            player ? player->getEquipmentByDataId(entry.dataid) : nullptr;
        const Equipment* record = lookups::equipment(entry.item_id);
        // Without the piece or its record the other lines stay blank, but the sale price is still
        // shown.
        if (!piece || !record) {
            GameLog::printError("bag: piece ", entry.dataid, " ", entry.item_id,
                                piece ? " has no Equipment record" : " is not the player's");
            setField("sell", sale);
            return;
        }
        // The slot text of the owned piece; its type when the server sent none.
        const std::string position = piece->position.empty() ? record->type : piece->position;
        setField("text", text(position + "_" + piece->itemid));
        setField("t1", text("corpsLimit"));
        std::string corps;
        for (const auto& id : recordformats::splitList(record->corps_id))
            corps += text("corps_weapon_" + std::to_string(Value(id).toInt32())) + " ";
        setField("t2", corps);
        setField("t3", text("strengthen"));
        setField("t4", std::to_string(piece->strengthen));
        setField("t5", text(position));
        setField("t6", std::to_string(record->value));
    } else if (entry.type() == BagItem::ENERGY) {
        const Item* item = lookups::item(entry.item_id);
        setField("text", text("energyWater"));
        setField("t1", text("increaseCount"));
        // The cast makes to_string print a whole number; a missing record shows 0.
        setField("t2", item ? std::to_string(static_cast<std::int64_t>(item->number)) : "0");
        setField("t3", text("marketPopupQuantity"));
        setField("t4", std::to_string(entry.PlaceNum));
        // Energy has no fifth and sixth line; the next `clearDescription` shows them again, empty.
        setField("t5", "", false);
        setField("t6", "", false);
    } else {
        // A material shows its name only.
        const Item* item = lookups::item(entry.item_id);
        setField("text", item ? text(item->base_cache_key) : entry.item_id);
    }
    setField("sell", sale);
}

// --- selling -----------------------------------------------------------------

void StoragePopup::sell() {
    if (!selected_ || selected_->PlaceNum < 1) return;
    if (!storagerules::sell(*selected_, 1)) return;
    // The list is rebuilt from the changed bag. The selection then goes, because its `PlaceNum`
    // still holds the count from before the sale; selling another unit needs a new choice.
    updateTab();
    clearDescription();
}

// --- closing -----------------------------------------------------------------

void StoragePopup::onPress(MouseEvent& e) {
    pressedAt_ = Point{e.stageX(), e.stageY()};
}

void StoragePopup::onRelease(MouseEvent& e) {
    if (!pressedAt_) return;
    const double dx = e.stageX() - pressedAt_->x, dy = e.stageY() - pressedAt_->y;
    // Dropped before any closing, so one press is measured at most once.
    pressedAt_.reset();
    // Direction does not matter: 24 across and 32 down is exactly 40 and closes, 30 and 20 is
    // about 36 and does not.
    if (std::hypot(dx, dy) >= kSwipe) close();
}

void StoragePopup::clickToClose() {
    // Without this, a press made before closing could pair with a release after the screen is
    // opened again.
    pressedAt_.reset();
    if (StoragePanelTip::hasInstance()) StoragePanelTip::instance().hide();
    onClickClose();
}

}  // namespace dvk
