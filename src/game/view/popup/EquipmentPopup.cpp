/*
 * Shows the gear of one selected pet and lets the player change it. changeTab selects the pet,
 * rereads the worn and bag lists from the player and redraws the screen from them. A change by
 * drag or button first sets the pair putOn_ and leaving_, where -1 stands for no piece, then runs
 * through doChange to the player and on to afterChange, which clears the pair and redraws.
 * sendBatch compares the slots kept in snapshot_ with the player's present ones, so it has to run
 * while selectedPet_ still names the pet the snapshot was taken for.
 */
#include "game/view/popup/EquipmentPopup.h"

#include "game/GameViewUtils.h"
#include "game/quest/TaskActions.h"
#include "game/business/UpdateEquipmentCommand.h"
#include "game/model/Equipment.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/view/gui/shop/EquipmentPanel.h"
#include "game/view/gui/shop/petIconPanel.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "game/view/popup/ScreenKeeper.h"

namespace dvk {

namespace {

using equipmentrules::kSlots;

using EquipmentScreenKeeper = ScreenKeeper<EquipmentPopup, FormationScreenHost>;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

constexpr double kFrameX = 400, kFrameY = 56;
constexpr double kGridX = 400, kGridY = 250;
constexpr double kPointsY = 430;

}  // namespace

// Has to be called before the screen is first built: the constructor copies the host, so a later
// call does not reach a screen that already exists.
void EquipmentPopup::setHost(const FormationScreenHost& host) {
    EquipmentScreenKeeper::getInstance().host = host;
}

std::shared_ptr<EquipmentPopup> EquipmentPopup::sharedInstance() {
    return EquipmentScreenKeeper::shared();
}

// The shared pointer here is a temporary; the reference stays valid because the keeper goes on
// holding the screen.
EquipmentPopup& EquipmentPopup::instance() {
    return *sharedInstance();
}

bool EquipmentPopup::hasInstance() {
    return EquipmentScreenKeeper::made();
}

// The screen is kept between openings, so changeTab runs first to reread the player's gear and go
// back to the first pet before the popup is handed over.
void EquipmentPopup::open() {
    auto screen = sharedInstance();
    screen->changeTab();
    PopupManager::instance().addPopup(screen);
}

// slotDrag_ is built from host_, which works because host_ is declared before it in the class;
// keep that order.
EquipmentPopup::EquipmentPopup()
    : GeneralPopup(-1, -1, ART),
      host_(EquipmentScreenKeeper::getInstance().host),
      slotDrag_(host_) {}

// Reads back what valueOf wrote into a grid cell's data. A value that is not an object gives a
// default entry instead of failing.
EquipmentPopup::GearEntry EquipmentPopup::entryOf(const Value& v) {
    GearEntry e;
    if (!v.isObject()) return e;
    e.item_id = v["item_id"].toString();
    e.petitemid = v["petitemid"].toString();
    e.dataid = v["dataid"].toInt32();
    e.strengthen = v["strengthen"].toInt32();
    return e;
}

// The two integers travel as doubles, which hold any 32-bit integer exactly, so entryOf gets the
// same numbers back.
Value EquipmentPopup::valueOf(const GearEntry& e) {
    return Value::object({{"item_id", e.item_id},
                          {"petitemid", e.petitemid},
                          {"dataid", static_cast<double>(e.dataid)},
                          {"strengthen", static_cast<double>(e.strengthen)}});
}

// --- building ----------------------------------------------------------------

void EquipmentPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(text("equipmentTitle"));
    body_ = artChild<Clip>("body");
    // The index in kSlots is the slot number used throughout: slots_, slotPictures_, slotPresses_
    // and the result of slotsOf must agree on it.
    for (std::size_t i = 0; i < kSlots.size(); ++i) slots_[i] = artChild<Clip>(kSlots[i]);
    stats_ = artChild<Clip>("equipmentDes");
    button_ = artChild<Clip>("button");
    // Captions for t1 to t6, in the same order as the values info1 to info6 that showPetText fills
    // in. Changing the order here means changing it there too.
    const char* labels[] = {"health", "bagsheet_3", "weapon", "ring", "armor", "shoes"};
    for (int i = 0; i < 6; ++i) {
        if (auto t = stats_->getChild<TextField>("t" + std::to_string(i + 1)))
            t->setText(text(labels[i]));
        setStat("info" + std::to_string(i + 1), "");
    }
    setField("e7", text("zhiye"));
    setField("e3", text("strengthen"));
    button_->gotoAndStop(1);
    registerPopupButton(
        button_, [this] { clickeqinfo(); }, text("guiEquipmentButton"));

    // The frame art may be unavailable, so frame_ can stay null; finishConstruction tests it
    // before adding it.
    frame_ = SymbolRegistry::global().createClip(FRAME_ART);
    if (frame_) {
        frame_->setPosition(kFrameX, kFrameY);
        frame_->setMouseEnabled(false);
    }
    framePicture_ = std::make_shared<Image>();
    framePicture_->setPosition(kFrameX + 5, kFrameY + 5);
    framePicture_->setMouseEnabled(false);
    wornLabel_ = std::make_shared<TextField>();
    TextFormat f = wornLabel_->format();
    f.size = 12;
    f.bold = true;
    f.color = 0x1a6a10;
    f.align = TextAlign::Center;
    wornLabel_->setFormat(f);
    wornLabel_->setMouseEnabled(false);
    wornLabel_->setSelectable(false);
    wornLabel_->setWidth(90);
    wornLabel_->setHeight(18);
    // Under the frame: above it the label would cross the panel's edge.
    wornLabel_->setPosition(kFrameX - 10, kFrameY + 72);

    // A single frame serves the whole pet row: getCRect hands out this same sprite for whichever
    // pet is selected. Its fill has alpha 0, so the pet under it stays visible.
    selection_ = std::make_shared<Sprite>();
    selection_->graphics().lineStyle(3, 0xffc020);
    selection_->graphics().beginFill(0x000000, 0);
    selection_->graphics().drawRoundRect(0, 0, 90, 100, 20, 20);
    selection_->graphics().endFill();
    selection_->setMouseEnabled(false);

    // Three columns and one row with a gap of 5; the extra 10 in the width is the two gaps between
    // three cells.
    petList_ = std::make_shared<ScrollList>(
        3 * petIconPanel::kWidth + 10, petIconPanel::kHeight,
        [] { return std::make_shared<petIconPanel>(); }, ScrollList::Data{}, 3, 1, 5);
    petList_->setPosition(60, 52);
    // The page arrows beside the cells, not over them.
    petList_->setOffsetx(34);
    // Four columns and two rows with a gap of 10: three gaps make the 30 in the width, one gap the
    // 10 in the height. A page thus holds eight pieces.
    gearList_ = std::make_shared<ScrollList>(
        4 * EquipmentPanel::kSize + 30, 2 * EquipmentPanel::kSize + 10,
        [] { return std::make_shared<EquipmentPanel>(); }, ScrollList::Data{}, 4, 2, 10);
    gearList_->setPosition(kGridX + 20, kGridY);
    gearList_->setOffsetx(28);
    // Turning a page moves just the highlighted point; the points themselves are rebuilt by
    // refillGear when the data changes.
    pageChange_ = gearList_->listen(ScrollList::INDEX_CHANGE_EVENT,
                                    [this](Event&) { showPoint(gearList_->scrollIndex()); });
    points_ = std::make_shared<Sprite>();
    points_->setPosition(kHalf + kHalf / 2, kPointsY);

    // The drop of a grid drag: this runs as the release bubbles through the
    // screen, before the stage's handler that ends the drag.
    screenRelease_ = listen(MouseEvent::MOUSE_UP,
                            [this](Event& e) { onScreenRelease(static_cast<MouseEvent&>(e)); });
}

// The picture is added after the frame so that it is drawn over it. changeTab comes last because
// it fills the lists, labels and pictures that must exist by then.
void EquipmentPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    if (frame_) addChild(frame_);
    addChild(framePicture_);
    addChild(wornLabel_);
    addChild(petList_);
    addChild(gearList_);
    addChild(points_);
    changeTab();
    host_.publishAs("equipmentCloseButton", closeButton());
}

// --- helpers -----------------------------------------------------------------

Player* EquipmentPopup::player() const {
    return GameObjectManager::getInstance().activePlayer();
}

const Equipment* EquipmentPopup::recordOf(const GearEntry& e) const {
    const Equipment* record = lookups::equipment(e.item_id);
    if (!record) GameLog::printError("equipment: no Equipment record ", e.item_id);
    return record;
}

// Gives -1 both when no pet is selected and when the selected id has no Pet record.
int EquipmentPopup::selectedCorps() const {
    const Pet* pet = selectedPet_.empty() ? nullptr : lookups::pet(selectedPet_);
    return pet ? pet->corps_id : -1;
}

// Looks the record up directly and not through recordOf, so a bag piece without a record is passed
// over without an error being logged on each refill.
bool EquipmentPopup::fitsSelected(const GearEntry& e) const {
    if (selectedPet_.empty()) return false;
    const Equipment* record = lookups::equipment(e.item_id);
    return record && equipmentrules::fits(*record, selectedCorps());
}

std::vector<EquipmentPopup::GearEntry> EquipmentPopup::getCurrentEquipmentArray() const {
    std::vector<GearEntry> out;
    if (selectedPet_.empty()) return out;
    for (const auto& e : lists_.bag)
        if (fitsSelected(e)) out.push_back(e);
    return out;
}

// A negative slot is accepted and means no slot: callers pass -1 when a piece has no record to
// take its type from.
std::optional<EquipmentPopup::GearEntry> EquipmentPopup::wornIn(int slot) const {
    if (slot < 0) return std::nullopt;
    return equipmentrules::slotsOf(lists_.worn, selectedPet_)[static_cast<std::size_t>(slot)];
}

void EquipmentPopup::setField(const std::string& child, const std::string& value) {
    if (auto t = _currentlyMC->getChild<TextField>(child)) t->setText(value);
}

void EquipmentPopup::setStat(const std::string& child, const std::string& value) {
    if (auto t = stats_->getChild<TextField>(child)) t->setText(value);
}

std::string EquipmentPopup::fieldText(const std::string& child) const {
    auto t = _currentlyMC->getChild<TextField>(child);
    return t ? t->text() : "";
}

std::string EquipmentPopup::statText(const std::string& child) const {
    auto t = stats_->getChild<TextField>(child);
    return t ? t->text() : "";
}

// Empty places in the player's pet list are skipped, but the index kept is the one in that list:
// for pets A, none, C the cells carry 0 and 2.
ScrollList::Data EquipmentPopup::petData() const {
    ScrollList::Data data;
    Player* p = player();
    if (!p) return data;
    const auto& pets = p->pets();
    for (std::size_t i = 0; i < pets.size(); ++i)
        if (pets[i])
            data.push_back(
                Value::object({{"index", static_cast<double>(i)}, {"itemid", pets[i]->itemid()}}));
    return data;
}

SpritePtr EquipmentPopup::getCRect(const std::string& petId) const {
    return !selectedPet_.empty() && petId == selectedPet_ ? selection_ : nullptr;
}

// --- selecting ---------------------------------------------------------------

void EquipmentPopup::changeTab(const std::string& petId, const std::string& equipmentId,
                               bool click) {
    // An empty petId selects the player's first pet, or none if there is no player or pet. The
    // order below matters: pending changes are sent under the old selection, then the selection
    // moves, and after that the lists are reread and drawn.
    Player* p = player();
    std::string next = petId;
    if (next.empty()) {
        next.clear();
        if (p)
            for (const auto& pet : p->pets())
                if (pet) {
                    next = pet->itemid();
                    break;
                }
    }
    // A pending batch belongs to the pet shown: it is sent before another
    // pet is selected, so no change is lost or sent under another snapshot.
    if (snapshot_ && next != selectedPet_) sendBatch(next.empty() ? Value(Null{}) : Value(next));
    // Has to be worked out before the assignment below, which makes the two ids equal.
    const bool changed = next != selectedPet_;
    selectedPet_ = next;
    // Without a petId the pet row is refilled from its first page. With one the row is left as it
    // is, and if click is false the matching cell's onClick is run from here. selectedPet_ is
    // already set by then, so a changePet for that pet coming out of it would return at once.
    if (petId.empty()) {
        if (petList_) petList_->setData(petData(), 0);
    } else if (!click && petList_) {
        for (const auto& c : petList_->panelItems)
            if (auto* cell = dynamic_cast<petIconPanel*>(c.get()))
                if (cell->petId() == petId) cell->onClick(nullptr);
    }
    lists_ = p ? equipmentrules::initData(*p) : equipmentrules::Lists{};
    refillGear();

    const auto fitting = getCurrentEquipmentArray();
    // With no piece asked for, the worn ones are shown in turn and the last one in the list stays.
    // If the pet wears nothing, the first fitting bag piece is shown, or the info area is emptied
    // when there is none.
    if (equipmentId.empty()) {
        bool shown = false;
        for (const auto& e : lists_.worn)
            if (e.petitemid == selectedPet_ && !selectedPet_.empty()) {
                dealequipmentInfo(e);
                shown = true;
            }
        if (!shown)
            dealequipmentInfo(fitting.empty() ? std::nullopt
                                              : std::optional<GearEntry>(fitting.front()));
    } else {
        // The search covers the fitting bag pieces; if the id is not among them, the info area
        // keeps what it showed before.
        for (const auto& e : fitting)
            if (e.item_id == equipmentId) {
                dealequipmentInfo(e);
                break;
            }
    }
    if (!snapshot_ || changed || !petId.empty()) takeSnapshot();

    // The old picture is disposed of and detached before a new one is made; otherwise the pictures
    // of earlier pets would pile up in body_.
    if (bodyPicture_) {
        bodyPicture_->dispose();
        bodyPicture_->removeFromParent();
        bodyPicture_.reset();
    }
    if (!selectedPet_.empty()) {
        const Pet* pet = lookups::pet(selectedPet_);
        bodyPicture_ = std::make_shared<Image>(MapConfig::getInstance().getEquipmentAssectUrl(
            "pets/" + (pet ? pet->base_cache_key : "")));
        bodyPicture_->setMouseEnabled(false);
        body_->addChild(bodyPicture_);
        showEquipmentB();
    } else {
        clearSlotPictures();
    }
    showPetText();
}

// An engaged snapshot_ is what batchPending reports. With no pet selected there is nothing to
// compare later, so it is cleared.
void EquipmentPopup::takeSnapshot() {
    if (selectedPet_.empty()) {
        snapshot_.reset();
        return;
    }
    snapshot_ = equipmentrules::slotsOf(lists_.worn, selectedPet_);
}

// Sends while the old pet is still selected. The send inside changeTab then does nothing for this
// switch, because sendBatch has already cleared the snapshot.
void EquipmentPopup::changePet(const std::string& petId) {
    if (petId == selectedPet_) return;
    sendBatch(Value(petId));
    changeTab(petId);
}

void EquipmentPopup::refillGear() {
    ScrollList::Data data;
    for (const auto& e : getCurrentEquipmentArray()) data.push_back(valueOf(e));
    // The page count is taken before the move below, which leaves data without its contents.
    const int pages = equipmentrules::pageCount(data.size());
    if (gearList_) gearList_->setData(std::move(data), 0);
    makePoints(pages);
}

// Rebuilds the row of page points with the first one highlighted, matching refillGear, which puts
// the grid back to index 0. A single page gets no points.
void EquipmentPopup::makePoints(int pages) {
    if (!points_) return;
    points_->removeChildren();
    if (pages <= 1) return;
    double x = 0;
    for (int i = 0; i < pages; ++i) {
        auto clip = SymbolRegistry::global().createClip(POINT_ART);
        if (!clip) break;
        if (auto c = std::dynamic_pointer_cast<Clip>(clip)) c->gotoAndStop(i == 0 ? 1 : 2);
        clip->setPosition(x, 0);
        x += clip->width() + 6;
        points_->addChild(clip);
    }
    // Centres the row in the right half. x includes a gap after the last point, so 6 is taken off:
    // three points 10 wide give x = 48 and a row of 42, placed at 380 + (380 - 42) / 2 = 549.
    points_->setX(kHalf + (kHalf - (x - 6)) / 2);
}

void EquipmentPopup::showPoint(int index) {
    if (!points_) return;
    for (int i = 0; i < points_->numChildren(); ++i)
        if (auto c = std::dynamic_pointer_cast<Clip>(points_->getChildAt(i)))
            c->gotoAndStop(i == index ? 1 : 2);
}

// --- drawing -----------------------------------------------------------------

void EquipmentPopup::clearSlotPictures() {
    // The first two children of a slot clip are kept as its own art, and whatever lies from index
    // 2 up is removed as an added picture. Art with a different number of children would need this
    // number, and the one in disboard, changed.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slotPresses_[i].dispose();
        while (slots_[i] && slots_[i]->numChildren() > 2) slots_[i]->removeChildAt(2);
        if (auto name = slots_[i] ? slots_[i]->getChild<DisplayObject>("slotName") : nullptr)
            name->setVisible(true);
        if (slotPictures_[i]) slotPictures_[i]->dispose();
        slotPictures_[i].reset();
    }
}

// Clears first, so it can be called after any change without stacking pictures or leaving old
// press listeners behind.
void EquipmentPopup::showEquipmentB() {
    clearSlotPictures();
    Player* p = player();
    if (!p || selectedPet_.empty()) return;
    const auto slots = equipmentrules::slotsOf(lists_.worn, selectedPet_);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The slot's name shows only while nothing covers it.
        if (auto name = slots_[i]->getChild<DisplayObject>("slotName"))
            name->setVisible(!slots[i]);
        if (!slots[i]) continue;
        const Equipment* record = recordOf(*slots[i]);
        if (!record) continue;
        auto picture = std::make_shared<Image>(record->pictureUrl(
            MapConfig::getInstance(), equipmentrules::qualityOf(*p, slots[i]->dataid)));
        picture->setButtonMode(true);
        slots_[i]->addChild(picture);
        slotPictures_[i] = picture;
        // The listener captures this copy by value, since the loop variable is gone by the time of
        // a press. The handle goes into slotPresses_ so that clearSlotPictures can end it.
        const int slot = static_cast<int>(i);
        slotPresses_[i] =
            picture->listen(MouseEvent::MOUSE_DOWN, [this, slot](Event&) { pressSlot(slot); });
    }
}

void EquipmentPopup::dealequipmentInfo(const std::optional<GearEntry>& entry) {
    framePicture_->reloadImage("");
    wornLabel_->setText("");
    Player* p = player();
    const Equipment* record = entry ? recordOf(*entry) : nullptr;
    if (!entry || !p) {
        // An empty path keeps the last picture drawn: the frame is emptied
        // by hiding it.
        framePicture_->setVisible(false);
        // entry may be a reference to info_ itself, as flipInfoWorn passes it, so it must not be
        // read after this reset.
        info_.reset();
        for (const char* c : {"e1", "e2", "e4", "e5", "e6", "e7"}) setField(c, "");
        if (auto label = button_->getChild<TextField>("ButtonText"))
            label->setText(text("guiEquipmentButton"));
        return;
    }
    info_ = entry;
    framePicture_->setVisible(true);
    if (record)
        framePicture_->reloadImage(record->pictureUrl(
            MapConfig::getInstance(), equipmentrules::qualityOf(*p, entry->dataid)));
    if (entry->worn()) wornLabel_->setText(text("equipment_use1"));
    // A piece without a record is still shown, with its item id in place of the name and the corps
    // and type left empty.
    setField("e1", record ? text(record->getNameKey()) : entry->item_id);
    std::string corps;
    if (record)
        for (const auto& key : equipmentrules::corpsKeys(*record)) {
            if (!corps.empty()) corps += " , ";
            corps += text(key);
        }
    setField("e2", corps);
    setField("e5", record ? text(record->type) : "");
    setField("e7", text("zhiye"));
    setField("e4", std::to_string(entry->strengthen));
    // The value and the strengthening bonus are shown side by side, not added up: 12 and 3 read
    // "12+3".
    setField("e6", std::to_string(equipmentrules::valueOf(*p, *entry)) + "+" +
                       std::to_string(equipmentrules::strengthenBonus(*p, *entry)));
    if (auto label = button_->getChild<TextField>("ButtonText"))
        label->setText(text(entry->worn() ? "dropequipment" : "guiEquipmentButton"));
}

void EquipmentPopup::showPetText() {
    Player* p = player();
    const Pet* pet = selectedPet_.empty() ? nullptr : lookups::pet(selectedPet_);
    if (!p || !pet) {
        for (int i = 1; i <= 6; ++i) setStat("info" + std::to_string(i), "");
        for (const char* c : {"level", "petname", "type"}) setField(c, "");
        return;
    }
    // A pet without stored info is shown at level 1.
    const auto info = GameObjectManager::getInstance().getPlayerPetInfo(selectedPet_);
    const std::int32_t level = info ? info->level : 1;
    const PetLevel* row = lookups::petLevel(level);
    const auto slots = equipmentrules::slotsOf(lists_.worn, selectedPet_);
    // An empty slot gives no value, which is not the same as a bonus of 0: plus() turns it into an
    // empty text, so an attack of 20 reads "20" without a weapon and "20+5" with a bonus of 5.
    auto bonus = [&](int slot) -> std::optional<std::int32_t> {
        const auto& e = slots[static_cast<std::size_t>(slot)];
        if (!e) return std::nullopt;
        return equipmentrules::gearBonus(*p, *e);
    };
    auto plus = [&](int slot) {
        const auto b = bonus(slot);
        return b ? "+" + std::to_string(*b) : std::string();
    };
    setField("level", "Lv." + std::to_string(level));
    setField("petname", text(pet->name));
    setField("type", text("corps_weapon_" + std::to_string(pet->corps_id)));
    // Slot numbers follow the captions from init: weapon is slot 0, armor 1, shoes 2 and ring 3.
    // Attack and armor have a base value of the pet in front; ring and shoes show the bonus alone,
    // 0 when the slot is empty.
    setStat("info1", std::to_string(pet->getLevelHelth(level, row)));
    setStat("info2", text(pet->critSkillCaptionKey()));
    setStat("info3", std::to_string(pet->getATK(level, row)) + plus(0));
    setStat("info4", std::to_string(bonus(3).value_or(0)));
    setStat("info5", std::to_string(pet->armor) + plus(1));
    setStat("info6", std::to_string(bonus(2).value_or(0)));
}

// --- changing ----------------------------------------------------------------

void EquipmentPopup::setId(const GearEntry& entry) {
    // Marks the piece being dragged from the grid. bagDragArmed_ tells this apart from
    // setIdAndChange, which sets putOn_ with no drag; onScreenRelease asks for both.
    putOn_ = entry.dataid;
    putOnItem_ = entry.item_id;
    bagDragArmed_ = true;
}

void EquipmentPopup::destoryDataid() {
    putOn_ = -1;
    bagDragArmed_ = false;
}

// Carries out the change described by the pair. With leaving_ 7 and putOn_ -1 the call is (7, 0),
// taking off; with -1 and 12 it is (-1, 12), putting on; with 7 and 12 it is (7, 12), an exchange.
// Note that taking off passes 0, not -1. Equal values, such as both -1, mean there is nothing to
// do.
void EquipmentPopup::doChange() {
    if (putOn_ == leaving_ || selectedPet_.empty()) return;
    Player* p = player();
    if (!p) return;
    if (putOn_ == -1) {
        p->changeEquipment(leaving_, 0, selectedPet_);
    } else {
        // incoming and out point into lists_, which afterChange replaces, so neither may be used
        // once that has run.
        const GearEntry* incoming = nullptr;
        for (const auto& e : lists_.bag)
            if (e.dataid == putOn_) incoming = &e;
        if (!incoming) return;
        if (leaving_ != -1) {
            const GearEntry* out = nullptr;
            for (const auto& e : lists_.worn)
                if (e.dataid == leaving_) out = &e;
            // Exchanging a piece for one of the same item, strengthening and quality makes no
            // difference to the pet, so the player is not called; afterChange still runs and
            // clears the pair.
            const bool same = out && out->item_id == incoming->item_id &&
                              out->strengthen == incoming->strengthen &&
                              equipmentrules::qualityOf(*p, out->dataid) ==
                                  equipmentrules::qualityOf(*p, incoming->dataid);
            if (!same) p->changeEquipment(leaving_, putOn_, selectedPet_);
        } else {
            p->changeEquipment(-1, putOn_, selectedPet_);
        }
    }
    afterChange();
}

// The lists are reread before the redraws, which all work from lists_. The info area is not
// refreshed here; that is left to flipInfoWorn, which the callers run afterwards.
void EquipmentPopup::afterChange() {
    putOn_ = -1;
    leaving_ = -1;
    picked_.reset();
    bagDragArmed_ = false;
    if (Player* p = player()) lists_ = equipmentrules::initData(*p);
    showEquipmentB();
    refillGear();
    showPetText();
    auto& quests = services().quests();
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
    // Lifts the lock that activate sets during the new user's help, so the screen can be closed
    // again once a piece has been changed.
    canChangeTab = true;
    userChanged_ = true;
    quests.updateQuestsTasks(TaskActions::TIANJIAZHUANBEI, selectedPet_, false, 1, true);
}

// info_ is a copy that does not follow lists_, so its owner is switched by hand: "0" puts it in
// the bag, the pet's id makes it worn. Drawing it again updates the worn label and the button
// text.
void EquipmentPopup::flipInfoWorn() {
    if (!info_) return;
    info_->petitemid = info_->worn() ? "0" : selectedPet_;
    dealequipmentInfo(info_);
}

void EquipmentPopup::onScreenRelease(MouseEvent& e) {
    if (!EquipmentPanel::cloneIcon() || putOn_ == -1 || !bagDragArmed_) return;
    // Just the left half of the stage takes the drop: with a stage width of 800, a release at 399
    // puts the piece on and one at 400 does not.
    if (e.stageX() >= host_.stageWidth / 2) return;
    GearEntry incoming;
    bool found = false;
    for (const auto& b : lists_.bag)
        if (b.dataid == putOn_) {
            incoming = b;
            found = true;
        }
    if (!found || !fitsSelected(incoming)) return;
    const Equipment* record = recordOf(incoming);
    const auto out = wornIn(record ? equipmentrules::slotOf(record->type) : -1);
    // A piece already in that slot becomes the leaving one, which makes this an exchange; an empty
    // slot gives -1 and a plain putting on.
    leaving_ = out ? out->dataid : -1;
    doChange();
    flipInfoWorn();
}

void EquipmentPopup::pressSlot(int slot) {
    if (!canChangeTab || !stage()) return;
    const auto worn = wornIn(slot);
    if (!worn) return;
    // picked_ and leaving_ prepare for a drop on the grid, where disboard takes the piece off. It
    // is also shown in the info area, so that flipInfoWorn later acts on this same piece.
    picked_ = worn;
    leaving_ = worn->dataid;
    dealequipmentInfo(worn);
    auto picture = slotPictures_[static_cast<std::size_t>(slot)];
    // Both callbacks hold the picture by value: a redraw during the drag may drop it from
    // slotPictures_, and the filter must still be set and removed on the picture that was pressed.
    // A release with no drop taken just clears the choice and changes nothing.
    slotDrag_.start(
        *stage(), picture,
        [this, picture](const std::shared_ptr<Bitmap>&, MouseEvent& e) {
            // The stage's handler: the cells' drop has run before it.
            e.stopPropagation();
            if (picture) GameViewUtils::removeFilter(*picture);
            leaving_ = -1;
            picked_.reset();
        },
        [picture] {
            if (picture) GameViewUtils::addFilter(*picture, GameViewUtils::HighlightFilter);
        });
}

// Takes off the piece chosen by pressSlot, and does nothing without one. putOn_ is set to -1 so
// that an id left from a grid drag cannot turn this into an exchange.
void EquipmentPopup::disboard() {
    if (!picked_) return;
    putOn_ = -1;
    leaving_ = picked_->dataid;
    const Equipment* record = recordOf(*picked_);
    const int slot = record ? equipmentrules::slotOf(record->type) : -1;
    if (slot >= 0) {
        auto& clip = slots_[static_cast<std::size_t>(slot)];
        while (clip->numChildren() > 2) clip->removeChildAt(2);
    }
    doChange();
    flipInfoWorn();
}

// Puts the piece on in place of whatever is in its slot. If it does not fit the selected pet, the
// pair is cleared again so that no later step picks it up.
void EquipmentPopup::setIdAndChange(const GearEntry& entry) {
    putOn_ = entry.dataid;
    putOnItem_ = entry.item_id;
    const Equipment* record = recordOf(entry);
    const auto out = wornIn(record ? equipmentrules::slotOf(record->type) : -1);
    leaving_ = out ? out->dataid : -1;
    if (fitsSelected(entry))
        doChange();
    else
        putOn_ = leaving_ = -1;
}

void EquipmentPopup::clickeqinfo() {
    if (!info_) return;
    if (!info_->worn()) {
        if (services().help().currentStepId() == 90103) canChangeTab = true;
        // Asked beforehand because setIdAndChange does not report whether it went ahead; for an
        // unfit piece the info area must not be switched to worn.
        const bool fit = fitsSelected(*info_);
        setIdAndChange(*info_);
        if (!fit) return;
    } else {
        leaving_ = info_->dataid;
        putOn_ = -1;
        doChange();
    }
    flipInfoWorn();
}

// --- sending, opening, closing ----------------------------------------------

void EquipmentPopup::sendBatch(const Value& id) {
    // Without a snapshot there is nothing to send, so repeated calls do no harm. The current slots
    // are read afresh from the player, not from lists_, and for selectedPet_, which must not have
    // moved on yet. id names the pet switched to, or is null when the screen closes.
    if (!snapshot_) return;
    const auto current = equipmentrules::slotsOf(
        player() ? equipmentrules::initData(*player()).worn : std::vector<GearEntry>{},
        selectedPet_);
    const auto b = equipmentrules::batch(*snapshot_, current);
    // Cleared before the early return as well, so a snapshot is used up by one comparison whether
    // or not anything had changed.
    snapshot_.reset();
    if (b.empty()) return;
    std::make_shared<UpdateEquipmentCommand>(UpdateEquipmentCommand::SWITCHOVER, b.oldArr, b.newArr,
                                             id.isNullish() ? Value(Null{}) : id, 0)
        ->execute();
}

// During the new user's help the screen goes to a fixed pet and is locked by canChangeTab, which
// stops slot presses and closing until afterChange or clickeqinfo lifts it.
void EquipmentPopup::activate() {
    if (services().help().inHelpingForNewUser()) {
        canChangeTab = false;
        changeTab("940101");
        services().help().doNextStep();
    } else {
        canChangeTab = true;
    }
}

void EquipmentPopup::clickToClose() {
    if (services().help().inHelpingForNewUser() && userChanged_) services().help().doNextStep();
    // A locked screen stays open, with its drag, pictures and pending batch untouched.
    if (!canChangeTab) return;
    slotDrag_.cancel();
    clearSlotPictures();
    // Must come before the selection is cleared, since sendBatch looks up the worn slots by
    // selectedPet_. Null stands for no next pet.
    sendBatch(Value(Null{}));
    selectedPet_.clear();
    onClickClose();
}

}  // namespace dvk
