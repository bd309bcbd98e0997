/*
 * Builds the staff screen for one building record and takes the building through the end of its
 * construction. open() checks the record, and init() fills the art, matches office records to
 * positions and makes a cell for each. The cells share record_ with the screen, so an office added
 * by a cell counts in allFilled() at once, and the cell that fills the last one switches the main
 * button. main_ decides what a press does; finish() closes the screen, advances the construction
 * step, sends the build command and starts the first product.
 */
#include "game/view/popup/GovernmentStaffPopup.h"

#include "game/business/BuildBuildingCommand.h"
#include "game/model/Building.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

constexpr int kPicture = 90;
constexpr double kPictureX = 30, kPictureY = 24;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

// The office record of position i: the one whose jobindex is i.
Value officeAt(const Value& offices, int i) {
    // An open office comes back as an empty Value, which callers detect with isObject(). If two
    // records share a jobindex, the first one wins.
    if (!offices.isArray()) return Value();
    for (std::size_t n = 0; n < offices.size(); ++n)
        if (offices[n].isObject() && offices[n]["jobindex"].toInt32() == i) return offices[n];
    return Value();
}

}  // namespace

// Returns nullptr for a null view, a record that is no PlayerBuilding, or one without a building.
// init() dereferences building() unchecked and relies on this test.
std::shared_ptr<GovernmentStaffPopup> GovernmentStaffPopup::open(const MapObjectRefPtr& view) {
    auto record = view ? std::dynamic_pointer_cast<PlayerBuilding>(view->recordPtr()) : nullptr;
    if (!record || !record->building()) {
        GameLog::printError("office staff screen: the view shows no building");
        return nullptr;
    }
    auto screen = Popup::create<GovernmentStaffPopup>(view, record);
    PopupManager::instance().addPopup(screen);
    return screen;
}

GovernmentStaffPopup::GovernmentStaffPopup(MapObjectRefPtr view,
                                           std::shared_ptr<PlayerBuilding> record)
    : GeneralPopup(-1, -1, ART), view_(std::move(view)), record_(std::move(record)) {}

void GovernmentStaffPopup::init() {
    // The base class caches the art as a bitmap; that is undone here because the cells and texts
    // on it change while the screen is open.
    _currentlyMC->setCacheAsBitmap(false);
    const Building& building = *record_->building();
    // Two lines fit the box; one cut the sentence off.
    if (auto description = artChild<TextField>("Text_government")) {
        description->setMultiline(true);
        description->setWordWrap(true);
        description->setText(AppConfig::text.getText("govermentPopupDes", text(building.name)));
    }
    picture_ = std::make_shared<Image>(MapConfig::getInstance().getValue("shop_assets_url") +
                                           "/building/" + building.base_cache_key + ".png",
                                       kPicture, kPicture);
    picture_->setPosition(kPictureX, kPictureY);
    picture_->setMouseEnabled(false);
    _currentlyMC->addChild(picture_);

    slots_ = GameObjectManager::parseOfficeStr(building.slot_name);
    // An entry without a job word is logged but still gets its cell, so the later positions keep
    // matching their jobindex.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].job.empty())
            GameLog::printError("office staff screen: building ", building.id, " slot_name entry ",
                                i, " has no job word");
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const int position = static_cast<int>(i);
        auto cell = std::make_shared<GuiGovermentJobPanel>(record_, position, this);
        // Cells fill row by row: position 5 goes to column 1 of row 1, one cell plus the gap right
        // of kCellsX and below kCellsY.
        cell->setPosition(kCellsX + (position % kPerRow) * (GuiGovermentJobPanel::kWidth + kGap),
                          kCellsY + (position / kPerRow) * (GuiGovermentJobPanel::kHeight + kGap));
        // No record means an open office. An fgameuid containing "npc" means a hired clerk, which
        // is what the cell's hire() writes; other holders are shown as friends.
        const Value office = officeAt(record_->office, position);
        if (!office.isObject()) {
            cell->setForInit(slots_[i]);
        } else if (office["fgameuid"].toString().find("npc") != std::string::npos) {
            cell->setForNpc(slots_[i]);
        } else {
            cell->setForOffice(slots_[i], office);
        }
        _currentlyMC->addChild(cell);
        cells_.push_back(cell);
    }

    button_ = artChild<Clip>("Button_lock");
    button_->setButtonMode(true);
    button_->addEventListener(MouseEvent::CLICK, [this](Event& e) {
        e.stopPropagation();
        pressMainButton();
    });
    // An unfinished building offers Finish only if its offices are all filled already; otherwise
    // the button asks friends until a hire changes it. A finished building has no main button.
    if (!record_->isConstructionComplete()) {
        titleText().setText(text("govermentPopupUnfinishTitle"));
        if (allFilled()) {
            setFinishConstructButton();
        } else {
            main_ = MainButton::AskFriends;
            if (auto t = button_->getChild<TextField>("Text_friends"))
                t->setText(text("askForhelpButton"));
        }
    } else {
        titleText().setText(text(building.name));
        button_->setVisible(false);
        main_ = MainButton::Hidden;
    }
}

// Searches the art first and then the main button; a name found in neither gives an empty string.
std::string GovernmentStaffPopup::childText(const std::string& name) const {
    if (auto t = _currentlyMC->getChild<TextField>(name)) return t->text();
    if (auto t = button_ ? button_->getChild<TextField>(name) : nullptr) return t->text();
    return {};
}

bool GovernmentStaffPopup::allFilled() const {
    // Without this, a building with no offices would pass the loop below and be offered for
    // finishing.
    if (slots_.empty()) return false;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!officeAt(record_->office, static_cast<int>(i)).isObject()) return false;
    return true;
}

// Called from init() and from the cell whose hire fills the last office. It changes the action
// even when the label field is missing.
void GovernmentStaffPopup::setFinishConstructButton() {
    main_ = MainButton::Finish;
    if (auto t = button_->getChild<TextField>("Text_friends"))
        t->setText(text("finishConstructButton"));
}

void GovernmentStaffPopup::pressMainButton() {
    switch (main_) {
        case MainButton::Hidden:
            return;
        case MainButton::AskFriends:
            // Game requests go to a social network this build does not have.
            GameLog::print("office staff screen: help request 800059 for building ",
                           record_->dataid());
            services().messages().showMessage(AppConfig::text.getText("requestNotOffered"), {});
            return;
        case MainButton::Finish:
            finish();
            return;
    }
}

void GovernmentStaffPopup::finish() {
    // Guards against a second press, which would advance the step and send the command again.
    if (done_) return;
    done_ = true;
    onClickClose();
    auto* view = dynamic_cast<GameIsoPlayerBuilding*>(view_.get());
    // A view on the map takes the new step itself, so its look can follow; any other view leaves
    // only the record to change. Both ways add exactly one.
    if (view) {
        view->setConstruct_step(record_->construct_step() + 1);
        // The finished look, as a construction step's end fetches it.
        view->fetchSkinIfMissing();
    } else {
        record_->setConstruct_step(record_->construct_step() + 1);
    }
    auto command = std::make_shared<BuildBuildingCommand>(*record_, nullptr);
    // The command may report after the view has gone from the map. The weak pointer neither keeps
    // the view alive for that nor touches a dead one; the step is then ignored.
    std::weak_ptr<MapObjectRef> weak = view_;
    command->setStepCallback([weak](int step) {
        if (auto v = std::dynamic_pointer_cast<GameIsoPlayerBuilding>(weak.lock()))
            v->buildPlayerBuilding(step);
    });
    command->execute();
    const Building* b = record_->building();
    // The text before the first comma: "12,15" gives "12". With no comma, find() returns npos and
    // substr() takes the whole string.
    const std::string first = b ? b->input_id.substr(0, b->input_id.find(',')) : "";
    if (first.empty()) {
        GameLog::printError("office staff screen: building ", record_->itemid(),
                            " input_id names no first product; none started");
    } else {
        record_->startProduce(first);
    }
}

void GovernmentStaffPopup::dispose() {
    // Each cell has its own click listener and picture to end, so the cells are disposed one by
    // one before the base class.
    for (const auto& cell : cells_) cell->dispose();
    GeneralPopup::dispose();
}

}  // namespace dvk
