#include "game/view/popup/PopupButtons.h"

#include "game/util/sound/GameSoundMap.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {

void registerPopupButton(const ClipPtr& clip, std::function<void()> action,
                         const std::string& label) {
    if (!clip) return;
    clip->gotoAndStop(1);
    clip->setButtonMode(true);
    clip->setMouseChildren(false);
    if (auto caption = clip->getChild<TextField>("ButtonText"); caption && !label.empty())
        caption->setText(label);
    Clip* raw = clip.get();
    clip->addEventListener(MouseEvent::ROLL_OVER, [raw](Event&) { raw->gotoAndStop(2); });
    clip->addEventListener(MouseEvent::ROLL_OUT, [raw](Event&) { raw->gotoAndStop(1); });
    clip->addEventListener(MouseEvent::CLICK, [fn = std::move(action)](Event&) {
        if (const auto& play = PopupManager::instance().host().playSound)
            play(GameSoundMap::BUTTON_CLICK);
        if (fn) fn();
    });
}

ClipPtr makePopupButton(const std::string& skin, const std::string& label,
                        std::function<void()> action) {
    ClipPtr clip =
        SymbolRegistry::global().has(skin) ? SymbolRegistry::global().createClip(skin) : nullptr;
    registerPopupButton(clip, std::move(action), label);
    return clip;
}

}  // namespace dvk
