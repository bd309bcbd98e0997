/*
 * Runs the formation editor: it loads one formation of the active player, lets pets be dragged
 * onto its cells, and saves, enables or upgrades it. `loadFormation` fills the shared state
 * (record, definition, effect row) and two copies of the placement. Drops and removals change
 * `newPetString_`, while `oldPetString_` keeps the last loaded or sent one, so a difference
 * between them means unsaved work. The cells are filled from `newPetString_` by `upMapGridInfo`
 * through `showCellPets`. Changes go out through `updataeZhenfaPet`, which must run before another
 * formation is loaded, and enabling or upgrading is chained behind that save.
 */
#include "game/view/popup/battle/zhenfaPopup.h"

#include <cmath>

#include "game/GameViewUtils.h"
#include "game/business/FormationActions.h"
#include "game/model/ZhenFaShengJi.h"
#include "game/model/ZhenXing.h"
#include "game/model/ZhenXingEffect.h"
#include "game/model/player/FormationRules.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/petBattleIconPanel.h"
#include "game/view/gui/zhenfaPanel.h"
#include "game/view/popup/PopupButtons.h"
#include "runtime/display/TextField.h"
#include "game/view/popup/ScreenKeeper.h"

namespace dvk {

namespace {

GameObjectManager& registry() {
    return GameObjectManager::getInstance();
}

// The run's editor and the host it was given.
using FormationEditorKeeper = ScreenKeeper<zhenfaPopup, FormationScreenHost>;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

// The icons of the four effects.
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

// The price in points and coins, both charged (one price for both screens).
std::string priceText(const ZhenFaShengJi& row) {
    // A row with `unlock_level` 20 and `coin_cost` 500 gives "x20", the points word, a comma,
    // "500" and the coin word. `unlock_level` is thus shown as an amount of points, not as a
    // level.
    return "x" + std::to_string(row.unlock_level) + " " + text("points") + ", " +
           std::to_string(row.coin_cost) + " " + text("coin");
}

}  // namespace

// Reaches an editor made afterwards: the constructor takes its own copy, so one that already
// exists keeps the host it started with.
void zhenfaPopup::setHost(const FormationScreenHost& host) {
    FormationEditorKeeper::getInstance().host = host;
}

std::shared_ptr<zhenfaPopup> zhenfaPopup::sharedInstance() {
    return FormationEditorKeeper::shared();
}

zhenfaPopup& zhenfaPopup::instance() {
    return *sharedInstance();
}

bool zhenfaPopup::hasInstance() {
    return FormationEditorKeeper::made();
}

const FormationScreenHost& zhenfaPopup::screenHost() const {
    return host_;
}

// The host is copied: the cells' drags reach it for as long as the editor lives.
zhenfaPopup::zhenfaPopup()
    : GeneralPopup(-1, -1, ART), host_(FormationEditorKeeper::getInstance().host) {}

// Builds the parts before any formation is loaded. The icon and the two lists are created here but
// join the display in `finishConstruction`.
void zhenfaPopup::init() {
    info_ = artChild<Clip>("info");
    titleText().setText(text("guiZfButton"));
    // The grid changes under the pointer: the art is not kept as one picture.
    _currentlyMC->setCacheAsBitmap(false);

    shengji_ = info_->getChild<Clip>("shengji");
    okButton_ = info_->getChild<Clip>("ok_button");
    if (!shengji_) failArt("info.shengji");
    if (!okButton_) failArt("info.ok_button");
    shengji_->gotoAndStop(1);
    okButton_->gotoAndStop(1);
    setText("info5", text("zhenfamiaoshu13"));
    setText("shenjitext", text("shengji"));
    // These texts ignore the mouse, so a click on them is not caught by the text itself.
    for (const char* passive : {"shenjitext", "cost"})
        if (auto t = info_->getChildByName(passive)) t->setMouseEnabled(false);
    registerPopupButton(
        shengji_, [this] { upGrade(); }, "");
    if (auto label = shengji_->getChild<TextField>("ButtonText")) label->setText("");
    screenHost().publishAs("zhenfaUPradeBtn", shengji_);
    registerPopupButton(
        okButton_, [this] { slectZhenfa(); }, text("zhenfamiaoshu8"));

    // The cells must exist before the first `loadFormation`, which walks and dereferences all of
    // them.
    initPrePet();
    slectImage_ = std::make_shared<Image>(MapConfig::getInstance().getIconAssectUrl("zhenxingx"),
                                          static_cast<int>(zhenfaPanel::kSize),
                                          static_cast<int>(zhenfaPanel::kSize));

    effectIcon_ = std::make_shared<Image>("", 40, 40);
    effectIcon_->setPosition(18, 424);
    effectIcon_->setMouseEnabled(false);

    // The factories of both lists capture the editor and hand it to each panel by reference, so
    // the panels rely on the editor outliving them.
    petList_ = std::make_shared<ScrollList>(
        190, 410, [this] { return std::make_shared<petBattleIconPanel>(*this); }, petData(), 2, 4,
        10);
    petList_->setPosition(558, 62);
    // The page arrows under the list, clear of its cells.
    petList_->setOffsety(222);
    petList_->setOffsetx(-24);

    ScrollList::Data formations;
    // Formation ids are taken to run without gaps from 1 to `getZhenXingNum()`; each id is itself
    // the list's data entry.
    for (std::int32_t id = 1; id <= registry().getZhenXingNum(); ++id) formations.emplace_back(id);
    const bool paged = formations.size() > static_cast<std::size_t>(kFormationsPerPage);
    formationList_ = std::make_shared<ScrollList>(
        150, 225, [this] { return std::make_shared<zhenfaPanel>(*this); }, std::move(formations), 2,
        3, 5);
    formationList_->setPosition(25, 64);
    // With a single page the arrows have no use. They are hidden at each layout event and not just
    // once, because refilling the list can lay it out again.
    if (!paged)
        formationLayout_ = formationList_->listen(ScrollList::LAYOUTED_EVENT, [this](Event&) {
            for (const auto& arrow :
                 {formationList_->stepLeftButton(), formationList_->stepRightButton()})
                if (arrow) arrow->setVisible(false);
        });
}

void zhenfaPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    // Over the art, which the base lays on top of what init made.
    addChild(effectIcon_);
    addChild(petList_);
    addChild(formationList_);
    screenHost().publishAs("zhenfaCloseButon", closeButton());
}

// Cell i takes the art clip "prePetCeil" plus i, and that same i is its position in the placement,
// so the clip names in the art fix which entry a cell shows.
void zhenfaPopup::initPrePet() {
    for (int i = 0; i < FormationPositions::kCells; ++i) {
        const std::string name = "prePetCeil" + std::to_string(i);
        ClipPtr clip = info_->getChild<Clip>(name);
        if (!clip) failArt("info." + name);
        cells_[static_cast<std::size_t>(i)] = std::make_unique<PrePetCeil>(clip, nullptr, *this, i);
        screenHost().publishAs(name, clip);
    }
}

void zhenfaPopup::setText(const char* child, const std::string& value) {
    if (auto field = info_->getChild<TextField>(child)) field->setText(value);
}

PrePetCeil* zhenfaPopup::cellNamed(const std::string& name) const {
    for (const auto& c : cells_)
        if (c && c->skin() && c->skin()->name() == name) return c.get();
    return nullptr;
}

// "index" is the place in the player's full pet list, not in the result. With pets A, none, B the
// entries carry 0 and 2, so an index still finds its pet although the gap is skipped.
ScrollList::Data zhenfaPopup::petData() {
    ScrollList::Data data;
    Player* player = registry().activePlayer();
    if (!player) return data;
    const auto& pets = player->pets();
    for (std::size_t i = 0; i < pets.size(); ++i)
        if (pets[i])
            data.push_back(
                Value::object({{"index", static_cast<double>(i)}, {"itemid", pets[i]->itemid()}}));
    return data;
}

void zhenfaPopup::refillPets() {
    if (petList_) petList_->setData(petData(), 0);
}

// The ids stay the same; setting them again lets the panels follow a changed default or player
// level.
void zhenfaPopup::refillFormations() {
    if (formationList_) formationList_->setData(formationList_->data(), 0);
}

// --- loading ---------------------------------------------------------------

void zhenfaPopup::changeZhenFa(std::int32_t id) {
    // The outgoing placement is sent first, because `loadFormation` overwrites both copies of it.
    // With -1 the default formation is loaded without this save.
    if (id != -1 && tempMapid_ > 0) updataeZhenfaPet();
    loadFormation(id);
}

// Reads everything again from the player's records, so it serves for switching formations as well
// as for showing the outcome after an enable, an upgrade or a refused command. An id of -1 stands
// for the default formation.
void zhenfaPopup::loadFormation(std::int32_t id) {
    Player* player = registry().activePlayer();
    const Value list = player ? player->zhenfa : Value();
    defaultRecord_ = PlayerZhenFa::defaultOf(list);
    if (id == -1) id = defaultRecord_.zhenfaid;
    hasRecord_ = PlayerZhenFa::indexIn(list, id).has_value();
    record_ = PlayerZhenFa::of(list, id);
    tempMapid_ = id;
    definition_ = registry().getZhenXing(id);
    if (!definition_) GameLog::printError("formation editor: no formation ", id);
    // The percentage line reads the effect row of the formation's id, and
    // that of its effect when the database has none.
    effectRow_ = registry().getZhenXingEffect(id);
    if (!effectRow_ && definition_) effectRow_ = registry().getZhenXingEffect(definition_->effect);
    // Both copies start equal, which is what `updataeZhenfaPet` takes as "nothing to save".
    oldPetString_ = record_.positioninfo;
    newPetString_ = record_.positioninfo;

    // The order matters: `changePrePet` sets the level each cell needs, which `upMapGridInfo`
    // compares with the record's level. `canUpgrade_` is raised before `upMapGridInfo`, since that
    // method can only lower it.
    changePrePet();
    canUpgrade_ = true;
    okButton_->setVisible(defaultRecord_.zhenfaid != tempMapid_);
    upMapGridInfo();
    checkZFEffect();
    refillPets();
}

// Empties the grid and marks which cells belong to the formation. The cover's visibility is more
// than looks: `checkInPrePet` skips cells whose cover is hidden. Locks start visible on used cells
// until `upMapGridInfo` compares them with the level.
void zhenfaPopup::changePrePet() {
    releaseCells();
    const auto needed = definition_ ? formationrules::neededLevels(*definition_)
                                    : std::array<std::int32_t, FormationPositions::kCells>{};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        PrePetCeil& cell = *cells_[i];
        const bool used = definition_ && needed[i] != formationrules::kOutside;
        if (cell.cover()) cell.cover()->setVisible(used);
        if (cell.lock()) cell.lock()->setVisible(used);
        if (auto t = info_->getChildByName("jiesuotext" + std::to_string(i))) t->setVisible(used);
        cell.setNeedLevel(used ? needed[i] : formationrules::kOutside);
    }
}

// A closed editor just empties its cells. `cancel` is kept for the time on screen, in line with
// `showCellPets`, which also leaves pet statuses alone while closed.
void zhenfaPopup::releaseCells() {
    for (const auto& cell : cells_) {
        if (!cell->playerPet()) continue;
        if (onScreen_)
            cell->cancel();
        else
            cell->setPlayerPet(nullptr);
    }
}

// --- the refresh -------------------------------------------------------------

void zhenfaPopup::upMapGridInfo() {
    if (!definition_) return;
    const auto& upgrades = registry().zhenFaShengJiDictionary();
    setText("info1", text(definition_->name));
    setText("info2", "(" + std::to_string(record_.level) + " " + text("ji") + ")");

    auto& buttons = GameSkinButtonManager::getInstance();
    // The price shown is that of the next level: at level 5 it comes from row 6. Without a row 6
    // the top is reached, so the button is disabled and row 5's price stays on show.
    if (const ZhenFaShengJi* next = upgrades.find(record_.level + 1)) {
        buttons.enabledButton(shengji_, true);
        setText("cost", priceText(*next));
    } else {
        canUpgrade_ = false;
        buttons.enabledButton(shengji_, false);
        const ZhenFaShengJi* now = upgrades.find(record_.level);
        setText("cost", now ? priceText(*now) : "");
    }

    // The first of damage, defense and regHp that is neither empty nor "0" is shown, multiplied by
    // the level: "1.5" at level 3 gives 4.5. With none of them set the line reads as damage with
    // 0.
    std::string kind = "damage";
    double value = 0;
    if (effectRow_) {
        const std::pair<const char*, const std::string*> kinds[] = {
            {"damage", &effectRow_->damage},
            {"defense", &effectRow_->defense},
            {"regHp", &effectRow_->regHp}};
        for (const auto& [name, field] : kinds)
            if (!field->empty() && *field != "0") {
                kind = name;
                value = std::atof(field->c_str()) * record_.level;
                break;
            }
    }
    // `to_string` writes six decimals, so trailing zeros are cut and then a bare point: "4.500000"
    // becomes "4.5", and "10.000000" becomes "10." and then "10". The point stops the cut before
    // it reaches zeros of the whole number.
    std::string number = std::to_string(value);
    number.erase(number.find_last_not_of('0') + 1);
    if (!number.empty() && number.back() == '.') number.pop_back();
    setText("info3", AppConfig::text.getText("addDamage", text(kind), number + "%"));
    setText("info4",
            text("zhenfamiaoshu6") + " : " + text("zhenfaxuqiu" + std::to_string(tempMapid_)));

    showCellPets();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        PrePetCeil& cell = *cells_[i];
        // A cell needing level 3 is locked at level 2 and opens at 3. The needed level is also
        // part of the text key, so each such level needs its own text.
        const bool locked = cell.needLevel() > record_.level;
        if (cell.lock()) cell.lock()->setVisible(locked);
        if (auto t = info_->getChild<TextField>("jiesuotext" + std::to_string(i))) {
            t->setVisible(locked);
            t->setText(locked ? text("zhenfamiaoshu3" + std::to_string(cell.needLevel())) : "");
        }
    }
}

// Turns `newPetString_` into pets on the grid. An entry "0" is an empty cell, and an id the player
// has no pet for leaves its cell empty too.
void zhenfaPopup::showCellPets() {
    Player* player = registry().activePlayer();
    std::array<std::shared_ptr<PlayerPet>, FormationPositions::kCells> next;
    for (std::size_t i = 0; i < next.size(); ++i) {
        const std::string& entry = newPetString_.at(static_cast<std::int32_t>(i));
        if (player && entry != "0") next[i] = player->getPlayerPetById(entry);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const auto& before = cells_[i]->playerPet();
        if (!before) continue;
        bool stays = false;
        // A pet is looked for in the whole new grid, not just in its old cell: one moved from cell
        // 0 to cell 4 stays placed and is not set available. This pass must end before the cells
        // are overwritten, as it reads their old pets.
        for (const auto& p : next) stays = stays || p == before;
        if (!stays && onScreen_) before->setStatus(PlayerPet::STATUS_AVAILABLE);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->setPlayerPet(next[i]);
}

bool zhenfaPopup::checkZFEffect() {
    if (!definition_) return false;
    setText("effectText", text("zhenfaxiaoguo" + std::to_string(definition_->effect)));
    // The requirement is tested on the placement being edited, so the icon brightens or darkens
    // before anything is saved.
    effectMet_ = formationrules::checkZFEffect(definition_->require, newPetString_,
                                               formationrules::corpsFrom(registry()));
    const std::string icon = effectIconName(definition_->effect);
    effectIcon_->reloadImage(icon.empty() ? "" : MapConfig::getInstance().getIconAssectUrl(icon));
    effectIcon_->setColorTransform(effectMet_ ? GameViewUtils::clearTransform()
                                              : GameViewUtils::darkerTransform());
    return effectMet_;
}

// --- placing ---------------------------------------------------------------

bool zhenfaPopup::checkInPrePet(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet, MouseEvent&,
                                PrePetCeil* source) {
    // Serves both hovering and dropping. True means the pet was placed; hovering gives false even
    // over a fitting cell, where it just moves the highlight.
    if (!dragged) return false;
    const FormationScreenHost& host = screenHost();
    // The centre of the dragged picture, not the pointer, picks the cell. It is in the root's
    // coordinates, and so are the cell bounds it is compared with.
    const Point drop = host.centreInRoot(*dragged);
    for (const auto& cellPtr : cells_) {
        PrePetCeil& cell = *cellPtr;
        if (!cell.cover() || !cell.cover()->visible()) continue;
        const Rect box = cell.skin()->getBounds(host.root);
        const formationrules::CellRect rect{box.x, box.y, box.width, box.height};
        if (!rect.contains(drop.x, drop.y)) continue;
        // The drop lies in this cell, so a lock ends the search instead of trying further cells.
        if (cell.lock() && cell.lock()->visible()) return false;
        if (mouseDown) {
            if (highlighted_ && highlighted_ != &cell)
                GameViewUtils::removeFilter(*highlighted_->skin());
            GameViewUtils::addFilter(*cell.skin(), GameViewUtils::HighlightFilter);
            highlighted_ = &cell;
            return false;
        }
        // A drag from another cell hands the occupant to that cell, making a swap. A drag from the
        // pet list has no source, so a different occupant is released instead. `addZhenFaPet` then
        // changes the placement and refills every cell from it.
        if (source && cell.playerPet())
            source->setPlayerPet(cell.playerPet());
        else if (cell.playerPet() && cell.playerPet().get() != &pet)
            cell.cancel();
        addZhenFaPet(pet, cell.index());
        return true;
    }
    return false;
}

void zhenfaPopup::addZhenFaPet(PlayerPet& pet, std::int32_t cell) {
    if (!definition_) return;
    formationrules::place(newPetString_, pet.itemid(), cell, *definition_, record_.level);
    auto& help = services().help();
    // While the help state is 1, `upGrade` and `clickToClose` do nothing. Placing a pet ends that
    // state here and moves the tutorial on.
    if (help.inHelpingForNewUser() && help.helpState() == 1) {
        help.setHelpState(0);
        help.doNextStep();
    }
    upMapGridInfo();
    checkZFEffect();
    refillPets();
}

// The pet leaves the placement first, because `upMapGridInfo` would otherwise put it back in its
// cell. Its status is set before the list is refilled, so the list does not meet the old one.
void zhenfaPopup::removeZhenFaPet(PlayerPet& pet) {
    newPetString_.remove(pet.itemid());
    pet.setStatus(PlayerPet::STATUS_AVAILABLE);
    refillPets();
    upMapGridInfo();
    checkZFEffect();
}

// --- saving, enabling, upgrading --------------------------------------------

formationactions::Options zhenfaPopup::commandOptions(std::function<void()> followUp) {
    formationactions::Options options;
    options.followUp = std::move(followUp);
    // A refused change was given back to the player's records: the shown
    // formation is loaded again from them.
    std::weak_ptr<DisplayObject> alive = ptr();
    // The reply can come after the editor is gone or while another formation is shown. The weak
    // pointer covers the first case, the id captured at sending the second, so edits on another
    // formation are not overwritten.
    options.onFailure = [this, alive, id = tempMapid_] {
        if (!alive.expired() && tempMapid_ == id) loadFormation(id);
    };
    return options;
}

// Runs `then` in either case: at once when there is nothing to save, otherwise as the follow-up of
// the save. The result is true just when a save was sent, so false does not mean that `then` was
// skipped.
bool zhenfaPopup::updataeZhenfaPet(std::function<void()> then) {
    if (tempMapid_ < 1 || newPetString_ == oldPetString_) {
        if (then) then();
        return false;
    }
    formationactions::Options options = commandOptions(std::move(then));
    const auto result = formationactions::save(tempMapid_, newPetString_, std::move(options));
    // Saved once: leaving the formation again sends nothing more.
    if (result == formationactions::Result::Sent) oldPetString_ = newPetString_;
    return result == formationactions::Result::Sent;
}

void zhenfaPopup::slectZhenfa() {
    if (tempMapid_ < 1) return;
    Player* player = registry().activePlayer();
    if (!player) return;
    const bool isDefault = PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid == tempMapid_;
    // Enabling the default formation again matters only if its placement changed.
    if (isDefault && newPetString_ == oldPetString_) return;
    if (newPetString_.isEmpty()) {
        services().messages().showMessage(text("errorCode1401"), {});
        return;
    }
    // The id and placement are copied because the enabling may wait for the save's reply, and by
    // then the grid can show another formation.
    const std::int32_t id = tempMapid_;
    const FormationPositions cells = newPetString_;
    std::weak_ptr<DisplayObject> alive = ptr();
    // A changed placement is saved first; the enabling goes with its reply,
    // so the busy screen stays up until the last reply of the two.
    auto enable = [this, alive, id, cells] {
        if (alive.expired()) return;
        formationactions::Options options = commandOptions([this, alive] {
            if (alive.expired()) return;
            okButton_->setVisible(false);
            refillFormations();
        });
        formationactions::enable(id, cells, std::move(options));
        if (tempMapid_ == id) loadFormation(id);
    };
    updataeZhenfaPet(enable);
}

void zhenfaPopup::upGrade() {
    // `canUpgrade_` is false once no row for a next level was found. The price is checked against
    // the user's state before the save too, so a refused upgrade sends nothing.
    if (!canUpgrade_ || tempMapid_ < 1) return;
    auto& help = services().help();
    if (help.helpState() == 1) return;
    auto price = formationrules::upgradePrice(registry(), record_.level);
    if (!price) return;
    if (!registry().checkUserStatus(*price)) return;
    const std::int32_t id = tempMapid_;
    std::weak_ptr<DisplayObject> alive = ptr();
    auto upgrade = [this, alive, id] {
        if (alive.expired()) return;
        formationactions::Options options = commandOptions([] {
            if (services().help().inHelpingForNewUser()) services().help().doNextStep();
        });
        // Unlike in `slectZhenfa`, the placement is read when the upgrade is sent. If another
        // formation is on the grid by then, `newPetString_` belongs to that one, so an empty
        // placement goes along instead.
        const FormationPositions cells = tempMapid_ == id ? newPetString_ : FormationPositions();
        formationactions::upgrade(id, cells, std::move(options));
        if (tempMapid_ == id) loadFormation(id);
    };
    updataeZhenfaPet(upgrade);
}

// --- coming up and closing ---------------------------------------------------

void zhenfaPopup::activate() {
    // Must come before the refresh, since `showCellPets` frees pets that left the grid only while
    // on screen. The refresh also refills the cells, which closing had emptied, from
    // `newPetString_`.
    onScreen_ = true;
    upMapGridInfo();
    // The player's level may have opened formations since the last time.
    refillFormations();
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
}

void zhenfaPopup::deactivate() {
    // Every way out lets go of the grid's pets.
    for (const auto& cell : cells_)
        if (cell->playerPet()) cell->cancel();
    onScreen_ = false;
    // A drag cut short by closing would otherwise leave its cell highlighted at the next opening.
    if (highlighted_) GameViewUtils::removeFilter(*highlighted_->skin());
    highlighted_ = nullptr;
}

void zhenfaPopup::clickToClose() {
    auto& help = services().help();
    if (help.helpState() == 1) return;
    if (help.inHelpingForNewUser()) help.doNextStep();
    // The save is sent before the popup closes and the cells are released; it works from
    // `newPetString_`, not from the cells.
    if (tempMapid_ > 0) updataeZhenfaPet();
    onClickClose();
    // Cells already emptied during closing are passed over by the null check, so releasing them on
    // both ways out does no double work.
    for (const auto& cell : cells_)
        if (cell->playerPet()) cell->cancel();
    onScreen_ = false;
}

}  // namespace dvk
