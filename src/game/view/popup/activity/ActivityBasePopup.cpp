/*
 * Creates a screen without its art and adds the art once its library is there. finishConstruction
 * builds at once when the symbol is already registered; otherwise buildLoaded carries on from the
 * loader's callback. Derived classes fill in their content in construct, which runs after the art
 * is attached.
 */
#include "game/view/popup/activity/ActivityBasePopup.h"

#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/ViewFactory.h"
#include "game/view/popup/PopupArtError.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

std::string ActivityBasePopup::libraryUrl(const std::string& library) {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue("ui_assets_url"), library);
}

ActivityBasePopup::ActivityBasePopup(double width, double height, std::string library,
                                     std::string symbol, bool useCloseBtn)
    : GeneralPopup(width, height, symbol, LaterArt{}, useCloseBtn),
      library_(std::move(library)),
      symbol_(std::move(symbol)) {}

void ActivityBasePopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    if (SymbolRegistry::global().has(symbol_)) return build();
    // The weak reference lets the screen be destroyed while its library loads; a late callback
    // then does nothing.
    std::weak_ptr<DisplayObject> self = ptr();
    ViewFactory::instance().init(libraryUrl(library_), [this, self](bool loaded) {
        if (self.lock()) buildLoaded(loaded);
    });
}

void ActivityBasePopup::build() {
    ClipPtr clip = SymbolRegistry::global().createClip(symbol_);
    if (!clip) throw PopupArtError(symbol_, "");
    attachArt(std::move(clip));
    // The content is in from here on: construct's own calls may use it.
    built_ = true;
    construct();
}

// An art error is logged here and closes the screen, while the direct path in finishConstruction
// lets it reach the caller. Once the art is built, a further call changes nothing.
void ActivityBasePopup::buildLoaded(bool loaded) {
    if (built_) return;
    try {
        if (!loaded) throw PopupArtError(symbol_, "");
        build();
    } catch (const PopupArtError& e) {
        GameLog::printError("activity screen of the library \"", library_, "\": ", e.what());
        clickToClose();
    }
}

}  // namespace dvk
