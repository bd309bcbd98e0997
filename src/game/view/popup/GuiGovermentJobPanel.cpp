/*
 * Shows one office of a building as a cell and lets the player hire a clerk for it. The setFor
 * functions store the slot, switch the art through look() and only then set the picture, texts and
 * button, because a frame change brings new children. They leave in action_ what press() will do.
 * hire() charges the player, turns the cell into a clerk's, adds the office to the shared building
 * record and tells the screen once no office is left open.
 */
#include "game/view/popup/GuiGovermentJobPanel.h"

#include <cstdlib>

#include "game/business/JoinBuildingByCashCommond.h"
#include "game/model/Building.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/GovernmentStaffPopup.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

// Contains "npc", the mark by which GovernmentStaffPopup::init() knows a clerk's office when the
// screen is next opened.
constexpr const char* kClerk = "npcgovernment";

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

std::string env(const char* key, const std::string& name) {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue(key), name);
}

}  // namespace

// atol reads the leading number, so "25" gives 25, and an empty text or one that starts with no
// number gives 0. The button's label and hire() both use this figure.
std::int32_t GuiGovermentJobPanel::clerkPrice(const Building& b) {
    return static_cast<std::int32_t>(std::atol(b.slot_cash_cost.c_str()));
}

GuiGovermentJobPanel::GuiGovermentJobPanel(std::shared_ptr<PlayerBuilding> building, int position,
                                           GovernmentStaffPopup* screen)
    : building_(std::move(building)), position_(position), screen_(screen) {
    art_ = SymbolRegistry::global().createClip(ART);
    // An empty clip stands in for missing art, so art_ is never null and the child lookups simply
    // find nothing.
    if (!art_) {
        GameLog::printError("office cell: no art ", ART);
        art_ = std::make_shared<Clip>();
    }
    addChild(art_);
    look(kOpenFrame);
}

GuiGovermentJobPanel::~GuiGovermentJobPanel() = default;

void GuiGovermentJobPanel::dispose() {
    click_.dispose();
    if (picture_) picture_->dispose();
}

std::string GuiGovermentJobPanel::childText(const std::string& name) const {
    if (auto t = art_->getChild<TextField>(name)) return t->text();
    if (auto button = art_->getChild<DisplayContainer>("Button_lock"))
        if (auto t = button->getChild<TextField>(name)) return t->text();
    return {};
}

// Each frame brings its own children: the title, the picture and the
// button are set again on it.
void GuiGovermentJobPanel::look(int frame) {
    // The old listener belongs to the button of the frame being left, so it is dropped before the
    // frame changes and a new one is set on the new frame's button.
    click_.dispose();
    art_->gotoAndStop(frame);
    if (auto button = art_->getChildByName("Button_lock")) {
        button->setButtonMode(true);
        click_ = button->listen(MouseEvent::CLICK, [this](Event& e) {
            e.stopPropagation();
            press();
        });
    }
    // In the constructor's call neither the slot nor the picture is set yet, and both steps are
    // skipped.
    if (!slot_.job.empty()) setPositionName(slot_.job);
    if (picture_) art_->addChild(picture_);
}

// The text key joins item id and job: item "301" with job "mayor" looks up "301_mayor". Without a
// building the key starts with the underscore.
void GuiGovermentJobPanel::setPositionName(const std::string& job) {
    if (auto t = art_->getChild<TextField>("Text_job"))
        t->setText(text((building_ ? building_->itemid() : std::string()) + "_" + job));
}

// One Image serves the cell for its whole life and is reloaded for each state. It sits 2 pixels
// inside the frame's "Image_employee"; on a frame without that child it keeps its last position.
void GuiGovermentJobPanel::setUrl(const std::string& url) {
    auto slot = art_->getChildByName("Image_employee");
    if (!picture_) picture_ = std::make_shared<Image>();
    picture_->reloadImage(url);
    picture_->setMouseEnabled(false);
    if (slot) picture_->setPosition(slot->x() + 2, slot->y() + 2);
    art_->addChild(picture_);
}

void GuiGovermentJobPanel::setUseMoneyButton() {
    action_ = Action::UseMoney;
    const Building* b = building_ ? building_->building() : nullptr;
    if (auto button = art_->getChild<DisplayContainer>("Button_lock"))
        if (auto t = button->getChild<TextField>("Text_lock"))
            t->setText(AppConfig::text.getText("govermentUseMoneyButton", b ? clerkPrice(*b) : 0));
}

void GuiGovermentJobPanel::setShareReminderButton() {
    action_ = Action::Reminder;
    if (auto button = art_->getChild<DisplayContainer>("Button_lock"))
        if (auto t = button->getChild<TextField>("Text_lock"))
            t->setText(text("govermentShareReminderButton"));
}

void GuiGovermentJobPanel::setForInit(const OfficeSlot& slot) {
    slot_ = slot;
    look(kOpenFrame);
    setUrl(env("govermentJobIcon_url", "askpeople"));
    setUseMoneyButton();
}

// The friend's record would come from the HUD's friend list by the
// office's `fgameuid`; the HUD makes no friend list, so the open office's
// picture stands in for the friend's photo.
void GuiGovermentJobPanel::setForOffice(const OfficeSlot& slot, const Value& office) {
    slot_ = slot;
    look(kOpenFrame);
    friend_ = Value();
    GameLog::print("office cell: office ", position_, " is held by friend ",
                   office["fgameuid"].toString());
    setUrl(env("govermentJobIcon_url", "askpeople"));
    setShareReminderButton();
}

// The action is cleared so that a press does nothing, even if the clerk's frame has a button.
// hire() also calls this to change an open cell in place.
void GuiGovermentJobPanel::setForNpc(const OfficeSlot& slot) {
    slot_ = slot;
    look(kClerkFrame);
    setUrl(env("npc_assets_url", "yisi"));
    if (auto t = art_->getChild<TextField>("Text_employee")) t->setText(text("yisi"));
    action_ = Action::None;
}

void GuiGovermentJobPanel::press() {
    switch (action_) {
        case Action::None:
            return;
        case Action::Reminder:
            // Reminder feeds go to a social network this build does not have.
            GameLog::print("office cell: reminder 800062 to the friend of office ", position_);
            return;
        case Action::UseMoney:
            hire();
            return;
    }
}

void GuiGovermentJobPanel::hire() {
    const Building* b = building_ ? building_->building() : nullptr;
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    const std::int32_t price = b ? clerkPrice(*b) : 0;
    // Having exactly the price is enough: 30 points buy a clerk at 30 and leave 0, while 29 end
    // here without a message.
    if (!b || !player || player->points < price) return;
    std::make_shared<JoinBuildingByCashCommond>(*building_, position_)->execute();
    // The points, the cell and the office list change right after the command is started, without
    // consulting its result.
    registry.updatePlayer("points", Value(player->points - price));
    setForNpc(slot_);
    // A building that has had no office filled may hold no array yet, so a new one is begun. The
    // record carries position_ as its jobindex, by which the screen finds it again.
    Value offices = building_->office.isArray() ? building_->office : Value::array();
    offices.push(Value::object({{"count", 0},
                                {"fgameuid", kClerk},
                                {"jobindex", position_},
                                {"time", DateUtil::getDatabaseMillisForRightNow()}}));
    building_->office = offices;
    // Must follow the write to building_->office, since allFilled() reads that same list; asked
    // earlier, it would miss the office just filled.
    if (screen_ && screen_->allFilled()) screen_->setFinishConstructButton();
}

}  // namespace dvk
