/*
 * Gives a popup its artwork. makeArt() finds the symbol and measures it, the constructors pass
 * that size to Popup, and finishConstruction() puts the clip on the screen and wires the close
 * button. A screen that receives its clip later skips that last half and does it in attachArt().
 * Art that cannot be found is reported by throwing PopupArtError. _currentlyMC is null for bitmap
 * art and until attachArt() runs.
 */
#include "game/view/popup/GeneralPopup.h"

#include "game/util/AppConfig.h"
#include "game/view/components/ui/BitmapClick.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

// A bitmap symbol yields only its size and leaves art.clip null. A clip is stopped on frame 1
// before it is measured, so the size is that of its first frame.
GeneralPopup::Art GeneralPopup::makeArt(const std::string& className, bool isBitmap) {
    SymbolRegistry& reg = SymbolRegistry::global();
    if (!reg.has(className)) throw PopupArtError(className, "");
    Art art;
    if (isBitmap) {
        BitmapDataPtr data = reg.bitmapData(className);
        if (!data) throw PopupArtError(className, "");
        art.width = data->width();
        art.height = data->height();
        return art;
    }
    art.clip = reg.createClip(className);
    if (!art.clip) throw PopupArtError(className, "");
    art.clip->gotoAndStop(1);
    art.clip->setCacheAsBitmap(true);
    art.width = art.clip->DisplayObject::width();
    art.height = art.clip->DisplayObject::height();
    return art;
}

// Delegates so that the art exists before the Popup base is initialised, since the base takes its
// size from it.
GeneralPopup::GeneralPopup(double w, double h, const std::string& className, bool useDefaultBg,
                           bool useCloseBtn, bool isBitmap)
    : GeneralPopup(makeArt(className, isBitmap), w, h, className, useDefaultBg, useCloseBtn,
                   isBitmap) {}

// A w or h of 0 or less takes the art's own size. With art of 400 by 300, (-1, -1) gives a popup
// of 400 by 300 and (500, -1) gives 500 by 300.
GeneralPopup::GeneralPopup(Art art, double w, double h, const std::string& className,
                           bool useDefaultBg, bool useCloseBtn, bool isBitmap)
    : Popup(w > 0 ? w : art.width, h > 0 ? h : art.height, 0, nullptr),
      _currentlyMC(std::move(art.clip)),
      className_(className),
      useDefaultBg_(useDefaultBg),
      useCloseBtn_(useCloseBtn),
      isBitmap_(isBitmap) {}

// Starts without a clip, so there is no art to measure and finishConstruction() adds none;
// attachArt() has to follow.
GeneralPopup::GeneralPopup(double w, double h, const std::string& className, LaterArt,
                           bool useCloseBtn)
    : GeneralPopup(Art{}, w, h, className, false, useCloseBtn, false) {}

void GeneralPopup::finishConstruction() {
    Popup::finishConstruction();
    setUseDefaultBackground(useDefaultBg_);
    if (isBitmap_ || !_currentlyMC) return;
    addChild(_currentlyMC);
    if (useCloseBtn_) registerCloseBtn();
}

// The clip must not be null, as it is used at once. The steps match what makeArt() and
// finishConstruction() do for art known from the start.
void GeneralPopup::attachArt(ClipPtr clip) {
    _currentlyMC = std::move(clip);
    _currentlyMC->gotoAndStop(1);
    _currentlyMC->setCacheAsBitmap(true);
    addChild(_currentlyMC);
    if (useCloseBtn_) registerCloseBtn();
}

void GeneralPopup::failArt(const std::string& child) const {
    throw PopupArtError(className_, child);
}

void GeneralPopup::registerCloseBtn() {
    _closeBtn = artChild<Clip>("CloseButton");
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        _closeBtn,
        [this, self] {
            if (auto keep = self.lock()) clickToClose();
        },
        AppConfig::text.getText("close"));
}

// Looked up on first use and then kept, so art without a TitleText matters only to a screen that
// asks for its title.
TextField& GeneralPopup::titleText() {
    if (!_titleText) _titleText = artChild<TextField>("TitleText");
    return *_titleText;
}

namespace {
// The fill has alpha 0, so nothing shows, yet the sprite takes on the bitmap's size and position.
SpritePtr childArea(const Bitmap& bitmap) {
    auto area = std::make_shared<Sprite>();
    Graphics& g = area->graphics();
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, bitmap.DisplayObject::width(), bitmap.DisplayObject::height());
    g.endFill();
    area->setPosition(bitmap.x(), bitmap.y());
    return area;
}
}  // namespace

void GeneralPopup::addBitmapClick(const Bitmap& bitmap, std::function<void()> onClick) {
    // The dvk:: is required: inside this class the plain name finds the member, which hides the
    // free function.
    dvk::addBitmapClick(*main_, bitmap, std::move(onClick));
}

void GeneralPopup::addBitmapChild(const Bitmap& bitmap, DisplayObjectPtr child, double x,
                                  double y) {
    // x and y count from the bitmap's corner because the child sits inside the area: with the
    // bitmap at (40, 30), a child at (10, 5) appears at (50, 35) in the popup.
    SpritePtr area = childArea(bitmap);
    child->setPosition(x, y);
    area->addChild(std::move(child));
    addChild(area);
}

}  // namespace dvk
