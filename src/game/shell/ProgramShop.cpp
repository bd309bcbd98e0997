/*
 * Puts the shop port's calls on screen as popups: the missing-resource prompt is built here and
 * handed to the popup manager, while the shop and production popups go through their own static
 * open().
 */
#include "game/shell/ProgramShop.h"

#include "game/util/GameLog.h"
#include "game/view/popup/NeedResourcePopup.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/ShopPopup.h"

namespace dvk {

void ProgramShop::showNeedResource(const std::vector<ResourceShortfall>& shortfalls,
                                   std::function<void(int)> completion) {
    // With no shortfall there is no prompt, and completion is dropped without being called.
    if (shortfalls.empty()) return;
    try {
        auto prompt = Popup::create<NeedResourcePopup>(shortfalls, std::move(completion));
        PopupManager::instance().addPopup(prompt, true, {}, PopupPriorities::IMMEDIATE);
    } catch (const PopupArtError& e) {
        GameLog::printError("missing-resource prompt: ", e.what());
    }
}

void ProgramShop::showShop() {
    ShopPopup::open();
}

void ProgramShop::openProduce(MapObjectRefPtr building) {
    ProducePopup::open(building);
}

}  // namespace dvk
