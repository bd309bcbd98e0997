/*
 * Shows one region's picture, the clip registered under the region's name, with a text looked up
 * by region id, and leaves through the host kept by the map manager.
 */
#include "game/view/popup/pvemap/PVEMapsScreen.h"

#include "game/model/PveWorldMap.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {

PVEMapsScreen::PVEMapsScreen(const PveWorldMap& region) : content_(std::make_shared<Sprite>()) {
    addChild(content_);
    picture_ = SymbolRegistry::global().createClip(region.name);
    // Without a clip, picture_ stays null and the content container stays empty.
    if (!picture_) return;
    content_->addChild(picture_);
    // A picture without the field shows without the text.
    if (auto info = picture_->getChild<TextField>("mapInfo"))
        info->setText(AppConfig::text.getText("PveWorldMap" + std::to_string(region.id)));
}

void PVEMapsScreen::exitPVEMapScreen() {
    hovered_ = nullptr;
    PveMapPopupManager& manager = PveMapPopupManager::getInstance();
    if (manager.host().goHome) manager.host().goHome();
    // PVEMapPopup::close() has an empty body, so this call hides nothing.
    if (PVEMapPopup* current = manager.currentlyPopup()) current->close();
}

}  // namespace dvk
