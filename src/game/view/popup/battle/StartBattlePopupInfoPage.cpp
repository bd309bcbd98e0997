// The battle info page ("info1") of the pre-battle formation popup: the
// enemy and the player's default formation on two grids, the island's
// texts, the rewards, the start of the fight, and swaps between player cells.

#include <cstdlib>

#include "game/GameViewUtils.h"
#include "game/model/Equipment.h"
#include "game/model/Gem.h"
#include "game/model/Island.h"
#include "game/model/Item.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/RecordFormats.h"
#include "game/model/ZhenXing.h"
#include "game/model/player/FormationRules.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/battle/PetPicture.h"
#include "game/view/popup/battle/StartBattlePopupInfoPopup.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

constexpr std::int32_t kInfoIgnoredStep = 90115;
constexpr std::int32_t kInfoRepeatStep = 90111;
constexpr std::int32_t kInfoBeforeStartStep = 90118;
// The same number as kStopStep2, in another role: infoClicked() moves the tutorial to it, and
// startFight() stops the help at it.
constexpr std::int32_t kInfoStartStep = 90119;
constexpr std::int32_t kStopStep1 = 90110;
constexpr std::int32_t kStopStep2 = 90119;
constexpr std::int32_t kCheckFormationStep = 90128;
constexpr double kRewardSize = 57;

GameObjectManager& registry() {
    return GameObjectManager::getInstance();
}

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

// The amount of a key in "key:amount,key:amount"; none when absent.
std::optional<std::string> amountOf(const std::string& list, const std::string& key) {
    // The first match wins: for key "coin" the list "coin:5,coin:9" gives "5". An entry without a
    // colon is passed over.
    std::optional<std::string> out;
    recordformats::forEachEntry(list, ',', [&](std::string_view entry) {
        const auto colon = entry.find(':');
        if (!out && colon != std::string_view::npos && entry.substr(0, colon) == key)
            out = std::string(entry.substr(colon + 1));
    });
    return out;
}

// Picks the text key for a chance in percent. Each bound belongs to the higher band: 60 gives
// bigPercent, 59 and 30 give normalPercent, 29 gives smallPercent.
const char* chanceKey(int percent) {
    if (percent >= 60) return "bigPercent";
    if (percent >= 30) return "normalPercent";
    return "smallPercent";
}

}  // namespace

// --- construction -------------------------------------------------------------

void StartBattlePopupInfoPopup::makeInfoPage() {
    for (int i = 0; i < FormationPositions::kCells; ++i) {
        const std::string n = std::to_string(i);
        auto mine = info1_->getChild<Clip>("playerImageBG" + n);
        auto theirs = info1_->getChild<Clip>("ImageBG" + n);
        if (!mine) failArt("info1.playerImageBG" + n);
        if (!theirs) failArt("info1.ImageBG" + n);
        // Only the player's cells are handed this popup, whose defaultPet methods carry out the
        // drag; the enemy's cells get a null pointer in its place.
        playerCells_[static_cast<std::size_t>(i)] =
            std::make_shared<DefaultPet>(host_, mine, true, this);
        enemyCells_[static_cast<std::size_t>(i)] =
            std::make_shared<DefaultPet>(host_, theirs, false, nullptr);
    }
}

// Gives "" for a missing page or field as well as for a blank field, so a caller cannot tell these
// apart.
std::string StartBattlePopupInfoPopup::infoText(const std::string& name) const {
    auto field = info1_ ? info1_->getChild<TextField>(name) : nullptr;
    return field ? field->text() : "";
}

// A name the art lacks is passed over without a log.
void StartBattlePopupInfoPopup::setInfoText(const std::string& name, const std::string& value) {
    if (auto field = info1_ ? info1_->getChild<TextField>(name) : nullptr) field->setText(value);
}

std::string StartBattlePopupInfoPopup::rewardText(const std::string& reward) const {
    auto box = info1_ ? info1_->getChild<DisplayContainer>(reward) : nullptr;
    auto field = box ? box->getChild<TextField>("textInfo") : nullptr;
    return field ? field->text() : "";
}

// Looks the picture up by the name "icon", which showItemReward() gives it; null when the holder
// or the picture is absent.
DisplayObjectPtr StartBattlePopupInfoPopup::rewardPicture() const {
    auto holder = info1_ ? info1_->getChild<DisplayContainer>("reward1") : nullptr;
    return holder ? holder->getChildByName("icon") : nullptr;
}

// --- showing the page -----------------------------------------------------------

StartBattlePopupInfoPopup& StartBattlePopupInfoPopup::initBattleOption(
    const BattleWorldOption& option) {
    // Stored first, because both page methods below read the battle from this member and take no
    // argument.
    currentBattleOption_ = option;
    Player* player = registry().activePlayer();
    // Without an active player, formation 1 serves as the default.
    currentMapid_ = player ? PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid : 1;
    open_ = true;
    // Has to run before setEnemyDefaultPet(): the first call creates headImage_, which the enemy
    // layout then loads with the head pet's picture.
    changeToMapInfoUI();
    setEnemyDefaultPet();
    changeToMapInfoUI();
    return *this;
}

// With the grid page already up the click does nothing, so the page is not filled a second time.
void StartBattlePopupInfoPopup::mapClicked() {
    if (!info2_->visible()) changeToMapGridUI();
}

void StartBattlePopupInfoPopup::infoClicked() {
    IUserHelpService& help = services().help();
    // In this step the click is dropped altogether: neither the page nor the tutorial moves.
    if (help.stepIdNum() == kInfoIgnoredStep) return;
    if (info2_->visible()) {
        mapButton_->gotoAndStop(2);
        infoButton_->gotoAndStop(1);
        // Sends a pending change of the default formation while newPrePetString_ still describes
        // it, before the call below refills the cells from the player's record.
        autoQiYongZhenFa();
        changeToMapInfoUI();
    }
    // Back on the battle info, the step points at the start button
    // (published below).
    const auto step = help.currentStepId();
    if (step && (*step == kInfoRepeatStep || *step == kInfoBeforeStartStep)) {
        // Step 90111 is set again as itself, while 90118 moves on to 90119; in both cases the
        // cursor then goes to the start button.
        help.setCurrentStep(*step == kInfoRepeatStep ? kInfoRepeatStep : kInfoStartStep);
        help.getCursorTarget("startBattleBtn", true);
    }
}

// Brings info1 to the front and refreshes its texts, pets and rewards from currentBattleOption_
// and currentMapid_. Frame 1 marks the button of the page on show and frame 2 the other one;
// changeToMapGridUI() sets them the other way round.
void StartBattlePopupInfoPopup::changeToMapInfoUI() {
    infoButton_->gotoAndStop(1);
    mapButton_->gotoAndStop(2);
    info2_->setVisible(false);
    info1_->setVisible(true);
    auto start = info1_->getChild<Clip>("Button_beginBattle");
    if (!start) failArt("info1.Button_beginBattle");
    // This method runs on each showing of the page, but the button is registered once. The weak
    // reference turns a click after the popup's end into nothing.
    if (!startMade_) {
        std::weak_ptr<DisplayObject> alive = ptr();
        registerPopupButton(
            start,
            [this, alive] {
                if (auto keep = alive.lock()) startFight();
            },
            text("Zhenfakaizhan"));
        startMade_ = true;
    }
    screenHost().publishAs("startBattleBtn", start);
    const std::string& island = currentBattleOption_.islandId;
    setInfoText("info3", text("ZhenfaNPC" + island));
    setInfoText("info4", text("zhandoujiedian") + text("Island_name_" + island));
    setInfoText("RewardText", text("Zhenfajiangli"));
    // Made once and left blank until setEnemyDefaultPet() loads it. If the art has no "icon"
    // holder the image stays off screen but can still be loaded without harm.
    if (!headImage_) {
        headImage_ = std::make_shared<Image>("", petpicture::kSize, petpicture::kSize, false);
        headImage_->setMouseEnabled(false);
        if (auto holder = info1_->getChild<DisplayContainer>("icon")) holder->addChild(headImage_);
    }
    // Lays the default formation out in cells_, the grid page's cells. The loop below mirrors them
    // into this page's own cells, so it has to come second.
    changePrePet(currentMapid_, true);
    for (std::size_t i = 0; i < playerCells_.size(); ++i)
        playerCells_[i]->setPlayerPet(cells_[i]->playerPet());
    showRewards();
}

// Fills the enemy grid in one of two ways. In PVE the index in the army is the cell, so enemies[4]
// stands in cell 4, and cells past the army's end are emptied. In other battles the army is packed
// into the cells that formation 1 uses.
void StartBattlePopupInfoPopup::setEnemyDefaultPet() {
    const BattleWorldOption& battle = currentBattleOption_;
    const BattleWorldOption::Army& enemies = battle.enemyBattles;
    if (battle.isPve()) {
        for (std::size_t i = 0; i < enemyCells_.size(); ++i)
            enemyCells_[i]->setPlayerPet(i < enemies.size() ? enemies[i] : nullptr);
        const PVEBattleMap* map = registry().getBattleMapById(battle.mapid);
        if (!map) {
            // The enemies are in place by now; without the map record only the head picture is
            // left as it was.
            GameLog::printError("battle info: battle of type ", battle.battletype, " names map '",
                                battle.mapid, "' without a PVEBattleMap");
            return;
        }
        // allie is the cell whose pet gives the head picture. A number outside the grid, or an
        // empty cell, leaves the picture unchanged.
        if (map->allie < 0 || map->allie >= FormationPositions::kCells) return;
        const auto& head = enemyCells_[static_cast<std::size_t>(map->allie)]->playerPet();
        if (head) headImage_->reloadImage(petpicture::url(head->base_cache_key()));
        return;
    }
    // Other battles: the enemies take formation 1's cells in ascending order.
    for (const auto& cell : enemyCells_) cell->setPlayerPet(nullptr);
    const ZhenXing* first = registry().getZhenXing(1);
    if (!first) {
        GameLog::printError("battle info: no formation 1 to place the enemy on");
        return;
    }
    const auto needed = formationrules::neededLevels(*first);
    std::size_t next = 0;
    // i walks the cells and next counts the enemies placed. Were cells 1, 3 and 4 the used ones,
    // the first three enemies would go there in that order and a fourth would not be shown.
    for (std::size_t i = 0; i < enemyCells_.size() && next < enemies.size(); ++i)
        if (needed[i] != formationrules::kOutside) enemyCells_[i]->setPlayerPet(enemies[next++]);
}

// Writes the reward fields for PVE battles and touches nothing in others. Boss fights take coin
// and exp from the map's reward list, the rest show 0 for both and take v_coin from the island.
void StartBattlePopupInfoPopup::showRewards() {
    const BattleWorldOption& battle = currentBattleOption_;
    if (!battle.isPve()) return;
    auto show = [this](const char* reward, const std::string& value) {
        auto box = info1_->getChild<DisplayContainer>(reward);
        if (auto field = box ? box->getChild<TextField>("textInfo") : nullptr)
            field->setText(value);
    };
    const PVEBattleMap* map = registry().getBattleMapById(battle.mapid);
    if (battle.battletype == BattleWorldOption::ATTACK_BOSS) {
        if (map) {
            // A reward of "coin:300,exp:50" puts 300 and 50 in the two fields; a key the list
            // lacks leaves its field as it was.
            if (auto coin = amountOf(map->reward, "coin")) show("coinReward", *coin);
            if (auto exp = amountOf(map->reward, "exp")) show("expReward", *exp);
        }
        show("vcoinReward", "0");
    } else {
        show("coinReward", "0");
        show("expReward", "0");
        const Island* island = registry().getIslandId(battle.islandId);
        if (!island)
            GameLog::printError("battle info: no Island ", battle.islandId, " for its v_coin");
        show("vcoinReward", island ? island->v_coin : "0");
    }
    // "0" is the value showItemReward() reads as no item, so a missing map record empties the
    // slot.
    showItemReward(map ? map->equipment : "0");
}

// Shows the map's item reward. The text has five fields parted by ':', of which the kind, the id,
// the quality (fourth) and the chance (fifth) are read here. "Item:12:1:0:45" would look up item
// 12 and show the normalPercent text.
void StartBattlePopupInfoPopup::showItemReward(const std::string& equipment) {
    auto holder = info1_->getChild<DisplayContainer>("reward1");
    if (!holder) return;
    // Removed ahead of all the returns below, so that a map without a reward does not keep the
    // picture of the map before.
    if (auto old = holder->getChildByName("icon")) old->removeFromParent();
    // The common ending without a reward: the holder stops reacting to the mouse and the chance
    // text is blanked.
    auto none = [&] {
        holder->setMouseEnabled(false);
        setInfoText("percentText", "");
    };
    if (equipment.empty() || equipment == "0") return none();
    const std::vector<std::string> fields = recordformats::splitList(equipment, ':');
    if (fields.size() != 5) {
        GameLog::printError("battle info: map ", currentBattleOption_.mapid, " field equipment \"",
                            equipment, "\" is not five fields");
        return none();
    }
    const std::string &kind = fields[0], &id = fields[1];
    // atoi gives 0 for text that does not start with a number; for the chance that means
    // smallPercent.
    const int quality = std::atoi(fields[3].c_str());
    const int chance = std::atoi(fields[4].c_str());
    const MapConfig& config = MapConfig::getInstance();
    DisplayObjectPtr picture;
    if (kind == "Equipment") {
        if (const Equipment* gear = registry().getEquipmentById(id))
            picture =
                std::make_shared<Image>(config.getEquipmentAssectUrl(gear->baseCacheKey(quality)),
                                        kRewardSize, kRewardSize);
    } else if (kind == "Item") {
        if (const Item* item = registry().getItemById(id)) {
            // The type text picks the source of the picture. One containing "gem" goes through the
            // Gem record of the player's selfore, one containing "material" loads the item's own
            // asset, and the rest use the icon of the type. The gem test comes first, so it wins
            // if both words occur.
            const std::string type = item->type();
            if (type.find("gem") != std::string::npos) {
                Player* player = registry().activePlayer();
                const Gem* order = player ? registry().getUserGem(player->selfore) : nullptr;
                if (order)
                    picture = IconFactory::getIconByType(order->oreInSlot(type),
                                                         static_cast<int>(kRewardSize));
            } else if (type.find("material") != std::string::npos) {
                picture = std::make_shared<Image>(config.getItemAssectUrl(item->base_cache_key),
                                                  kRewardSize, kRewardSize);
            } else {
                picture = IconFactory::getIconByType(type, static_cast<int>(kRewardSize));
            }
        }
    }
    // Reached for an unknown kind, an id without a record, or a gem type when the player or the
    // Gem record is missing. The log gives the raw field, and the slot ends up empty.
    if (!picture) {
        GameLog::printError("battle info: map ", currentBattleOption_.mapid, " field equipment \"",
                            equipment, "\" names no picture");
        return none();
    }
    // By this name the next call finds the picture to remove it.
    picture->setName("icon");
    picture->setMouseEnabled(false);
    // Measured before the picture is added, so the picture cannot stretch the box it is centred
    // in. In a box 77 wide starting at x 0, the 57 wide picture goes to x 10.
    const Rect box = holder->contentBounds();
    picture->setPosition(box.x + (box.width - kRewardSize) / 2,
                         box.y + (box.height - kRewardSize) / 2);
    holder->addChild(picture);
    holder->setMouseEnabled(true);
    setInfoText("percentText", text(chanceKey(chance)));
}

// --- the fight --------------------------------------------------------------------

void StartBattlePopupInfoPopup::startFight() {
    // By the step shown last, which a stopped help keeps.
    IUserHelpService& help = services().help();
    const std::int32_t step = help.stepIdNum();
    if (step == kStopStep1 || step == kStopStep2) help.stopHelp();
    // From this step on the fight waits for checkZhenfaPosition(), which receives startFightGo()
    // as its callback. Earlier steps go straight on: 90119 stops the help and starts at once,
    // 90128 is checked first.
    if (step >= kCheckFormationStep) {
        std::weak_ptr<DisplayObject> alive = ptr();
        registry().checkZhenfaPosition([this, alive] {
            if (auto keep = alive.lock()) startFightGo();
        });
        return;
    }
    startFightGo();
}

void StartBattlePopupInfoPopup::startFightGo() {
    // Tested before anything else, so a refusal leaves the battle record, the campaign screens and
    // this popup as they are.
    if (!registry().checkUserStatus(ResourceChange{{"energy", -kFightEnergy}})) return;
    BattleWorldOption& battle = currentBattleOption_;
    // The fight uses the default formation. The info page has laid that one out, so the pets
    // getPlayerSoldiers() reads from cells_ belong to it.
    if (const ZhenXing* formation = registry().getZhenXing(currentMapid_)) {
        battle.zhengxing = *formation;
        battle.playerZhengxing = *formation;
    } else {
        GameLog::printError("battle info: no formation ", currentMapid_, " for the fight");
    }
    battle.playerBattles = getPlayerSoldiers();
    // The campaign's screens make way for the battle, as the campaign box's
    // own start does.
    PveMapPopupManager::getInstance().hidePopups();
    // Holds the popup alive through the host's call and the close, because _returnflag is still
    // written afterwards.
    std::shared_ptr<DisplayObject> keep = ptr();
    if (host_.enterBattleWorld) host_.enterBattleWorld(battle);
    // Set to 2 for the length of the close and then back to 1; clickToClose() brings the campaign
    // popup back only when it is not 2.
    _returnflag = 2;
    onClickClose();
    _returnflag = 1;
}

// Empty cells stay in the army as null entries, so an index is a cell number, the same layout
// setEnemyDefaultPet() reads in PVE.
BattleWorldOption::Army StartBattlePopupInfoPopup::getPlayerSoldiers() const {
    BattleWorldOption::Army army;
    for (const auto& cell : cells_) army.push_back(cell->playerPet());
    return army;
}

// --- swaps between player cells ---------------------------------------------------

DefaultPet* StartBattlePopupInfoPopup::playerCellAt(Point rootPoint) const {
    // The first cell whose skin covers the point wins; the point is in root coordinates, as
    // rectHolds() expects.
    for (const auto& cell : playerCells_)
        if (cell->skin() && rectHolds(*cell->skin(), rootPoint)) return cell.get();
    return nullptr;
}

void StartBattlePopupInfoPopup::defaultPetPressed(DefaultPet&) {
    mouseDown = true;
    setOldPrePet();
}

void StartBattlePopupInfoPopup::defaultPetHovered(const std::shared_ptr<Bitmap>& dragged,
                                                  DefaultPet&) {
    DefaultPet* hit = playerCellAt(host_.centreInRoot(*dragged));
    // An empty cell takes no drop, so it is not highlighted either.
    if (hit && !hit->playerPet()) hit = nullptr;
    if (hoveredCell_ && hoveredCell_ != hit && hoveredCell_->skin())
        GameViewUtils::removeFilter(*hoveredCell_->skin());
    if (hit && hit->skin()) GameViewUtils::addFilter(*hit->skin(), GameViewUtils::HighlightFilter);
    hoveredCell_ = hit;
}

void StartBattlePopupInfoPopup::defaultPetDropped(const std::shared_ptr<Bitmap>& dragged,
                                                  DefaultPet& source) {
    mouseDown = false;
    // Cleared ahead of the early returns, so a drag that ends nowhere leaves no highlight behind.
    if (hoveredCell_ && hoveredCell_->skin()) GameViewUtils::removeFilter(*hoveredCell_->skin());
    hoveredCell_ = nullptr;
    if (!dragged) return;
    DefaultPet* hit = playerCellAt(host_.centreInRoot(*dragged));
    // Only an occupied player cell takes the pet: the two exchange theirs.
    if (!hit || !hit->playerPet() || hit == &source) return;
    // Kept in a local because the next line overwrites the source cell.
    auto moved = source.playerPet();
    source.setPlayerPet(hit->playerPet());
    hit->setPlayerPet(moved);
    // placement() reads cells_, which still hold the arrangement from before the swap; the loop
    // below then carries the swap over to them.
    const std::string before = placement().toString();
    // Copying the filled cells is enough: a swap exchanges two pets and empties no cell.
    for (std::size_t i = 0; i < playerCells_.size(); ++i)
        if (const auto& pet = playerCells_[i]->playerPet()) cells_[i]->setPlayerPet(pet);
    if (Player* player = registry().activePlayer()) {
        // Written to the player's record at once, because changePrePet() refills the grid from
        // that record the next time the page is shown.
        PlayerZhenFa record = PlayerZhenFa::of(player->zhenfa, currentMapid_);
        record.positioninfo = placement();
        PlayerZhenFa::store(player->zhenfa, record);
    }
    // On this page the formation on show is the default, so gridChanged() goes on to compare the
    // two placements and mark the swap for auto-save.
    gridChanged(before);
}

// Called by dispose(). Ends a drag that the closing cut short, so that neither the highlight nor
// the pressed state carries over to the next opening.
void StartBattlePopupInfoPopup::disposeInfoPage() {
    if (hoveredCell_ && hoveredCell_->skin()) GameViewUtils::removeFilter(*hoveredCell_->skin());
    hoveredCell_ = nullptr;
    mouseDown = false;
}

}  // namespace dvk
