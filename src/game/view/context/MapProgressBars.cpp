/*
 * Gives each timed bar its label and period and picks the bar for a requested kind. The free
 * helpers work out the first label and period before the base constructor runs, since a virtual
 * call made there would not reach the subclass. On a rebind the hooks supply the values instead:
 * getTimePeriod() and, for construction, setBuildingLabel(). The help and production bars also
 * replace onFull() to change how they end.
 */
#include "game/view/context/MapProgressBars.h"

#include "game/model/player/GameUtils.h"
#include "game/model/player/ModelClock.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/AppConfig.h"
#include "iso/IsoBuilding.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

namespace {
std::string text(const std::string& key) {
    return AppConfig::text.getValue(key);
}

TimePeriod fromNow(double ms) {
    // Both ends come from one clock reading, so the period's length is ms.
    const double now = serverNowMs();
    return TimePeriod(now, now + ms);
}

std::string constructionLabel(iso::IsoBuilding& b) {
    PlayerBuilding* r = b.building();
    if (!r) return {};
    const std::string key =
        ConstructionProgressBar::labelKeyFor(r->construct_step(), r->total_construct_step());
    return key.empty() ? std::string() : text(key);
}

TimePeriod constructionPeriod(iso::IsoBuilding& b) {
    PlayerBuilding* r = b.building();
    return r ? r->constructionTimePeriod() : fromNow(GameUtils::GAME_CONSTRUCT_TIME);
}

TimePeriod harvestPeriod(iso::IsoBuilding& b) {
    PlayerBuilding* r = b.building();
    return r ? r->harvestTimePeriod() : fromNow(GameUtils::GAME_HARVESTT_TIME);
}
}  // namespace

std::string ConstructionProgressBar::labelKeyFor(int step, int total) {
    switch (step) {
        case 0:
            return "buildingStatusClearing";
        case 1:
            return "buildingStatusPouring";
        case 2:
            // With a total of 3, step 2 is the last and reads as finishing; with a total of 5,
            // steps 2 and 3 pour and step 4 finishes.
            return total <= 3 ? "buildingStatusFinishing" : "buildingStatusPouring";
        case 3:
            return "buildingStatusPouring";
        case 4:
            return "buildingStatusFinishing";
        default:
            return {};
    }
}

ConstructionProgressBar::ConstructionProgressBar(iso::IsoBuilding& b, Hide hide)
    : IsoBuildingProgressBar(b, constructionPeriod(b), constructionLabel(b), false,
                             std::move(hide)) {}

void ConstructionProgressBar::setBuildingLabel(iso::IsoBuilding* b) {
    PlayerBuilding* r = b ? b->building() : nullptr;
    if (!r) return;
    const std::string key = labelKeyFor(r->construct_step(), r->total_construct_step());
    // A step outside 0 to 4 has no key, so the old label stays.
    if (!key.empty()) setLabelText(text(key));
}

TimePeriod ConstructionProgressBar::getTimePeriod() const {
    return fromNow(GameUtils::GAME_PROGRESS_TIME);
}

ClearProgressBar::ClearProgressBar(iso::IsoMapEntity& e, Hide hide)
    : IsoBuildingProgressBar(e, fromNow(GameUtils::GAME_PROGRESS_TIME),
                             text("buildingStatusClearing"), false, std::move(hide)) {}

TimePeriod ClearProgressBar::getTimePeriod() const {
    return fromNow(GameUtils::GAME_PROGRESS_TIME);
}

HarvestProgressBar::HarvestProgressBar(iso::IsoBuilding& b, Hide hide)
    : IsoBuildingProgressBar(b, harvestPeriod(b), text("buildingStatusHarvesting"), false,
                             std::move(hide)) {}

TimePeriod HarvestProgressBar::getTimePeriod() const {
    return fromNow(GameUtils::GAME_HARVESTT_TIME);
}

HelpFriendProgressBar::HelpFriendProgressBar(iso::IsoMapEntity& e, Hide hide,
                                             const std::string& helptype)
    : IsoBuildingProgressBar(e, fromNow(HELP_TIME), text("helpStatus" + helptype), false,
                             std::move(hide)) {
    // The base constructor can't reach this override, so the lift is applied here, once the base
    // is built.
    afterReposition();
}

void HelpFriendProgressBar::afterReposition() {
    // The position is absolute, so repeated calls don't lift the content further.
    if (content()) content()->setY(-30);
}

void HelpFriendProgressBar::hide(double duration, double delay, bool keepRunning) {
    IsoBuildingProgressBar::hide(duration, delay, keepRunning);
    // The callback is taken out and cleared before it runs, so a second hide(), even one made from
    // inside the callback, finds nothing to call.
    Hide once = std::move(hideCallBack_);
    hideCallBack_ = nullptr;
    if (once) once();
}

void HelpFriendProgressBar::onFull() {
    hide(0.3, 0, false);
}

ProductionResultProgressBar::ProductionResultProgressBar(iso::IsoBuilding& b)
    : IsoBuildingProgressBar(b, b.building() ? b.building()->productionTimePeriod() : fromNow(0),
                             text("buildingStatusProducting"), true, nullptr),
      record_(b.building()) {}

double ProductionResultProgressBar::fraction() const {
    const TimePeriod& p = timePeriod();
    // The time since the record's update is added to both the passed and the whole time: 250 of
    // 1000 ms passed, with 500 ms since the update, gives 750 / 1500, or 0.5. Without a record
    // nothing is added, and an empty period then counts as full.
    const double e = record_ ? serverNowMs() - record_->updatetime() : 0;
    const double whole = p.length() + e;
    return whole > 0 ? (p.timePassed() + e) / whole : 1;
}

void ProductionResultProgressBar::onFull() {
    hide(0.3, 0, true);
}

MapProgressBarPtr makeMapProgressBar(MapProgressBarKind kind, iso::IsoMapEntity& target,
                                     MapProgressBar::Hide hide, const std::string& helpType) {
    // Null when the target isn't a building: construction and harvest then break out to the error
    // and a null result, while clearing and help take any map entity.
    auto* building = dynamic_cast<iso::IsoBuilding*>(&target);
    switch (kind) {
        case MapProgressBarKind::Construction:
            if (building)
                return std::make_shared<ConstructionProgressBar>(*building, std::move(hide));
            break;
        case MapProgressBarKind::Harvest:
            if (building) return std::make_shared<HarvestProgressBar>(*building, std::move(hide));
            break;
        case MapProgressBarKind::Clear:
            return std::make_shared<ClearProgressBar>(target, std::move(hide));
        case MapProgressBarKind::HelpFriend:
            return std::make_shared<HelpFriendProgressBar>(target, std::move(hide), helpType);
    }
    log::error("makeMapProgressBar: a construction or harvest bar needs a building");
    return nullptr;
}

}  // namespace dvk
