/*
 * Keeps one record per registered clip, keyed by its address, and runs the record's function and
 * the click sound when the clip is clicked. Lookups go through find, which drops a record whose
 * clip has ended, so that a new object at the same address is not mistaken for the old one. Both
 * registration and enabling connect the listeners through attach, and removal disables the clip
 * before its record is erased.
 */
#include "game/view/components/ui/GameSkinButtonManager.h"

#include "game/services/GameServices.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/components/ui/ButtonTints.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

GameSkinButtonManager::~GameSkinButtonManager() = default;

// Const queries may erase a stale record here, which is why records_ is mutable. The returned
// pointer holds until that record is erased; adding other records to the map does not move it.
GameSkinButtonManager::Record* GameSkinButtonManager::find(const DisplayObject* clip) const {
    if (!clip) return nullptr;
    auto it = records_.find(clip);
    if (it == records_.end()) return nullptr;
    if (it->second.clip.expired()) {
        records_.erase(it);
        return nullptr;
    }
    return &it->second;
}

void GameSkinButtonManager::purge() const {
    std::erase_if(records_, [](const auto& kv) { return kv.second.clip.expired(); });
}

void GameSkinButtonManager::registerButton(const DisplayObjectPtr& clip,
                                           const std::string& hoverLabel,
                                           std::function<void()> clickFunction,
                                           const std::string& buttonText) {
    if (!clip || find(clip.get())) return;
    // find has dropped at most a stale record under this same address; this clears the others, so
    // that ended clips do not pile up.
    purge();
    Record& r = records_[clip.get()];
    r.clip = clip;
    r.hoverLabel = hoverLabel;
    r.clickFunction = std::move(clickFunction);

    auto* container = dynamic_cast<DisplayContainer*>(clip.get());
    if (auto* mc = dynamic_cast<Clip*>(clip.get()); mc && mc->totalFrames() >= 1)
        mc->gotoAndStop(1);
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    // A clip that is not a container skips this step and the caption.
    if (container) container->setMouseChildren(false);
    clip->setCacheAsBitmap(true);
    if (container && !buttonText.empty()) {
        if (auto caption = container->getChild<TextField>("ButtonText")) {
            caption->setText(buttonText);
            caption->setMouseEnabled(false);
        }
    }
    attach(*clip, r);
}

void GameSkinButtonManager::attach(DisplayObject& clip, Record& r) {
    // Lets enabledButton(clip, true) be called on an enabled button without connecting it twice.
    if (r.click.active()) return;
    // The listener keeps only the address: an owning pointer held by the clip's own listener could
    // keep the clip alive.
    const DisplayObject* key = &clip;
    r.click = clip.listen(
        MouseEvent::CLICK, [this, key](Event& e) { onClick(key, e); }, CLICK_PRIORITY);
    r.down = clip.listen(MouseEvent::MOUSE_DOWN, [](Event&) {});
}

void GameSkinButtonManager::onClick(const DisplayObject* clip, Event& e) {
    e.stopImmediatePropagation();
    if (Record* r = find(clip)) {
        auto fn = r->clickFunction;  // the function may unregister the clip
        if (fn) fn();
    }
    // Played after the function, without touching the record, which the function may have erased;
    // a clip with no function still makes the sound.
    services().sound().playSoundFX(GameSoundMap::BUTTON_CLICK);
}

void GameSkinButtonManager::setHoverLabel(const DisplayObject* clip,
                                          const std::string& hoverLabel) {
    if (Record* r = find(clip)) r->hoverLabel = hoverLabel;
}

void GameSkinButtonManager::enabledButton(const DisplayObject* clip, bool enable) {
    Record* r = find(clip);
    if (!r) return;
    // find has just seen the clip alive, and obj keeps it so until the method ends.
    auto obj = r->clip.lock();
    obj->setButtonMode(enable);
    obj->setMouseEnabled(enable);
    obj->setUseHandCursor(enable);
    if (enable) {
        attach(*obj, *r);
    } else {
        r->click.dispose();
        r->down.dispose();
    }
    obj->setColorTransform(enable ? button_tints::clear() : button_tints::darker());
}

void GameSkinButtonManager::removeRegisterBtutton(const DisplayObject* clip) {
    if (!find(clip)) return;
    enabledButton(clip, false);
    // Erased last, because enabledButton needs the record to reach the clip and its listeners.
    records_.erase(clip);
}

bool GameSkinButtonManager::isRegistered(const DisplayObject* clip) const {
    return find(clip) != nullptr;
}

std::string GameSkinButtonManager::hoverLabel(const DisplayObject* clip) const {
    const Record* r = find(clip);
    return r ? r->hoverLabel : std::string();
}

std::size_t GameSkinButtonManager::size() const {
    purge();
    return records_.size();
}

}  // namespace dvk
