/*
 * Builds a building's production screen and carries a recruit from selection to payment. Control
 * runs from open through make, which checks the building's type, to init, which turns the list
 * from productList into grid cells. On a military screen updatePetInfoText stores the chosen
 * product, its costs and the button state, and recruit works from those three, so a pet has to be
 * shown before anything can be recruited. A paid recruit ends in close, which also moves a running
 * tutorial on.
 */
#include "game/view/popup/ProducePopup.h"

#include <cmath>

#include "game/business/ProduceBuildingCommand.h"
#include "game/model/Building.h"
#include "game/model/Pet.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/producePanel/GuiProduceIndustryPanel.h"
#include "game/view/gui/producePanel/GuiProducePetPanel.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ProducePopupManager.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

constexpr const char* kIndustry = "industry";
constexpr const char* kMilitary = "military";

// Where the grids lie in their art.
constexpr double kIndustryGridX = 45, kIndustryGridY = 62;
constexpr int kIndustryGap = 5;
constexpr double kPetGridX = 48, kPetGridY = 62;
constexpr int kPetGap = 3;
constexpr double kPetPictureX = 320, kPetPictureY = 66;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Cuts the fraction off toward zero instead of rounding, so 12.9 shows as "12" and -0.5 as "0".
std::string number(double v) {
    return std::to_string(static_cast<long long>(std::trunc(v)));
}

std::vector<std::string> splitComma(const std::string& list) {
    std::vector<std::string> out;
    std::string part;
    // The added comma ends the last part too, so no separate flush is needed after the loop.
    // "a,,b" gives "a", "" and "b", and an empty list gives one empty part, which is why callers
    // test for an empty list first.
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

// Null both for a null view and for a view whose record is not a PlayerBuilding, so make needs
// only one check.
const Building* buildingOf(const MapObjectRefPtr& view) {
    auto* record = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    return record ? record->building() : nullptr;
}

}  // namespace

std::vector<std::string> ProducePopup::productList(const Building& building) {
    std::vector<std::string> out;
    if (building.type() == kIndustry) {
        if (building.input_id.empty()) return out;
        for (const std::string& id : splitComma(building.input_id)) {
            if (lookups::product(id)) {
                out.push_back(id);
            } else {
                // An unknown id is logged but still takes a place as empty text, so the products
                // after it keep their cells. With "a,x,b" and no product x, b stays third.
                GameLog::printError("production screen: building ", building.id,
                                    " input_id lists product ", id, ", which names no row");
                out.emplace_back();
            }
        }
        return out;
    }
    const Player* player = GameObjectManager::getInstance().activePlayer();
    // No active player or no unlocked pets is an ordinary state here, so the list is simply empty
    // and nothing is logged.
    if (!player || player->unlockpets.isNullish()) return out;
    const std::string list = player->unlockpets.toString();
    if (list.empty()) return out;
    for (const std::string& petId : splitComma(list)) {
        if (petId.empty()) continue;
        // Unlike an industry's list, this one closes its gaps: a pet without a recruit product is
        // left out and the next one moves up.
        if (const Product* p = GameObjectManager::getInstance().getProductByMapId(petId))
            out.push_back(p->id);
    }
    return out;
}

std::shared_ptr<ProducePopup> ProducePopup::make(const MapObjectRefPtr& view) {
    const Building* building = buildingOf(view);
    if (!building) {
        GameLog::printError("production screen: the view shows no building");
        return nullptr;
    }
    // The constructor treats whatever is not military as industry, so other types have to be
    // turned away before it runs.
    if (building->type() != kIndustry && building->type() != kMilitary) {
        GameLog::printError("production screen: building ", building->id, " of type \"",
                            building->type(), "\" has no production screen");
        return nullptr;
    }
    auto screen = Popup::create<ProducePopup>(view, *building);
    // Registered even when the screen is not queued. The manager holds it weakly, so a caller of
    // make has to keep the returned pointer.
    ProducePopupManager::instance().setCurrentlyPopup(screen);
    services().analytics().track("game_action", "industry_building_click");
    return screen;
}

std::shared_ptr<ProducePopup> ProducePopup::open(const MapObjectRefPtr& view) {
    auto screen = make(view);
    if (screen) PopupManager::instance().addPopup(screen);
    return screen;
}

// The building record is kept by reference and must outlive the screen. The type is read once
// here, for both the art and military_, so the two agree for the screen's whole life.
ProducePopup::ProducePopup(MapObjectRefPtr view, const Building& record)
    : GeneralPopup(-1, -1, record.type() == kMilitary ? MILITARY_ART : INDUSTRY_ART),
      playBuilding_(std::move(view)),
      building_(record),
      military_(record.type() == kMilitary) {}

void ProducePopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    ScrollList::Data data;
    // An empty id becomes a null value, which fills a grid place without naming a product.
    for (const std::string& id : productList(building_))
        data.push_back(id.empty() ? Value(nullptr) : Value(id));
    if (military_) {
        const char* labels[][2] = {{"name1", "shibing_tip1"}, {"name2", "shibing_tip2"},
                                   {"name3", "shibing_tip3"}, {"name4", "ring"},
                                   {"name5", "shoes"},        {"name8", "bagsheet_3"}};
        for (const auto& l : labels) setText(l[0], text(l[1]));
        // The value fields start blank, since no pet is selected until updatePetInfoText runs.
        for (const char* value : {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"})
            setText(value, "");
        recruit_ = artChild<Clip>("b1");
        registerPopupButton(
            recruit_, [this] { recruit(); }, text("zhaomu"));
        // Nothing is selected yet, so the button starts disabled and recruit would return at once.
        setRecruitEnabled(false);
        // The view is sized to whole cells with gaps only between them: two columns need one gap,
        // three rows need two.
        grid_ = std::make_shared<ScrollList>(
            2 * GuiProducePetPanel::kWidth + kPetGap, 3 * GuiProducePetPanel::kHeight + 2 * kPetGap,
            [] { return std::make_shared<GuiProducePetPanel>(); }, std::move(data), 2, 3, kPetGap);
        grid_->setPosition(kPetGridX, kPetGridY);
        petPicture_ = std::make_shared<Image>();
        petPicture_->setPosition(kPetPictureX, kPetPictureY);
        // The picture is only for looking at, so it must not catch clicks meant for what lies
        // around it.
        petPicture_->setMouseEnabled(false);
        _currentlyMC->addChild(petPicture_);
    } else {
        grid_ = std::make_shared<ScrollList>(
            3 * GuiProduceIndustryPanel::kWidth + 2 * kIndustryGap,
            2 * GuiProduceIndustryPanel::kHeight + kIndustryGap,
            [] { return std::make_shared<GuiProduceIndustryPanel>(); }, std::move(data), 3, 2,
            kIndustryGap);
        grid_->setPosition(kIndustryGridX, kIndustryGridY);
    }
    grid_->setOffsetx(34);
    titleText().setText(text(building_.name));
    _currentlyMC->addChild(grid_);
}

std::string ProducePopup::childText(const std::string& name) const {
    auto t = _currentlyMC ? _currentlyMC->getChild<TextField>(name) : nullptr;
    return t ? t->text() : std::string();
}

void ProducePopup::setText(const std::string& child, const std::string& value) {
    if (auto t = artChild<TextField>(child)) t->setText(value);
}

// Keeps the flag and the button's look in step. The flag is set even without a button, because
// recruit tests the flag and not the clip.
void ProducePopup::setRecruitEnabled(bool on) {
    recruitEnabled_ = on;
    if (recruit_) {
        GameSkinButtonManager::getInstance().enabledButton(recruit_, on);
        recruit_->gotoAndStop(on ? 1 : 4);
    }
}

// Fills the military fields from the pet and decides whether it can be recruited. An industry
// screen has none of these fields and returns at once.
void ProducePopup::updatePetInfoText(const Pet& pet) {
    if (!military_) return;
    setText("t1", number(pet.health));
    setText("t2", number(pet.ATK()));
    setText("t3", number(pet.armor));
    setText("t4", "0");
    setText("t5", "0");
    if (auto t8 = artChild<TextField>("t8")) {
        t8->setMultiline(true);
        t8->setWordWrap(true);
        std::string key = "CritSkill_";
        key += pet.CritSkill;
        t8->setText(text(key));
    }
    // Null when no product makes this pet; the price fields then go blank and recruiting is turned
    // off below.
    selected_ = GameObjectManager::getInstance().getProductByMapId(pet.id);
    setText("t6", selected_ ? number(selected_->coin_cost) : "");
    setText("t7", selected_ ? number(selected_->essence_cost) : "");
    if (petPicture_)
        petPicture_->reloadImage(
            MapConfig::getInstance().getPetIndustryAssectUrl(pet.base_cache_key));
    const Player* player = GameObjectManager::getInstance().activePlayer();
    // A pet the player already has cannot be recruited again; its price still shows, but the
    // button stays off.
    const bool owned = selected_ && player && player->getPlayerPetById(selected_->map_item_id);
    if (selected_ && !owned) {
        // Costs are replaced only for a pet that can be recruited. Otherwise the list keeps its
        // earlier entries, and the disabled flag is what stops recruit from charging them.
        costs_ = produceCostList(*selected_);
        setRecruitEnabled(true);
    } else {
        setRecruitEnabled(false);
    }
}

void ProducePopup::recruit() {
    // Checked here as well as on the button, because the method is public and the retry below
    // calls it directly.
    if (!selected_ || !recruitEnabled_) return;
    auto& registry = GameObjectManager::getInstance();
    const ResourceChange charge = produceCharge(costs_);
    // A weak pointer, so that a retry waiting for its answer does not keep a closed screen alive;
    // if the screen is gone, the retry does nothing.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto retry = [self](int) {
        if (auto screen = std::dynamic_pointer_cast<ProducePopup>(self.lock())) screen->recruit();
    };
    // When the check fails, nothing is charged or produced. A retry starts recruit from the top,
    // so the selection, the costs and the player's means are all looked at afresh.
    if (!registry.checkUserStatus(charge, true, retry)) return;
    // The price is taken before the command runs, and only after the check above has passed.
    registry.updatePlayerMulit(registry.getModifyValue(charge));
    std::make_shared<ProduceBuildingCommand>(*selected_, playBuilding_)->execute();
    // Closes the screen registered last, which is this one unless another was made since; with
    // none registered it closes itself.
    if (auto current = ProducePopupManager::instance().currentlyPopup()) {
        current->close();
    } else {
        close();
    }
}

void ProducePopup::activate() {
    // The tutorial points up at the recruit button, clicks masked to it; an
    // industry screen has none, and the tutorial stops as for any target
    // it cannot find.
    auto& help = services().help();
    if (help.inHelpingForNewUser()) help.showhelpCursor(recruit_, "1", true);
}

void ProducePopup::close() {
    // A second close returns here, so the tutorial moves on by one step only, however often the
    // screen is told to close.
    if (closed_) return;
    closed_ = true;
    auto& help = services().help();
    if (help.inHelpingForNewUser()) help.doNextStep();
    onClickClose();
}

}  // namespace dvk
