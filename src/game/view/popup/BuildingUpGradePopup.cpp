/*
 * Fills one shared screen from a building's record and the upgrade tables, then acts on its single
 * button. open() passes the map view to getBuilding(), which clears the previous pictures, finds
 * the row of the next level, tests player level and coins, and stores the outcome in action_. The
 * fill helpers then add pictures and set the bars according to the building's id and type, and
 * pressButton() later carries out the stored action. Because the screen is reused, a fill must
 * reset whatever an earlier building left behind: texts, visibility, costs and the images tracked
 * in pictures_.
 */
#include "game/view/popup/BuildingUpGradePopup.h"

#include <algorithm>
#include <cmath>

#include "game/business/UpgradeBuildingCommand.h"
#include "game/model/Building.h"
#include "game/model/BuildingUpgrade.h"
#include "game/model/Product.h"
#include "game/model/RecordFormats.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/view/effect/BuildingUpgradeEffect.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/TextField.h"
#include "game/view/popup/ScreenKeeper.h"

namespace dvk {

namespace {

constexpr const char* kMainCity = "200001";
constexpr std::uint32_t kPassed = 0x000000, kFailed = 0xff0000;
constexpr int kPicture = 100, kSmallPicture = 56, kDigit = 20;

using UpgradeScreenKeeper = ScreenKeeper<BuildingUpGradePopup>;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

// The added comma flushes the last part, so "11,12" gives two entries. Empty parts inside the list
// are kept, so "11,,13" gives three and later entries keep their position, which matters because
// callers index the result by level. An empty list returns early; otherwise it would yield one
// empty entry.
std::vector<std::string> splitComma(const std::string& list) {
    std::vector<std::string> out;
    if (list.empty()) return out;
    std::string part;
    for (char c : list + ",") {
        if (c != ',') {
            part += c;
            continue;
        }
        out.push_back(part);
        part.clear();
    }
    return out;
}

// The children of the three comparison rows, five to a row: bar, next level's bar, icon, text and
// button. A child missing from this table would not be hidden or shown again with the rest when
// the screen is refilled.
const char* const kComparison[] = {"coin", "coinnext", "coinIcon", "t1", "b1",
                                   "food", "foodnext", "foodIcon", "t2", "b2",
                                   "v",    "vnext",    "vIcon",    "t3", "b3"};

void setCaption(Clip& button, const std::string& caption) {
    if (auto label = button.getChild<TextField>("ButtonText")) label->setText(caption);
}

std::string shopPicture(const Building& b) {
    return MapConfig::getInstance().getValue("shop_assets_url") + "/building/" + b.base_cache_key +
           ".png";
}

}  // namespace

std::shared_ptr<BuildingUpGradePopup> BuildingUpGradePopup::sharedInstance() {
    return UpgradeScreenKeeper::shared();
}

BuildingUpGradePopup& BuildingUpGradePopup::instance() {
    return *sharedInstance();
}

// getBuilding() resets view_ and sets it again only once it has found a building, so an empty
// view_ here means the fill failed and the screen is not queued. A building at its last level
// keeps its view and is still shown.
void BuildingUpGradePopup::open(const MapObjectRefPtr& building) {
    auto screen = sharedInstance();
    screen->getBuilding(building);
    if (!screen->view_) return;
    PopupManager::instance().addPopup(screen);
}

BuildingUpGradePopup::BuildingUpGradePopup() : GeneralPopup(-1, -1, ART) {}

void BuildingUpGradePopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    for (int i = 1; i <= 5; ++i) artChild<DisplayContainer>("img" + std::to_string(i));
    for (int i = 2; i <= 5; ++i) artChild<DisplayContainer>("num" + std::to_string(i));
    for (const char* name : kComparison) artChild(name);
    button_ = artChild<Clip>("b");
    registerPopupButton(
        button_, [this] { pressButton(); }, "");
}

// Looks for a text field of that name first, then for a button of that name and its "ButtonText"
// caption. An absent child and an empty text both come back as an empty string.
std::string BuildingUpGradePopup::childText(const std::string& name) const {
    auto t = _currentlyMC ? _currentlyMC->getChild<TextField>(name) : nullptr;
    if (t) return t->text();
    auto b = _currentlyMC ? _currentlyMC->getChild<DisplayContainer>(name) : nullptr;
    auto caption = b ? b->getChild<TextField>("ButtonText") : nullptr;
    return caption ? caption->text() : std::string();
}

// A missing text field gives 0, the same value as kPassed, so a result of 0 alone does not prove
// that the field exists.
std::uint32_t BuildingUpGradePopup::childColor(const std::string& name) const {
    auto t = _currentlyMC ? _currentlyMC->getChild<TextField>(name) : nullptr;
    return t ? t->format().color : 0;
}

bool BuildingUpGradePopup::childVisible(const std::string& name) const {
    auto c = _currentlyMC ? _currentlyMC->getChildByName(name) : nullptr;
    return c && c->visible();
}

// 0 stands for a missing clip; the bars themselves are set to frames 1 to 101 by showOutputs().
int BuildingUpGradePopup::childFrame(const std::string& name) const {
    auto c = _currentlyMC ? _currentlyMC->getChild<Clip>(name) : nullptr;
    return c ? c->currentFrame() : 0;
}

// Only children that are Image objects are reported, so the holder's own artwork is left out.
std::vector<std::string> BuildingUpGradePopup::slotPictures(const std::string& slot) const {
    std::vector<std::string> out;
    auto holder = _currentlyMC ? _currentlyMC->getChild<DisplayContainer>(slot) : nullptr;
    if (!holder) return out;
    for (const auto& child : holder->children())
        if (auto* image = dynamic_cast<Image*>(child.get())) out.push_back(image->currentUrl());
    return out;
}

void BuildingUpGradePopup::setText(const std::string& child, const std::string& value) {
    artChild<TextField>(child)->setText(value);
}

// Starts from the field's current format and changes the colour alone, so the other format
// settings of the field survive.
void BuildingUpGradePopup::setColor(const std::string& child, bool passed) {
    auto t = artChild<TextField>(child);
    TextFormat f = t->format();
    f.color = passed ? kPassed : kFailed;
    t->setFormat(f);
}

void BuildingUpGradePopup::show(std::initializer_list<const char*> children, bool on) {
    for (const char* name : children) artChild(name)->setVisible(on);
}

// The image is held twice: by the slot, which displays it, and by pictures_, which lets
// clearSlots() find it again. An image added to a slot without being recorded here would stay on
// the shared screen for the next building.
void BuildingUpGradePopup::addPicture(const std::string& slot, const std::string& url, double x,
                                      double y, int w, int h) {
    auto holder = artChild<DisplayContainer>(slot);
    auto image = std::make_shared<Image>(url, w, h);
    image->setPosition(x, y);
    image->setMouseEnabled(false);
    holder->addChild(image);
    pictures_.push_back(image);
}

// The plus sign is kDigit wide and the number starts at kNumberGap, both 20, so the two stand side
// by side. The whole number names one icon: 12 asks for the icon "12", not for a "1" and a "2".
void BuildingUpGradePopup::addPlusAndNumber(int slot, std::int32_t n) {
    const std::string name = "num" + std::to_string(slot);
    auto& config = MapConfig::getInstance();
    addPicture(name, config.getIconAssectUrl("jiahao"), 0, 0, kDigit, kDigit);
    addPicture(name, config.getIconAssectUrl(std::to_string(n)), kNumberGap, 0, kDigit, kDigit);
}

// Removes just the images this screen added and leaves the slots' own children alone. With
// pictures_ empty it does nothing, so calling it on close and again on the next fill is harmless.
void BuildingUpGradePopup::clearSlots() {
    for (const auto& image : pictures_) {
        image->dispose();
        image->removeFromParent();
    }
    pictures_.clear();
}

// Sets the whole state of the screen, so it also serves to refresh it after coins were bought. Old
// pictures and the old view go first, so that a failed lookup leaves neither the previous
// building's pictures nor a view that pressButton() could upgrade.
void BuildingUpGradePopup::getBuilding(const MapObjectRefPtr& view) {
    clearSlots();
    view_.reset();
    auto* record = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    const Building* building = record ? record->building() : nullptr;
    if (!record || !building) {
        GameLog::printError("upgrade screen: the view shows no building");
        return;
    }
    view_ = view;
    addPicture("img1", shopPicture(*building), 0, 0, kPicture, kPicture);
    button_->gotoAndStop(1);
    titleText().setText(text(building->name));
    const std::vector<std::string> upgrades = splitComma(building->upgrade);
    const std::int32_t level = record->level();
    const std::int32_t next = level + 1;
    // Entry n - 1 of the list is the upgrade to level n. With "11,12,13", level 1 has next = 2 and
    // takes index 1, "12"; level 3 has next = 4, more than the three entries, so it is the last
    // level.
    last_ = next > static_cast<std::int32_t>(upgrades.size());
    const BuildingUpgrade* row = nullptr;
    if (!last_) {
        const std::string& id = upgrades[static_cast<std::size_t>(next - 1)];
        row = GameObjectManager::getInstance().buildingUpgradeMap().find(RecordKey(id));
        if (!row) {
            GameLog::printError("upgrade screen: building ", building->id, " upgrade lists ", id,
                                ", which names no BuildingUpgrade row");
            // A listed id without a row is treated like the last level, which keeps row from being
            // read as null further down.
            last_ = true;
        }
    }
    if (last_) {
        setText("level", "");
        setText("upgrade", "");
        for (const char* name : kComparison) artChild(name)->setVisible(false);
        // The earlier building's results and cost are wiped as well, since the accessors would
        // otherwise go on reporting them for this one.
        levelPassed_ = coinPassed_ = false;
        coinCost_ = 0;
        cost_ = ResourceChange();
        action_ = Action::Close;
        setCaption(*button_, text("close"));
        return;
    }
    coinCost_ = row->coin_cost;
    // A cost is written as a negative change: a price of 120 becomes coin -120. The same object
    // serves the check here and the offer in pressButton().
    cost_ = ResourceChange{{"coin", -static_cast<double>(coinCost_)}};
    const Player* player = GameObjectManager::getInstance().activePlayer();
    // Without an active player the level counts as not reached.
    levelPassed_ = player && player->level() >= row->unlock_level;
    setText("level", std::to_string(row->unlock_level));
    setColor("level", levelPassed_);
    coinPassed_ = GameObjectManager::getInstance().checkUserStatus(cost_, false);
    setText("upgrade", std::to_string(coinCost_));
    setColor("upgrade", coinPassed_);
    // Missing coins decide before a missing level: short of coins gives OfferCoins whether or not
    // the level is reached, while enough coins with too low a level gives Close. OfferCoins
    // carries the same caption as Upgrade.
    if (levelPassed_ && coinPassed_) {
        action_ = Action::Upgrade;
    } else {
        action_ = coinPassed_ ? Action::Close : Action::OfferCoins;
    }
    setCaption(*button_, text(action_ == Action::Close ? "close" : "building_click_upgrade"));
    // The previous building may have hidden these rows, so they are all shown first and the
    // branches below hide what does not apply.
    for (const char* name : kComparison) artChild(name)->setVisible(true);
    if (building->id == kMainCity) showAllowance(*record);
    const std::string& type = building->type();
    if (type == "industry") {
        for (const char* name : kComparison) artChild(name)->setVisible(false);
        showUnlocks(*building, next);
    } else if (type == "government" || type == "house") {
        showOutputs(*building, level);
    } else {
        show({"coinnext", "coin"}, false);
    }
}

// Shows by how many the limit of each building kind grows at the next level. Without a row for
// that level the slots stay empty, as getBuilding() has already cleared them.
void BuildingUpGradePopup::showAllowance(const PlayerBuilding& record) {
    const auto& rows = GameObjectManager::getInstance().buildingMaxNumMap();
    const BuildingUpgrade* next = rows.find(RecordKey(std::to_string(record.level() + 1)));
    const BuildingUpgrade* now = rows.find(RecordKey(std::to_string(record.level())));
    if (!next) return;
    int slot = 2;
    for (const auto& entry : recordformats::parseItemCountList(next->num)) {
        // Slots run from 2 to 1 + kSlots = 5, so entries after the fourth one shown are dropped.
        // An entry with an unknown building is logged and uses up no slot.
        if (slot > 1 + kSlots) break;
        // A limit of 3 now and 5 at the next level shows "+2". If the current level has no row,
        // the count before is 0 and the full 5 is shown.
        const std::int32_t before = now ? now->getNumByItemId(entry.id) : 0;
        const Building* kind = lookups::building(entry.id);
        if (!kind) {
            GameLog::printError("upgrade screen: BuildingMaxNum ", next->id, " lists building ",
                                entry.id, ", which names no row");
            continue;
        }
        addPicture("img" + std::to_string(slot), shopPicture(*kind), 0, 0, kSmallPicture,
                   kSmallPicture);
        addPlusAndNumber(slot, entry.count - before);
        ++slot;
    }
}

void BuildingUpGradePopup::showUnlocks(const Building& building, std::int32_t nextLevel) {
    int slot = 2;
    for (const std::string& id : splitComma(building.input_id)) {
        if (slot > 1 + kSlots) break;
        const Product* product = lookups::product(id);
        if (!product) {
            GameLog::printError("upgrade screen: building ", building.id, " input_id lists ", id,
                                ", which names no Product row");
            continue;
        }
        // Only products that open exactly at the next level take a slot; those of lower or higher
        // levels are passed over.
        if (product->building_level != nextLevel) continue;
        addPicture("img" + std::to_string(slot),
                   MapConfig::fillTemplate(
                       MapConfig::getInstance().getValue("industryIcon_assets_url"), product->name),
                   0, 0, kSmallPicture, kSmallPicture);
        addPlusAndNumber(slot, 1);
        ++slot;
    }
}

// Each bar shows its level's share of the maximum output; a missing entry
// or a maximum of 0 hides the comparison.
void BuildingUpGradePopup::showOutputs(const Building& building, std::int32_t level) {
    const std::vector<std::string> ids = splitComma(building.input_id);
    // Turns a list position into a product, giving null outside the list or for an unknown id.
    // Level n uses index n - 1, so the current product is at level - 1 and the next one at level.
    auto productAt = [&](std::int32_t index) -> const Product* {
        if (index < 0 || index >= static_cast<std::int32_t>(ids.size())) return nullptr;
        return lookups::product(ids[static_cast<std::size_t>(index)]);
    };
    const Product* current = productAt(level - 1);
    const Product* next = productAt(level);
    const Product* max =
        ids.empty() ? nullptr : productAt(static_cast<std::int32_t>(ids.size()) - 1);
    const Player* player = GameObjectManager::getInstance().activePlayer();
    struct Line {
        const char *bar, *nextBar, *button, *icon, *text;
        bool first;
        std::int32_t outputId;
    };
    // The coin row reads a product's first output and the food row its second. A row appears only
    // if the current product's output in that place has the item id given here.
    const Line lines[] = {{"coin", "coinnext", "b1", "coinIcon", "t1", true, 100001},
                          {"food", "foodnext", "b2", "foodIcon", "t2", false, 100003}};
    for (const Line& l : lines) {
        bool shown = false;
        if (current && next && max) {
            auto id = [&](const Product& p) {
                return l.first ? p.output_item1_id : p.output_item2_id;
            };
            auto qty = [&](const Product& p) {
                return l.first ? p.getOutputItem1Qty(player) : p.output_item2_qty;
            };
            const std::int32_t top = qty(*max);
            if (id(*current) == l.outputId && top > 0) {
                const std::int32_t a = qty(*current), b = qty(*next);
                // The text is the present output plus the gain: 50 now and 75 next reads "50+25".
                setText(l.text, std::to_string(a) + "+" + std::to_string(b - a));
                auto frame = [&](std::int32_t v) {
                    // Bars have one frame per percent, starting at 1. With a top of 200, an output
                    // of 50 is 25 percent and frame 26, and 75 is 37.5, rounded down to 37 and
                    // frame 38. The clamp keeps the result within 1 to 101 even for an output
                    // above the top.
                    return std::clamp(static_cast<int>(std::floor(v * 100.0 / top)), 0, 100) + 1;
                };
                artChild<Clip>(l.bar)->gotoAndStop(frame(a));
                artChild<Clip>(l.nextBar)->gotoAndStop(frame(b));
                shown = true;
            }
        }
        show({l.bar, l.nextBar, l.button, l.icon, l.text}, shown);
    }
    show({"vnext", "v", "vIcon", "t3", "b3"}, false);
}

// Acts on the action_ stored by the last fill and does not test level or coins again. Without a
// view there is nothing to upgrade, so it just closes.
void BuildingUpGradePopup::pressButton() {
    if (!view_) return close();
    switch (action_) {
        case Action::Upgrade: {
            auto view = view_;
            if (auto* iso = dynamic_cast<iso::IsoBuilding*>(view.get()))
                BuildingUpgradeEffect::instance().show(*iso);
            std::make_shared<UpgradeBuildingCommand>(view)->execute();
            auto& registry = GameObjectManager::getInstance();
            // The price is also taken from the local player record: 500 coins less a cost of 120
            // are stored as 380.
            if (Player* player = registry.activePlayer())
                registry.updatePlayer("coin", Value(player->coin - coinCost_));
            close();
            return;
        }
        case Action::OfferCoins: {
            // The screen stays open while the offer runs. The callback holds it weakly, so it does
            // nothing if the screen is gone by then; otherwise it refills the screen for the same
            // building, which works out colours and action_ anew.
            std::weak_ptr<DisplayObject> self = weak_from_this();
            MapObjectRefPtr view = view_;
            GameObjectManager::getInstance().checkUserStatus(cost_, true, [self, view](int) {
                if (auto screen = std::dynamic_pointer_cast<BuildingUpGradePopup>(self.lock()))
                    screen->getBuilding(view);
            });
            return;
        }
        case Action::Close:
            close();
            return;
    }
}

void BuildingUpGradePopup::clickToClose() {
    close();
}

// Both the button and clickToClose() leave through here, so the added pictures are released before
// the popup closes.
void BuildingUpGradePopup::close() {
    clearSlots();
    onClickClose();
}

}  // namespace dvk
