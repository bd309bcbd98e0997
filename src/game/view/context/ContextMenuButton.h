#pragma once
// A context menu entry whose icon is a three-frame clip: up, over, pressed.
// An icon without those frames keeps its picture.

#include "game/view/context/ContextMenuItem.h"
#include "runtime/display/Clip.h"

namespace dvk {

class ContextMenuButton : public ContextMenuItem {
public:
    static constexpr int UP_FRAME = 1, OVER_FRAME = 2, DOWN_FRAME = 3;

    ContextMenuButton(Token t, std::string id, std::string label, DisplayObjectPtr icon = nullptr);

protected:
    void finish() override;
    void onRollOver(MouseEvent& e) override;
    void onRollOut(MouseEvent& e) override;

private:
    void showFrame(int frame);
    std::shared_ptr<Clip> frames_;
    ListenerHandle down_, up_;
};

}  // namespace dvk
