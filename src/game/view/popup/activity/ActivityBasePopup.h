#pragma once
// The base of the activity screens. Its art is a symbol of a UI library
// named at the `ui_assets_url` template ("$" replaced by the library's
// name): a symbol already in the class space (compiled in, or a library
// loaded before) is built at once; otherwise the library is loaded through
// the view factory and the content is built when it has loaded. Building
// adds the content clip, registers its "CloseButton" when the close button
// is used, and calls `construct`, which subclasses fill.
//
// While the library loads the popup shows nothing. A library that fails to
// load, or art that lacks a child `construct` reaches for, closes the popup
// (through `clickToClose`, so a subclass's closing work runs) with a logged
// error rather than leaving an empty window in the queue.

#include <string>

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class ActivityBasePopup : public GeneralPopup {
    friend class Popup;

public:
    // The address of a UI library by name.
    static std::string libraryUrl(const std::string& library);

    const std::string& library() const { return library_; }
    // Whether the content is in (construct ran).
    bool built() const { return built_; }

protected:
    ActivityBasePopup(double width, double height, std::string library, std::string symbol,
                      bool useCloseBtn = true);
    void finishConstruction() override;
    // Fills the content; the art is in `_currentlyMC`.
    virtual void construct() {}

private:
    void build();
    void buildLoaded(bool loaded);

    std::string library_, symbol_;
    bool built_ = false;
};

}  // namespace dvk
