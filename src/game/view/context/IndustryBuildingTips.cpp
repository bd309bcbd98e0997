/*
 * Fills, places and animates the information panel of a building. show drives it: fill reads the
 * building's record and stores its time period, reposition moves the panel over the building, a
 * tween raises the alpha, and a frame listener repeats countDown while time is left. Apart from
 * that, a stage listener rescales the panel when the town zoom changes. The building is held
 * weakly, and the raw pointer beside it is followed after a check that the weak one is still
 * alive.
 */
#include "game/view/context/IndustryBuildingTips.h"

#include "game/model/Building.h"
#include "game/model/Pet.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/util/TimeFormatter.h"
#include "game/util/icons/IconFactory.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageEvent.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/IsoScene.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

// Puts the key in place of the first '$' of a configured address: "icons/$.png" with "bread" gives
// "icons/bread.png". An address without '$' comes back unchanged.
std::string withKey(const std::string& envKey, const std::string& fileKey) {
    std::string url = MapConfig::getInstance().getValue(envKey);
    const auto at = url.find('$');
    if (at != std::string::npos) url.replace(at, 1, fileKey);
    return url;
}

}  // namespace

// The building must already be owned by a shared_ptr, or shared_from_this throws. The stage may be
// null; the panel then follows no zoom changes.
IndustryBuildingTips::IndustryBuildingTips(iso::IsoBuilding& building)
    : building_(std::static_pointer_cast<iso::IsoMapEntity>(building.shared_from_this())),
      raw_(&building),
      content_(std::make_shared<DisplayContainer>()),
      picture_(std::make_shared<Image>("", 40, 40)),
      coin_(IconFactory::getCoinIcon(30)) {
    if (SymbolRegistry::global().has(ART)) {
        panel_ = SymbolRegistry::global().create(ART);
    } else {
        log::error(std::string("industry tips: no art named ") + ART +
                   "; an empty panel stands in");
        panel_ = std::make_shared<DisplayContainer>();
    }
    picture_->setPosition(8, 25);
    coin_->setPosition(10, 26);
    if (auto box = std::dynamic_pointer_cast<DisplayContainer>(panel_)) {
        box->addChild(picture_);
        box->addChild(coin_);
    }
    content_->addChild(panel_);
    content_->setMouseEnabled(false);
    content_->setMouseChildren(false);
    // Puts the bottom centre of the panel at the sprite's origin: a panel of 200 by 120 goes to
    // (-100, -120) and so stands above the point given to moveTo.
    content_->setPosition(-panel_->width() / 2, -panel_->height());
    setSprites({content_});
    if (auto* stage = building.isoStage())
        zoom_ = stage->listen(iso::IsoStageEvent::ZOOM, [this](Event&) { onTownZoom(); });
    onTownZoom();
}

IndustryBuildingTips::~IndustryBuildingTips() {
    Tween::killTweensOf(static_cast<const DisplayObject*>(container().get()));
}

std::shared_ptr<TextField> IndustryBuildingTips::text(const char* name) const {
    auto box = std::dynamic_pointer_cast<DisplayContainer>(panel_);
    return box ? box->getChild<TextField>(name) : nullptr;
}

void IndustryBuildingTips::onTownZoom() {
    auto* stage = building_.expired() ? nullptr : raw_->isoStage();
    const double zoom = stage ? stage->currentZoom() : 1;
    // The inverse scale cancels the stage's: at zoom 2 the panel is drawn at 0.5. A zoom of 0 or
    // less leaves the last scale, which avoids a division by zero.
    if (zoom > 0) container()->setScale(1 / zoom);
}

void IndustryBuildingTips::fill() {
    if (building_.expired()) return;
    PlayerBuilding* record = raw_->building();
    const Building* kind = record ? record->building() : nullptr;
    // Returning here leaves the texts, the picture and period_ from the previous fill in place.
    if (!record || !kind) return;
    const Config& texts = AppConfig::text;
    const std::string& type = kind->type();
    std::string productName, url;
    if (type == Building::INDUSTRY || type == Building::MILITARY) {
        auto& data = GameObjectManager::getInstance();
        const Product* product = data.getProductById(record->product_id());
        if (!product) {
            log::error("industry tips: building " + kind->name + " record " +
                       std::to_string(record->dataid()) + ": product_id " + record->product_id() +
                       " names no product");
        } else if (type == Building::INDUSTRY) {
            productName = texts.getValue(product->name);
            url = withKey("industryIcon_assets_url", product->name);
        } else if (const Pet* pet = data.getPetById(product->map_item_id)) {
            productName = texts.getValue(pet->name);
            url = withKey("petIcon_assets_url", pet->base_cache_key);
        }
    } else if (type == Building::HOUSE || type == Building::GOVERNMENT) {
        productName = texts.getValue("coin");
    }
    // Not just houses arrive here without an address: an unknown product or pet does too, and it
    // shows the coin with an empty name.
    if (url.empty()) {
        picture_->setVisible(false);
        coin_->setVisible(true);
    } else {
        coin_->setVisible(false);
        picture_->setVisible(true);
        // Showing the panel again for the same product keeps the picture already requested.
        if (url != loadedUrl_) {
            loadedUrl_ = url;
            picture_->reloadImage(url);
        }
    }
    period_ = record->productionTimePeriod();
    auto set = [this](const char* name, const std::string& value) {
        if (auto field = text(name)) field->setText(value);
    };
    set("tipText", texts.getValue(kind->name));
    set("nameText", productName);
    set("finishText", texts.getValue("industryBuildingTips"));
    set("level", "Lv." + std::to_string(record->level()));
}

void IndustryBuildingTips::show(double seconds, double delay) {
    fill();
    container()->setVisible(true);
    // The position is taken anew at each show, as the building may have moved since the last one.
    reposition();
    container()->setAlpha(0);
    TweenVars vars;
    vars.to("alpha", 1).delay(delay).ease(ease::linear);
    Tween::to(std::shared_ptr<Tweenable>(container()), seconds, std::move(vars));
    // The first call writes the time at once, without waiting for a frame. The test for an active
    // listener below keeps a repeated show from adding a second one.
    countDown();
    if (!frames_.active() && period_ && period_->timeLeft() > 0)
        frames_ = container()->listen(display_event::ENTER_FRAME, [this](Event&) { countDown(); });
}

void IndustryBuildingTips::countDown() {
    // When the time is up the listener goes and the field keeps its last text. hide does not stop
    // the counting, as it changes nothing but visibility.
    if (!period_ || period_->timeLeft() <= 0) {
        frames_.dispose();
        return;
    }
    if (auto field = text("TimeText"))
        field->setText(AppConfig::text.getValue("buildingStatusProducting") + ":" +
                       TimeFormatter::formatWithShorthandUnits(period_->timeLeft()));
}

void IndustryBuildingTips::reposition() {
    auto e = building_.lock();
    if (!e) return;
    PlayerBuilding* record = raw_->building();
    const bool farm = record && record->itemid() == PlayerBuilding::FARM_ITEM_ID;
    // A farm's panel sits much lower: with a height of 60 it is placed at 10 instead of 60.
    moveTo(e->x(), e->y(), farm ? e->height() / 6 : e->height());
}

void IndustryBuildingTips::dispose() {
    Tween::killTweensOf(static_cast<const DisplayObject*>(container().get()));
    frames_.dispose();
    zoom_.dispose();
    if (coin_ && coin_->parent()) coin_->parent()->removeChild(coin_.get());
    // Leaving the scene comes last because it may release the last reference to this object.
    if (auto* scene = parentScene()) scene->removeChild(this);
}

}  // namespace dvk
