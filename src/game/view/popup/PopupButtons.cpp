/*
 * Hands a clip to the button registry, then adds its hover frames; a null clip is ignored.
 */
#include "game/view/popup/PopupButtons.h"

#include "game/view/components/ui/GameSkinButtonManager.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

void registerPopupButton(const ClipPtr& clip, std::function<void()> action,
                         const std::string& label) {
    if (!clip) return;
    GameSkinButtonManager::getInstance().registerButton(clip, "", std::move(action), label);
    // A raw pointer, because the clip holds these listeners and a shared one would keep it alive.
    Clip* raw = clip.get();
    clip->addEventListener(MouseEvent::ROLL_OVER, [raw](Event&) {
        if (raw->totalFrames() >= 2) raw->gotoAndStop(2);
    });
    clip->addEventListener(MouseEvent::ROLL_OUT, [raw](Event&) { raw->gotoAndStop(1); });
}

}  // namespace dvk
