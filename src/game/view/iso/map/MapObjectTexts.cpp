/*
 * Fetches display text by key and floats a line over an entity on the stage's overlay, or logs the
 * line when there is no stage to show it on.
 */
#include "game/view/iso/map/MapObjectTexts.h"

#include "game/util/AppConfig.h"
#include "game/view/tooltip/ScrollingTextSprite.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"

namespace dvk {

std::string localText(const std::string& key) {
    return AppConfig::text.getValue(key);
}

void showRisingText(iso::IsoMapEntity& at, const std::string& line, int size, std::uint32_t color,
                    int outline) {
    iso::IsoStage* stage = at.isoStage();
    // The sprite is built with a shared stage, so the raw pointer is turned into one through its
    // weak self; a stage nobody shares gives null.
    auto shared =
        stage ? std::dynamic_pointer_cast<iso::IsoStage>(stage->weak_from_this().lock()) : nullptr;
    if (!shared) {
        log::info("map object: " + line);
        return;
    }
    auto sprite = std::make_shared<ScrollingTextSprite>(shared);
    sprite->addLine(line, size, color, outline);
    sprite->moveTo(at.x(), at.y(), at.z());
    shared->addObject(sprite, iso::IsoStageConstants::OVERLAY_SCENE);
    shared->overlaySceneDirty = true;
    sprite->showAndDestroy();
}

}  // namespace dvk
