#pragma once
// A cell of the equipment screen's pet row: one owned pet on its frame; a
// click selects the pet (sending the last pet's changes first) and moves
// the screen's selection frame into this cell.

#include <memory>
#include <string>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"

namespace dvk {

class MouseEvent;

class petIconPanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.heroIconPanelBitmap";
    static constexpr double kWidth = 90, kHeight = 100;

    petIconPanel();
    ~petIconPanel() override;
    void dispose() override;
    // With an event a real click; with null only the frame moves here.
    void onClick(MouseEvent* e);
    const std::string& petId() const { return petId_; }
    const SpritePtr& body() const { return body_; }

protected:
    void layOut() override;

private:
    void clear();

    std::string petId_;
    SpritePtr body_;
    std::shared_ptr<Image> picture_;
    ListenerHandle click_;
};

}  // namespace dvk
