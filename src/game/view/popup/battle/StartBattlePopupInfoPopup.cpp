/*
 * Runs a formation popup with two pages, a battle-info page and a grid page where pets are dragged
 * and formations are chosen, enabled and upgraded. currentMapid_ is the default formation and
 * tempMapid_ the one on show. changePrePet() switches between formations and refills cells_ from
 * the player's record; placement() reads the cells back for saving. Drops are settled by
 * checkInPrePet(), after which placements before and after are compared to set an auto-save mark
 * that autoQiYongZhenFa() sends later. The same popup is opened repeatedly, so dispose() puts its
 * state back.
 */
#include "game/view/popup/battle/StartBattlePopupInfoPopup.h"

#include <algorithm>

#include "game/GameViewUtils.h"
#include "game/business/FormationActions.h"
#include "game/model/ZhenFaShengJi.h"
#include "game/model/ZhenXing.h"
#include "game/model/player/FormationRules.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/services/GameServices.h"
#include "game/services/IGuiScreens.h"
#include "game/services/IMessageBoxService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"
#include "game/view/popup/ScreenKeeper.h"

namespace dvk {

namespace {

constexpr std::int32_t kPlaceSoldierStep = 90114;
// While this is the last step shown, choiceClicked() ignores its clicks, and clickToClose() leads
// on to 90116.
constexpr std::int32_t kAfterPlaceStep = 90115;
constexpr std::int32_t kChooseFormationStep = 90117;
// The shop's step, shown last when its pet purchase opened this screen.
constexpr std::int32_t kShopStep = 90104;

GameObjectManager& registry() {
    return GameObjectManager::getInstance();
}

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

using PreBattleFormationKeeper = ScreenKeeper<StartBattlePopupInfoPopup, FormationScreenHost>;

// An effect outside 1 to 4 gives "", for which checkZFEffect() loads an empty picture.
std::string effectIconName(std::int32_t effect) {
    switch (effect) {
        case 1:
            return "fangyu";
        case 2:
            return "gongji";
        case 3:
            return "toushiche";
        case 4:
            return "jiaxue";
        default:
            return "";
    }
}

// Rounds up. Were pageStep 4, 9 entries would give 12 / 4 = 3 pages; an empty list gives 0.
int pagesOf(std::size_t entries) {
    return static_cast<int>((entries + StartBattlePopupInfoPopup::pageStep - 1) /
                            StartBattlePopupInfoPopup::pageStep);
}

// The level text of a kind: "Lv.7", or below level 5 also the experience
// within the level.
std::string levelText(const std::string& kind) {
    auto info = registry().getPlayerPetInfo(kind);
    if (!info) return "";
    std::string out = "Lv." + std::to_string(info->level);
    if (info->level >= 5) return out;
    // Cuts the fraction off: level 3 with 120.9 of 300 reads "Lv.3   120/300".
    auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
    return out + "   " + whole(info->fnum) + "/" + whole(info->bnum);
}

}  // namespace

// The constructor takes host_ from the keeper, so the host has to be set before the popup is first
// made.
void StartBattlePopupInfoPopup::setHost(const FormationScreenHost& host) {
    PreBattleFormationKeeper::getInstance().host = host;
}

std::shared_ptr<StartBattlePopupInfoPopup> StartBattlePopupInfoPopup::sharedInstance() {
    return PreBattleFormationKeeper::shared();
}

StartBattlePopupInfoPopup& StartBattlePopupInfoPopup::instance() {
    return *sharedInstance();
}

bool StartBattlePopupInfoPopup::hasInstance() {
    return PreBattleFormationKeeper::made();
}

StartBattlePopupInfoPopup::StartBattlePopupInfoPopup()
    : GeneralPopup(-1, -1, ART), host_(PreBattleFormationKeeper::getInstance().host) {}

// --- construction -------------------------------------------------------------

ClipPtr StartBattlePopupInfoPopup::part(const std::string& name) const {
    // Searches the grid page alone; the fields of info1 go through setInfoText(). Null when the
    // page is not set yet or has no such clip.
    return info2_ ? info2_->getChild<Clip>(name) : nullptr;
}

void StartBattlePopupInfoPopup::setText(const std::string& name, const std::string& value) {
    if (auto field = info2_ ? info2_->getChild<TextField>(name) : nullptr) field->setText(value);
}

std::string StartBattlePopupInfoPopup::partText(const std::string& name) const {
    auto field = info2_ ? info2_->getChild<TextField>(name) : nullptr;
    return field ? field->text() : "";
}

// Collects the art's parts and builds the nine cells, one page of formation choices and the info
// page's two grids. The pet slots are made later, by the first changePrePet(), and the effect icon
// joins the page in finishConstruction().
void StartBattlePopupInfoPopup::init() {
    // The grid changes under the pointer: the art is not kept as one picture.
    _currentlyMC->setCacheAsBitmap(false);
    info1_ = artChild<Clip>("info1");
    info2_ = artChild<Clip>("info2");
    infoButton_ = artChild<Clip>("infoButton");
    mapButton_ = artChild<Clip>("mapButton");
    info1_->setVisible(true);
    info2_->setVisible(false);
    // Their frames tell the shown page, so they take no roll-over look.
    auto& buttons = GameSkinButtonManager::getInstance();
    buttons.registerButton(
        infoButton_, "", [this] { infoClicked(); }, "");
    buttons.registerButton(
        mapButton_, "", [this] { mapClicked(); }, "");
    infoButton_->gotoAndStop(1);
    mapButton_->gotoAndStop(2);
    // This area only serves checkInPrePet() as a rectangle to drop on, so it must not catch the
    // mouse itself.
    if (auto box = info2_->getChildByName("leftPetCeilBox")) box->setMouseEnabled(false);

    for (int i = 0; i < FormationPositions::kCells; ++i) {
        const std::string name = "prePetCeil" + std::to_string(i);
        ClipPtr clip = part(name);
        if (!clip) failArt("info2." + name);
        cells_[static_cast<std::size_t>(i)] = std::make_unique<PrePetCeil>(clip, nullptr, *this, i);
    }
    Player* player = registry().activePlayer();
    const std::int32_t defaultId = player ? PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid : 1;
    // Opens on the page that holds the default formation, counted from 1. Were pageStep 4,
    // formation 5 would be on page (5 + 3) / 4 = 2.
    currentZhenFaPageStep_ = std::max(1, (defaultId + pageStep - 1) / pageStep);
    for (int s = 1; s <= pageStep; ++s) {
        ClipPtr clip = part("mapgrid" + std::to_string(s));
        if (!clip) failArt("info2.mapgrid" + std::to_string(s));
        // Choice s on page p stands for formation pageStep * (p - 1) + s. shared_ is common to all
        // choices and carries the selection between them.
        choices_[static_cast<std::size_t>(s - 1)] = std::make_unique<MapGridCeil>(
            clip, pageStep * (currentZhenFaPageStep_ - 1) + s, shared_, *this);
    }
    makeInfoPage();
    effectIcon_ = std::make_shared<Image>("", 40, 40);
    effectIcon_->setMouseEnabled(false);
    if (auto where = info2_->getChildByName("effectText"))
        effectIcon_->setPosition(where->x() - 44, where->y() - 8);
}

void StartBattlePopupInfoPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    info2_->addChild(effectIcon_);
    screenHost().publishAs("zhenfawWinCloseButton", closeButton());
}

// --- opening ------------------------------------------------------------------

StartBattlePopupInfoPopup& StartBattlePopupInfoPopup::changeMode(int mode) {
    // Mode 2 opens the grid page alone, for arranging without a battle: the two page buttons are
    // hidden and the default formation is laid out here. In other modes the opening is left to
    // initBattleOption().
    _mode = mode;
    infoButton_->setVisible(mode != 2);
    mapButton_->setVisible(mode != 2);
    if (mode == 2) {
        Player* player = registry().activePlayer();
        currentMapid_ = player ? PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid : 1;
        open_ = true;
        // Comes before the page is shown, because it creates the pet slots and sets shown_, on
        // which the refresh in changeToMapGridUI() depends.
        changePrePet(currentMapid_, true);
        changeToMapGridUI();
    }
    return *this;
}

// Brings info2 to the front and refreshes its texts, pet list and formation choices. It does not
// lay the cells out again, so the pets that changePrePet() placed stay where they are.
void StartBattlePopupInfoPopup::changeToMapGridUI() {
    mapButton_->gotoAndStop(1);
    infoButton_->gotoAndStop(2);
    info1_->setVisible(false);
    info2_->setVisible(true);
    // A part made a button before keeps its first registration.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"fight_button5", [this] { upGrade(); }},       {"ok_button", [this] { slectZhenfa(); }},
        {"zhuangbei_btn", [this] { openEquipment(); }}, {"map_next", [this] { choicePage(1); }},
        {"map_pre", [this] { choicePage(-1); }},        {"next_button", [this] { petPage(1); }},
        {"pre_button", [this] { petPage(-1); }}};
    // Runs parallel to the array above: labels[i] is the text key for the i-th button, so an entry
    // added to one array needs its partner in the other.
    const char* labels[] = {"zhenfamiaoshu9", "zhenfamiaoshu8", "zhuangbei", "zhenfamiaoshu7",
                            "zhenfamiaoshu7", "startFight",     "startFight"};
    int i = 0;
    for (const auto& [name, action] : buttons) {
        ClipPtr button = part(name);
        if (!button) failArt(std::string("info2.") + name);
        if (!buttonsMade_) registerPopupButton(button, action, text(labels[i]));
        ++i;
    }
    buttonsMade_ = true;
    screenHost().publishAs("usezhenfaBtn", part("ok_button"));
    screenHost().publishAs("changeZhenFaInfo", infoButton_);
    setText("title1", text("Zhenfatop3"));
    setText("info2", text("zhenfamiaoshu1"));
    setText("info4", text("zhenfamiaoshu3"));
    setText("info7", text("zhenfamiaoshu7"));
    if (auto gou = info2_->getChildByName("gou")) gou->setMouseEnabled(false);
    // The two messages fade() plays after an upgrade or a change of default; they stay hidden
    // until then.
    for (const char* confirm : {"shenjitext", "qiyongtext"})
        if (auto t = info2_->getChildByName(confirm)) t->setVisible(false);
    // A step of 0 redraws the current page of pets.
    petPage(0);
    upMapGridInfo();
    updateMapGrid();
}

// Empties the filled cells before a new layout. setDefaultPet() takes only pets whose status is
// available, so those still held from the old layout have to be let go first.
void StartBattlePopupInfoPopup::releaseCells() {
    for (const auto& cell : cells_) {
        if (!cell->playerPet()) continue;
        // A passing value: changePrePet() gives each cell its need in the new formation
        // afterwards.
        cell->setNeedLevel(0);
        cell->cancel();
    }
}

// Switches the grid to a formation, -1 standing for the default. With makeDefault the formation
// also becomes currentMapid_; without it only tempMapid_ moves, so the player can look at one
// formation while another stays the default. The order is fixed: the cells are emptied, given
// their needed levels, filled by setDefaultPet(), which tests those levels, and only then is the
// list of idle pets rebuilt.
void StartBattlePopupInfoPopup::changePrePet(std::int32_t id, bool makeDefault) {
    if (id == -1) id = currentMapid_;
    releaseCells();
    shown_ = registry().getZhenXing(id);
    if (!shown_) GameLog::printError("pre-battle formation: no formation ", id);
    if (makeDefault) currentMapid_ = id;
    tempMapid_ = id;
    // The selection frame moves; the choices are not refreshed here.
    if (shared_.lastMapGridCeil) shared_.lastMapGridCeil->frame()->removeFromParent();
    shared_.lastMapGridCeil = nullptr;
    // The frame appears only if the formation's choice is on the page now loaded; the id is kept
    // in shared_ whether or not one matches.
    shared_.selectedId = id;
    for (const auto& choice : choices_)
        if (choice->mapObj() && choice->mapObj()->id == id) choice->OnSleceted();
    if (makeDefault) placeCheckMark();
    const auto needed = shown_ ? formationrules::neededLevels(*shown_)
                               : std::array<std::int32_t, FormationPositions::kCells>{};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        PrePetCeil& cell = *cells_[i];
        // False for all cells when the formation is missing, which hides the whole grid;
        // setDefaultPet() then returns without placing a pet.
        const bool used = shown_ && needed[i] != formationrules::kOutside;
        if (cell.cover()) cell.cover()->setVisible(used);
        // Shown on each used cell for the moment; updateLocks() then hides those that the
        // formation's level has opened.
        if (cell.lock()) cell.lock()->setVisible(used);
        cell.setNeedLevel(used ? needed[i] : formationrules::kOutside);
    }
    // Made once, on the first layout. Later layouts reuse the slots and updateInitPet() only
    // changes what they show.
    if (!pets_[0]) {
        for (int s = 1; s <= pageStep; ++s) {
            ClipPtr clip = part("ImageBG" + std::to_string(s));
            if (!clip) failArt("info2.ImageBG" + std::to_string(s));
            pets_[static_cast<std::size_t>(s - 1)] =
                std::make_unique<PetCeil>(clip, nullptr, *this);
        }
    }
    setDefaultPet();
    // Kept for removeCellPet(), which runs after a cell has been emptied and can no longer read
    // the earlier placement from the grid.
    shownPlacement_ = placement().toString();
    updateInitPet();
    upMapGridInfo();
}

// The level of the formation on show, not of the player; 1 when there is no active player.
std::int32_t StartBattlePopupInfoPopup::shownLevel() const {
    Player* player = registry().activePlayer();
    return player ? PlayerZhenFa::of(player->zhenfa, tempMapid_).level : 1;
}

// Fills the cells from the player's record. The record names kinds of pet, not single pets, so the
// first available pet of the kind is taken. A kind the player does not own is logged; one whose
// pets are all busy leaves its cell empty without a log.
void StartBattlePopupInfoPopup::setDefaultPet() {
    Player* player = registry().activePlayer();
    if (!player || !shown_) return;
    // The raw text is read just for the log below; the placement in use comes from
    // PlayerZhenFa::of().
    const Value stored = PlayerZhenFa::find(player->zhenfa, tempMapid_);
    const std::string text = stored.isObject() ? stored["positioninfo"].toString() : "";
    if (!text.empty() && !FormationPositions::isWellFormed(text))
        GameLog::printError("pre-battle formation ", tempMapid_, ": positioninfo \"", text,
                            "\" is not nine cells");
    const PlayerZhenFa record = PlayerZhenFa::of(player->zhenfa, tempMapid_);
    updateLocks();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        PrePetCeil& cell = *cells_[i];
        const std::string& kind = record.positioninfo.at(static_cast<std::int32_t>(i));
        if (kind == "0") continue;
        // A cell that needs level 3 stays empty while the formation is at level 2, whatever the
        // record says, and its pet is not taken.
        if (cell.needLevel() == formationrules::kOutside || cell.needLevel() > record.level) {
            GameLog::printError("pre-battle formation ", tempMapid_, ": positioninfo cell ", i,
                                " holds ", kind, " but is ",
                                cell.needLevel() < 0 ? "outside the formation" : "locked");
            continue;
        }
        std::shared_ptr<PlayerPet> idle;
        bool owned = false;
        for (const auto& pet : player->pets()) {
            if (!pet || pet->itemid() != kind) continue;
            owned = true;
            if (pet->status() == PlayerPet::STATUS_AVAILABLE) {
                idle = pet;
                break;
            }
        }
        if (!owned)
            GameLog::printError("pre-battle formation ", tempMapid_, ": positioninfo cell ", i,
                                " names kind ", kind, " without a pet record");
        if (idle) cell.setPlayerPet(idle);
    }
}

// --- the pet list ---------------------------------------------------------------

void StartBattlePopupInfoPopup::updateInitPet() {
    // Rebuilt from scratch each time, one entry per kind in the player's order. Available pets of
    // kinds 7, 9 and 7 give two entries: 7 with num 2 and 9 with num 1. The first pet met stands
    // for its kind in the slot.
    typeArray_.clear();
    if (Player* player = registry().activePlayer())
        for (const auto& pet : player->pets()) {
            if (!pet || pet->status() != PlayerPet::STATUS_AVAILABLE) continue;
            auto same = std::find_if(typeArray_.begin(), typeArray_.end(), [&](const PetKind& k) {
                return k.pet->itemid() == pet->itemid();
            });
            if (same == typeArray_.end())
                typeArray_.push_back({pet, 1});
            else
                ++same->num;
        }
    for (int s = 1; s <= pageStep; ++s) {
        // Slot s of page 1 reads index s - 1, and page 2 starts at index pageStep. An index past
        // the end empties the slot and its level text.
        const std::size_t at = static_cast<std::size_t>((currentPageStep_ - 1) * pageStep + s - 1);
        auto pet = at < typeArray_.size() ? typeArray_[at].pet : nullptr;
        if (auto& slot = pets_[static_cast<std::size_t>(s - 1)]) slot->setPlayerPet(pet);
        setText("level_text" + std::to_string(s), pet ? levelText(pet->itemid()) : "");
    }
    const int pages = pagesOf(typeArray_.size());
    auto& buttons = GameSkinButtonManager::getInstance();
    if (auto pre = part("pre_button"))
        buttons.enabledButton(pre, pages > 1 && currentPageStep_ > 1);
    if (auto next = part("next_button"))
        buttons.enabledButton(next, pages > 1 && currentPageStep_ < pages);
    // With no idle pets pages is 0, and the text reads "0/0".
    setText("pageInfo",
            std::to_string(std::min(currentPageStep_, pages)) + "/" + std::to_string(pages));
}

void StartBattlePopupInfoPopup::petPage(int delta) {
    // Only the lower end is held here; at the upper end updateInitPet() disables the next button.
    currentPageStep_ = std::max(1, currentPageStep_ + delta);
    updateInitPet();
}

// --- the formation choices ----------------------------------------------------

void StartBattlePopupInfoPopup::updateMapGrid() {
    if (!info2_) return;
    const std::int32_t total = registry().getZhenXingNum();
    const std::int32_t level = [] {
        Player* p = registry().activePlayer();
        return p ? p->level() : 0;
    }();
    // The visible page may have changed since the last call, and the mark belongs to one page
    // only.
    placeCheckMark();
    // Counts the formations whose unlock_level the player's level has reached. The page total
    // below follows from this count and not from all formations: with 9 unlocked at 4 to a page
    // there would be 3 pages.
    keYongMapNum_ = 0;
    for (std::int32_t id = 1; id <= total; ++id)
        if (const ZhenXing* f = registry().getZhenXing(id); f && f->unlock_level <= level)
            ++keYongMapNum_;
    // The hint about the next unlock goes blank once all formations are unlocked.
    setText("zhenfatips", keYongMapNum_ == total
                              ? ""
                              : text("zhenfamiaoshu10") + std::to_string(shared_.nextUnlockLevel) +
                                    text("zhenfamiaoshu11"));
    for (int s = 1; s <= pageStep; ++s)
        if (auto& choice = choices_[static_cast<std::size_t>(s - 1)])
            choice->setMapId(pageStep * (currentZhenFaPageStep_ - 1) + s);
    const int pages = pagesOf(static_cast<std::size_t>(keYongMapNum_));
    auto& buttons = GameSkinButtonManager::getInstance();
    if (auto pre = part("map_pre"))
        buttons.enabledButton(pre, pages > 1 && currentZhenFaPageStep_ > 1);
    if (auto next = part("map_next"))
        buttons.enabledButton(next, pages > 1 && currentZhenFaPageStep_ < pages);
    setText("mapPage",
            std::to_string(std::min(currentZhenFaPageStep_, pages)) + "/" + std::to_string(pages));
}

void StartBattlePopupInfoPopup::placeCheckMark() {
    auto gou = info2_ ? info2_->getChildByName("gou") : nullptr;
    if (!gou) return;
    // Formation ids start at 1, so both sums shift by one. Were pageStep 4, formation 6 would be
    // on page (6 + 3) / 4 = 2, in slot 5 % 4 + 1 = 2. On other pages the mark is hidden, though it
    // is still positioned.
    const int defaultPage = (currentMapid_ + pageStep - 1) / pageStep;
    gou->setVisible(currentMapid_ > 0 && currentZhenFaPageStep_ == defaultPage);
    const int slot = (currentMapid_ - 1) % pageStep + 1;
    if (auto over = part("mapgrid" + std::to_string(slot)))
        gou->setPosition(over->x() + over->width() - gou->width(), over->y());
}

void StartBattlePopupInfoPopup::choicePage(int delta) {
    currentZhenFaPageStep_ = std::max(1, currentZhenFaPageStep_ + delta);
    updateMapGrid();
}

void StartBattlePopupInfoPopup::choiceClicked(std::int32_t formationId) {
    // Clicks on a choice are ignored up to step 90110 and again while 90115 is the last step
    // shown.
    if (tutorialBefore90111() || tutorialStep(kAfterPlaceStep)) return;
    // The pets the tutorial had placed, before the choice lays them out anew.
    const bool placed = placedTutorialCells() >= 2;
    // Only put on show: the default changes when the player confirms through slectZhenfa().
    changePrePet(formationId, false);
    // With the pets placed, the step points at the battle-info button.
    auto& help = services().help();
    const auto step = help.currentStepId();
    // From 90117 the tutorial moves to 90118, the step that infoClicked() later turns into 90119.
    // It moves only if at least two of the lesson's cells were filled before the click.
    if (step && *step == kChooseFormationStep && placed) {
        help.setCurrentStep(kChooseFormationStep + 1);
        help.getCursorTarget("changeZhenFaInfo", true, "2");
    }
}

// --- the formation info ---------------------------------------------------------

void StartBattlePopupInfoPopup::updateLocks() {
    // Compares each cell's need with the level of the formation on show: a need of 3 is locked at
    // level 2 and the text names the 3. Cells outside the formation hold a negative need and so
    // never count as locked.
    const std::int32_t level = shownLevel();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        PrePetCeil& cell = *cells_[i];
        const bool locked = cell.needLevel() > level;
        if (cell.lock()) cell.lock()->setVisible(locked);
        if (auto t = info2_->getChild<TextField>("jiesuotext" + std::to_string(i))) {
            t->setVisible(locked);
            t->setText(locked ? text("zhenfamiaoshu3") + std::to_string(cell.needLevel()) : "");
        }
    }
}

void StartBattlePopupInfoPopup::updateCellNumbers() {
    // Only used cells are counted. If a formation used cells 0, 4 and 8, they would read 1, 2 and
    // 3.
    int number = 0;
    for (const auto& cell : cells_) {
        if (cell->needLevel() == formationrules::kOutside) {
            cell->setNumBitmap(nullptr);
            continue;
        }
        cell->setNumBitmap(BitmapTextFactory::instance().createTextBitmap(std::to_string(++number),
                                                                          BitmapTextFactory::TYPE));
    }
}

void StartBattlePopupInfoPopup::upMapGridInfo() {
    // Comes before the early return, so a pending change is sent even when the formation on show
    // has no record.
    autoQiYongZhenFa();
    if (!shown_) return;
    setText("info3", text(shown_->name));
    const std::int32_t level = shownLevel();
    setText("info5", std::to_string(level));
    auto& buttons = GameSkinButtonManager::getInstance();
    auto upgrade = part("fight_button5");
    auto enable = part("ok_button");
    // The cost of an upgrade is filed under the level it leads to, hence level + 1. No entry there
    // means the highest level: the cost fields go blank and the upgrade button is disabled.
    if (const ZhenFaShengJi* next = registry().zhenFaShengJiDictionary().find(level + 1)) {
        setText("coinneed", std::to_string(next->coin_cost));
        setText("levelneed", std::to_string(next->unlock_level));
        if (upgrade) buttons.enabledButton(upgrade, true);
    } else {
        setText("coinneed", "");
        setText("levelneed", "");
        if (upgrade) buttons.enabledButton(upgrade, false);
    }
    // Shown for every formation that is not the default, its highest level
    // included, so that one can still be enabled.
    if (enable) enable->setVisible(tempMapid_ != currentMapid_);
    updateLocks();
    updateCellNumbers();
    checkZFEffect();
}

// Tests the pets in the cells against what the formation on show requires, and displays the
// outcome. The effect and its condition are written either way; only the icon's brightness tells
// whether it is met. It reads the cells, so it has to follow a change of placement. Without a
// formation it returns false and leaves the texts alone.
bool StartBattlePopupInfoPopup::checkZFEffect() {
    if (!shown_) return false;
    effectMet_ = formationrules::checkZFEffect(shown_->require, placement(),
                                               formationrules::corpsFrom(registry()));
    const std::string effect = std::to_string(shown_->effect);
    setText("effectText", text("zhenfaxiaoguo" + effect));
    setText("info6", text("zhenfamiaoshu6") + ": " + text("zhenfaxuqiu" + effect));
    const std::string icon = effectIconName(shown_->effect);
    effectIcon_->reloadImage(icon.empty() ? "" : MapConfig::getInstance().getIconAssectUrl(icon));
    effectIcon_->setColorTransform(effectMet_ ? GameViewUtils::clearTransform()
                                              : GameViewUtils::darkerTransform());
    return effectMet_;
}

std::array<std::int32_t, FormationPositions::kCells>
StartBattlePopupInfoPopup::getPositionSoldiers() const {
    // The kind ids as numbers, by cell. 0 marks an empty cell, and atoll also gives 0 for an id
    // that does not begin with a number.
    std::array<std::int32_t, FormationPositions::kCells> out{};
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (const auto& pet = cells_[i]->playerPet())
            out[i] = static_cast<std::int32_t>(std::atoll(pet->itemid().c_str()));
    return out;
}

// Reads what the cells hold now, whatever the player's record says. Saving, the effect test and
// the before-and-after comparison all rest on it.
FormationPositions StartBattlePopupInfoPopup::placement() const {
    FormationPositions cells;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (const auto& pet = cells_[i]->playerPet())
            cells.set(static_cast<std::int32_t>(i), pet->itemid());
    return cells;
}

// --- dropping -------------------------------------------------------------------

bool StartBattlePopupInfoPopup::rectHolds(const DisplayObject& box, Point p) const {
    // Bounds are taken in the root's coordinates, the same space in which centreInRoot() gives the
    // dragged picture's centre.
    const Rect r = box.getBounds(host_.root);
    return formationrules::CellRect{r.x, r.y, r.width, r.height}.contains(p.x, p.y);
}

// Serves both hovering and dropping, told apart by mouseDown: while it is set a hit cell is only
// highlighted, and once it is cleared the pet is placed. source is the cell the pet comes from, or
// null for one from the list. True means the point was over an open cell or, for a pet from a
// cell, over the list area.
bool StartBattlePopupInfoPopup::checkInPrePet(const std::shared_ptr<Bitmap>& dragged,
                                              PlayerPet& pet, PrePetCeil* source) {
    if (!dragged) return false;
    const Point drop = host_.centreInRoot(*dragged);
    // Cells whose cover is hidden lie outside the formation and are passed over. Should two cells
    // hold the point, the later one wins.
    PrePetCeil* hit = nullptr;
    for (const auto& cell : cells_)
        if (cell->cover() && cell->cover()->visible() && rectHolds(*cell->skin(), drop))
            hit = cell.get();
    // A locked cell counts as no hit, for the highlight as well as for the drop.
    if (hit && hit->lock() && hit->lock()->visible()) hit = nullptr;
    if (hit && mouseDown) {
        if (highlighted_ && highlighted_ != hit) GameViewUtils::removeFilter(*highlighted_->skin());
        GameViewUtils::addFilter(*hit->skin(), GameViewUtils::HighlightFilter);
        highlighted_ = hit;
        return true;
    }
    if (highlighted_) GameViewUtils::removeFilter(*highlighted_->skin());
    highlighted_ = nullptr;
    if (hit) {
        // Dropped back on its own cell: accepted, with nothing to change.
        if (hit == source) return true;
        // Both pets are read before either cell changes. From a cell onto a filled one they swap;
        // onto an empty one the source receives null and is cleared; from the list, the pet that
        // stood there is let go.
        auto dropped = source ? source->playerPet() : nullptr;
        auto occupant = hit->playerPet();
        if (source) {
            source->setPlayerPet(occupant);
        } else if (occupant) {
            hit->cancel();
        }
        if (!dropped) {
            // From the list: the pet itself, the one the slot showed.
            Player* player = registry().activePlayer();
            // The caller passes a bare reference, while the cell needs the shared pointer, so the
            // player's list is searched for the very same object.
            if (player)
                for (const auto& p : player->pets())
                    if (p.get() == &pet) dropped = p;
        }
        hit->setPlayerPet(dropped);
        updateInitPet();
        return true;
    }
    if (source) {
        auto box = info2_->getChildByName("leftPetCeilBox");
        if (box && rectHolds(*box, drop)) {
            // Over the list area a cell's pet is taken out of the grid, but only on release; while
            // hovering it stays in its cell.
            if (!mouseDown) source->cancel();
            return true;
        }
    }
    return false;
}

void StartBattlePopupInfoPopup::petPressed() {
    // From here until petDropped(), checkInPrePet() only highlights. The next call keeps the
    // placement from before the drag, to be compared after the drop.
    mouseDown = true;
    setOldPrePet();
}

bool StartBattlePopupInfoPopup::petHovered(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet) {
    return checkInPrePet(dragged, pet);
}

void StartBattlePopupInfoPopup::petDropped(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet) {
    // Has to be cleared before checkInPrePet() is called, which would otherwise highlight the cell
    // and place nothing.
    mouseDown = false;
    if (highlighted_) GameViewUtils::removeFilter(*highlighted_->skin());
    highlighted_ = nullptr;
    if (!dragged) return;
    const std::string itemId = pet.itemid();
    // A drop that finds no open cell ends here: no report, no tutorial step and no auto-save mark.
    if (!checkInPrePet(dragged, pet)) return;
    formationactions::reportPlacedFromList(itemId);
    // Step 90114 ends with a drop that brings the filled lesson cells to two; the test runs after
    // the placement so that this pet counts.
    if (tutorialStep(kPlaceSoldierStep)) checkTutorialPlaceSoldierOver();
    checkZFEffect();
    setNewPrePet();
    updateCellNumbers();
}

void StartBattlePopupInfoPopup::removeCellPet(PlayerPet&) {
    // The cell has let go of its pet already.
    gridChanged(shownPlacement_);
}

bool StartBattlePopupInfoPopup::placeCellPet(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet,
                                             MouseEvent&) {
    PrePetCeil* source = nullptr;
    // Matched by the pet object and not by its kind, since several cells may hold pets of one
    // kind.
    for (const auto& cell : cells_)
        if (cell->playerPet().get() == &pet) source = cell.get();
    // Has to be taken before checkInPrePet(), which may move the pet.
    const std::string before = placement().toString();
    const bool placed = checkInPrePet(dragged, pet, source);
    if (placed) gridChanged(before);
    return placed;
}

// The common ending of changes made from a cell: it redraws the list, the effect and the numbers,
// then hands over to the auto-save mark. The caller passes the placement from before, because the
// cells already hold the new one.
void StartBattlePopupInfoPopup::gridChanged(const std::string& before) {
    updateInitPet();
    checkZFEffect();
    updateCellNumbers();
    shownPlacement_ = placement().toString();
    // A formation that is only being looked at is not auto-saved; its placement goes out through
    // slectZhenfa() or upGrade().
    if (tempMapid_ != currentMapid_) return;
    oldPrePetString_ = before;
    setNewPrePet();
}

// --- the auto-save mark ---------------------------------------------------------

void StartBattlePopupInfoPopup::setOldPrePet() {
    if (tempMapid_ == currentMapid_) oldPrePetString_ = placement().toString();
}

void StartBattlePopupInfoPopup::setNewPrePet() {
    // Sets the mark only for a real change of the default formation: both texts must be known and
    // differ, and the grid must hold at least one pet. Taking out the last pet is therefore not
    // auto-saved.
    const bool isDefault = tempMapid_ == currentMapid_;
    if (isDefault) newPrePetString_ = placement().toString();
    isAutoSave_ = isDefault && oldPrePetString_ != newPrePetString_ && !oldPrePetString_.empty() &&
                  !newPrePetString_.empty() && newPrePetString_ != FormationPositions::kEmptyText;
    shownPlacement_ = placement().toString();
}

void StartBattlePopupInfoPopup::autoQiYongZhenFa() {
    if (!isAutoSave_) return;
    // Cleared before sending, so a further call finds nothing pending and does not send the same
    // change twice.
    isAutoSave_ = false;
    formationactions::Options options;
    options.busyScreen = false;
    std::weak_ptr<DisplayObject> alive = ptr();
    options.followUp = [this, alive] {
        // The callback may outlive the popup, so the weak reference is tested before a member is
        // touched.
        if (alive.expired()) return;
        newPrePetString_.clear();
        oldPrePetString_.clear();
    };
    formationactions::autoSave(currentMapid_, FormationPositions::parse(newPrePetString_),
                               std::move(options));
}

// --- the buttons ----------------------------------------------------------------

// The step shown last, kept after the help stopped.
bool StartBattlePopupInfoPopup::tutorialStep(std::int32_t step) const {
    return services().help().stepIdNum() == step;
}

// The new-player tutorial up to its step 90110, as the last step shown.
bool StartBattlePopupInfoPopup::tutorialBefore90111() const {
    const std::int32_t step = services().help().stepIdNum();
    // The upper bound is included: 90104 and 90110 pass, 90111 does not. A low number without the
    // digits 901, such as 100, fails the first test.
    return std::to_string(step).find("901") != std::string::npos && step <= 90110;
}

int StartBattlePopupInfoPopup::placedTutorialCells() const {
    int filled = 0;
    // The lesson counts just these three cells; the callers are content with two of them filled.
    for (int cell : {0, 4, 8})
        if (cells_[static_cast<std::size_t>(cell)]->playerPet()) ++filled;
    return filled;
}

void StartBattlePopupInfoPopup::checkTutorialPlaceSoldierOver() {
    if (placedTutorialCells() >= 2) services().help().showStepHelp(kAfterPlaceStep);
}

void StartBattlePopupInfoPopup::fade(const std::string& name, const std::string& key) {
    auto field = info2_->getChild<TextField>(name);
    if (!field) return;
    // An earlier run still in progress would go on moving and fading the field, so it is ended
    // first.
    Tween::killTweensOf(field.get());
    // The field's x is remembered on the first use under its name. A run cut short leaves the
    // field shifted, and without the stored value each replay would start further to the right.
    auto base = fadeBase_.try_emplace(name, field->x()).first->second;
    field->setX(base);
    field->setText(text(key));
    field->setVisible(true);
    field->setAlpha(1);
    Tween::to(*field, 4, TweenVars().to("alpha", 0).to("x", base + 40));
}

void StartBattlePopupInfoPopup::slectZhenfa() {
    const FormationPositions cells = placement();
    Player* player = registry().activePlayer();
    if (!player || !shown_) return;
    // Nothing to send: the formation is the default already and its stored placement equals the
    // grid.
    if (tempMapid_ == currentMapid_ &&
        PlayerZhenFa::of(player->zhenfa, tempMapid_).positioninfo == cells)
        return;
    formationactions::Options options;
    options.busyScreen = false;
    std::weak_ptr<DisplayObject> alive = ptr();
    const std::int32_t before = currentMapid_;
    options.followUp = [this, alive] {
        if (alive.expired()) return;
        newPrePetString_.clear();
        oldPrePetString_.clear();
    };
    options.onFailure = [this, alive, before] {
        if (alive.expired()) return;
        // The new default is taken over below as soon as the request is sent, so a failure puts
        // the earlier one back and redraws the choices, the check mark and the enable button.
        currentMapid_ = before;
        updateMapGrid();
        upMapGridInfo();
    };
    if (formationactions::enable(tempMapid_, cells, std::move(options)) !=
        formationactions::Result::Sent)
        return;
    // Reached only when the request was sent; with another result the default stays as it was and
    // no message plays.
    currentMapid_ = tempMapid_;
    placeCheckMark();
    checkZFEffect();
    fade("qiyongtext", "zhenfamiaoshu12");
    if (auto ok = part("ok_button")) ok->setVisible(false);
    newPrePetString_ = cells.toString();
    // The placement has just gone out with this request, so no auto-save of it is due.
    isAutoSave_ = false;
}

void StartBattlePopupInfoPopup::upGrade() {
    if (tutorialBefore90111()) return;
    formationactions::Options options;
    options.busyScreen = false;
    std::weak_ptr<DisplayObject> alive = ptr();
    // The page is redrawn once right after sending and again on failure, so that level and cost
    // follow the player's record in both cases.
    options.onFailure = [this, alive] {
        if (!alive.expired()) upMapGridInfo();
    };
    if (formationactions::upgrade(tempMapid_, placement(), std::move(options)) !=
        formationactions::Result::Sent)
        return;
    upMapGridInfo();
    fade("shenjitext", "zhenfaupgradesucces");
}

void StartBattlePopupInfoPopup::openEquipment() {
    if (tutorialStep(kPlaceSoldierStep)) return;
    services().screens().openEquipment();
}

// --- on screen and closing ------------------------------------------------------

void StartBattlePopupInfoPopup::activate() {
    auto& help = services().help();
    // In this step the drag demonstration runs instead, and the step is not moved on here.
    if (tutorialStep(kPlaceSoldierStep)) {
        playPlaceSoldierHelp();
        return;
    }
    if (help.currentStepId()) help.doNextStep();
    // Tests the last step shown, which is kept after the help has stopped; that is how the shop's
    // step 90104 can still lead to 90105 when no step is current.
    if (help.stepIdNum() == kShopStep) help.showStepHelp(kShopStep + 1);
}

// The demonstration of a drag: the popup takes no mouse input until the
// clip reaches its last frame; then the placement test runs.
void StartBattlePopupInfoPopup::playPlaceSoldierHelp() {
    ClipPtr help = SymbolRegistry::global().createClip("UserTutorialHelpPlaceSoldier");
    // With no clip, or one of a single frame, there is nothing to wait for, so the test runs at
    // once and mouse input is never switched off.
    if (!help || help->totalFrames() <= 1) {
        if (help) GameLog::printError("pre-battle formation: the drag demonstration has one frame");
        checkTutorialPlaceSoldierOver();
        return;
    }
    help->setMouseEnabled(false);
    addChild(help);
    help->gotoAndPlay(1);
    // Switched back on by the listener at the last frame, or by dispose() if the popup closes
    // before that.
    setMouseChildren(false);
    std::weak_ptr<Clip> weak = help;
    helpFrames_ = help->listen(display_event::ENTER_FRAME, [this, weak](Event&) {
        // The listener holds the clip weakly, so it does not keep the clip alive itself.
        auto clip = weak.lock();
        if (!clip || clip->currentFrame() < clip->totalFrames()) return;
        clip->stop();
        clip->removeFromParent();
        setMouseChildren(true);
        helpFrames_.dispose();
        checkTutorialPlaceSoldierOver();
    });
}

void StartBattlePopupInfoPopup::clickToClose() {
    // During the drag lesson the close button has no effect.
    if (tutorialStep(kPlaceSoldierStep)) return;
    // Read before closing and used after it: step 90116 is shown only once the popup has been
    // closed.
    const bool stopTutorial = tutorialStep(kAfterPlaceStep);
    // The campaign popup returns in mode 1 alone, and not while startFightGo() has the flag at 2
    // to make way for the battle.
    if (_mode == 1 && _returnflag != 2) PveMapPopupManager::getInstance().showCurrentlyPopup();
    onClickClose();
    if (stopTutorial) {
        services().help().stopHelp();
        services().help().showStepHelp(kAfterPlaceStep + 1);
    }
}

void StartBattlePopupInfoPopup::dispose() {
    // Mode 2 hid the page buttons; they and mode 1 come back here, so the next opening with a
    // battle finds both pages within reach.
    if (_mode == 2) {
        _mode = 1;
        if (infoButton_) infoButton_->setVisible(true);
        if (mapButton_) mapButton_->setVisible(true);
    }
    // Lets the pets go, so that none stays held by a popup that is no longer open.
    for (const auto& cell : cells_)
        if (cell && cell->playerPet()) cell->cancel();
    open_ = false;
    helpFrames_.dispose();
    setMouseChildren(true);
    if (highlighted_) GameViewUtils::removeFilter(*highlighted_->skin());
    highlighted_ = nullptr;
    disposeInfoPage();
    // Sends the text kept in newPrePetString_ and does not read the cells, which have been emptied
    // by now.
    autoQiYongZhenFa();
    GeneralPopup::dispose();
}

}  // namespace dvk
