#pragma once
// Tells the player that a map area's layout failed to load or to be set up.
// Its close button closes it; nothing else happens.

#include "game/view/popup/shared/GenericPopup.h"

namespace dvk {

class MapLoadErrorPopup : public GenericPopup {
    friend class Popup;

public:
    static constexpr double WIDTH = 400, HEIGHT = 180;
    const std::shared_ptr<TextField>& bodyField() const { return body_; }

protected:
    MapLoadErrorPopup() : GenericPopup(WIDTH, HEIGHT) {}
    void finishConstruction() override;

private:
    std::shared_ptr<TextField> body_;
};

}  // namespace dvk
