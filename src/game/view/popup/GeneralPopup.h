#pragma once
// A popup built from one clip of the UI art: the clip (stopped on its first
// frame, cached as a bitmap) lies on top of whatever `init` added, with the
// art's "CloseButton" as the close button and its "TitleText" as the title.
// In bitmap mode the art only gives the size; the subclass adds its own
// pictures and active areas.
//
// Art that lacks a child the popup reaches for fails the creation with a
// PopupArtError naming the symbol and the child.

#include <functional>
#include <memory>
#include <string>

#include "game/view/popup/Popup.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace dvk {

class MouseEvent;

class GeneralPopup : public Popup {
    friend class Popup;

public:
    const ClipPtr& art() const { return _currentlyMC; }
    const ClipPtr& closeButton() const { return _closeBtn; }
    const std::string& className() const { return className_; }

protected:
    // A width or height of 0 or less means the art's own.
    GeneralPopup(double w, double h, const std::string& className, bool useDefaultBg = false,
                 bool useCloseBtn = true, bool isBitmap = false);
    // Art that comes later (a library still loading): nothing is shown until
    // attachArt gives the clip.
    struct LaterArt {};
    GeneralPopup(double w, double h, const std::string& className, LaterArt,
                 bool useCloseBtn = true);
    void finishConstruction() override;
    // Puts the art in as the constructor would have (first frame, cached,
    // its close button registered).
    void attachArt(ClipPtr clip);

    // A transparent area over the bitmap that answers clicks.
    void addBitmapClick(const Bitmap& bitmap, std::function<void()> onClick);
    void addBitmapChild(const Bitmap& bitmap, DisplayObjectPtr child, double x = 0, double y = 0);
    virtual void clickToClose() { onClickClose(); }
    void registerCloseBtn();
    TextField& titleText();

    // The art's named child, or a PopupArtError.
    template <class T = DisplayObject>
    std::shared_ptr<T> artChild(const std::string& name) const {
        auto c = _currentlyMC ? _currentlyMC->getChild<T>(name) : nullptr;
        if (!c) failArt(name);
        return c;
    }
    [[noreturn]] void failArt(const std::string& child) const;

    ClipPtr _currentlyMC;
    ClipPtr _closeBtn;

private:
    struct Art {
        ClipPtr clip;
        double width = 0, height = 0;
    };
    static Art makeArt(const std::string& className, bool isBitmap);
    GeneralPopup(Art art, double w, double h, const std::string& className, bool useDefaultBg,
                 bool useCloseBtn, bool isBitmap);

    std::string className_;
    bool useDefaultBg_, useCloseBtn_, isBitmap_;
    std::shared_ptr<TextField> _titleText;
};

}  // namespace dvk
