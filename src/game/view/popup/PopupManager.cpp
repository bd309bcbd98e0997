/*
 * Moves each popup from the waiting queue to the active list and out again, with a registry entry
 * that lasts from adding until removal is complete. Adding and finishing a removal both end in
 * showNext, which either shows the head of the queue or reports that nothing is left. Listeners
 * and popup hooks run in the middle of these steps and may call back in, so the lists are updated
 * before control is handed out, and registry entries are looked up again afterwards.
 */
#include "game/view/popup/PopupManager.h"

#include <algorithm>

#include "game/util/GameLog.h"
#include "game/view/popup/PopupEvent.h"
#include "game/view/popup/transitions/PopupTransitionFactory.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"

namespace dvk {

PopupManager::PopupManager(Guard g) : Singleton(g) {
    // A stand-alone layer, so popups can be added before attach supplies the real one.
    host_.layer = std::make_shared<Sprite>();
}

PopupManager::~PopupManager() = default;

std::vector<PopupPtr>& PopupManager::delayPopUps() {
    static std::vector<PopupPtr> held;
    return held;
}

void PopupManager::attach(PopupHost host) {
    host_ = std::move(host);
    if (!host_.layer) host_.layer = std::make_shared<Sprite>();
    fullScreen_.dispose();
    if (host_.stage)
        fullScreen_ =
            host_.stage->listen(display_event::FULL_SCREEN, [this](Event&) { onFullScreen(); });
}

ListenerId PopupManager::addEventListener(std::string_view type, Listener listener, bool useCapture,
                                          int priority, bool useWeakReference) {
    // Registered before the check below, so the new listener itself hears the immediate
    // QUEUE_EMPTY.
    ListenerId id = EventManager::addEventListener(type, std::move(listener), useCapture, priority,
                                                   useWeakReference);
    if (type == PopupManagerEvent::QUEUE_EMPTY && !isActive())
        dispatchEvent(PopupManagerEvent(PopupManagerEvent::QUEUE_EMPTY));
    return id;
}

const PopupProperties* PopupManager::propertiesOf(const Popup* popup) const {
    auto it = registry_.find(popup);
    return it == registry_.end() ? nullptr : &it->second.props;
}

const PopupProperties* PopupManager::currentPopupProperties() const {
    return propertiesOf(current_.get());
}

bool PopupManager::inLayer(const Popup& popup) const {
    return host_.layer && popup.parent() == host_.layer.get();
}

bool PopupManager::isWaiting(const Popup* popup) const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [popup](const PopupPtr& p) { return p.get() == popup; });
}

void PopupManager::addPopup(const PopupPtr& popup, bool modal, std::optional<Point> position,
                            const std::string& priority, const std::string& transition) {
    // A popup sliding out is still registered, so adding it again is ignored until its removal
    // finishes.
    if (popup && holds(popup.get())) return;
    if (!popup) {
        GameLog::print("Tried to add a null popup!");
        return;
    }
    popup->positionPoint = position;
    Registration& reg = registry_[popup.get()];
    reg.popup = popup;
    reg.props.transitionInType = transition;
    reg.props.modal = modal;
    queue_.push_back(popup);
    // IMMEDIATE forces out the head of the queue, not necessarily this popup: with B open and A
    // waiting, adding C this way shows A and leaves C waiting.
    showNext(priority == PopupPriorities::IMMEDIATE);
}

void PopupManager::addPopupInFront(const PopupPtr& popup, bool modal) {
    if (!popup || holds(popup.get())) return;
    Registration& reg = registry_[popup.get()];
    reg.popup = popup;
    reg.props.modal = modal;
    popup->positionPoint.reset();
    // At the front, so the forced showNext below picks this popup and no earlier one.
    queue_.push_front(popup);
    showNext(true);
}

void PopupManager::showNext(bool force) {
    // Without force one open popup is enough to hold back the rest; finishRemoval calls again when
    // one goes.
    if (!active_.empty() && !force) return;
    if (!queue_.empty()) {
        HoverTooltip::getInstance().hide();
        if (host_.showCursor) host_.showCursor();
        PopupPtr next = queue_.front();
        queue_.pop_front();
        // Listed as active before it is shown, so a popup that closes itself from its activate
        // hook is found by removePopup.
        active_.push_back(next);
        show(next);
        return;
    }
    if (host_.hideCursor) host_.hideCursor();
    dispatchEvent(PopupManagerEvent(PopupManagerEvent::QUEUE_EMPTY));
}

void PopupManager::show(const PopupPtr& popup) {
    auto it = registry_.find(popup.get());
    // Made before the popup is added, so the backdrop lies directly beneath it in the layer.
    if (it != registry_.end() && it->second.props.modal) makeBackdrop(it->second);
    // Set before addChild, because entering the stage makes the popup reposition itself, and that
    // redraws the current popup's backdrop.
    current_ = popup;
    host_.layer->addChild(popup);
    // Adding to the layer can run code that removes the popup and erases its entry, so the earlier
    // iterator may no longer be valid.
    it = registry_.find(popup.get());
    if (it == registry_.end()) {
        popup->activate();
    } else if (it->second.props.transitionInType != PopupTransitionType::NONE) {
        PopupTransitionFactory::createTransitionByType(it->second.props.transitionInType)
            ->transitionIn(popup, nullptr);
    } else {
        popup->resetPositionForSpecialScreen();
        popup->activate();
    }
    dispatchEvent(PopupEvent(PopupEvent::OPEN, popup.get()));
}

void PopupManager::makeBackdrop(Registration& reg) {
    auto backdrop = std::make_shared<Sprite>();
    backdrop->setName("popupBackdrop");
    backdrop->setMouseEnabled(true);
    backdrop->setButtonMode(true);
    backdrop->setUseHandCursor(false);
    backdrop->setMouseChildren(false);
    reg.props.background = backdrop;
    // The listener captures a raw pointer; a shared one held by the backdrop's own listener would
    // keep the backdrop alive.
    Sprite* raw = backdrop.get();
    reg.backdropOnStage = backdrop->listen(display_event::ADDED_TO_STAGE, [this, raw](Event& e) {
        if (e.target() == raw) draw(*raw);
    });
    DisplayContainer& layer = *host_.layer;
    // On a full-screen change the popup is already in the layer. The backdrop takes its index, say
    // 3, and pushes the popup up to 4, so it stays beneath.
    if (inLayer(*reg.popup))
        layer.addChildAt(backdrop, layer.getChildIndex(reg.popup.get()));
    else
        layer.addChild(backdrop);
    // Off stage (a layer not yet shown) the backdrop is drawn at once.
    if (!backdrop->stage()) draw(*backdrop);
}

void PopupManager::draw(Sprite& sprite) const {
    Graphics& g = sprite.graphics();
    // Without clearing, each redraw would lay another half-transparent sheet on the last and
    // darken the stage further.
    g.clear();
    g.beginFill(0x000000, 0.5);
    g.drawRect(0, 0, host_.stageWidth, host_.stageHeight);
    g.endFill();
}

void PopupManager::redrawCurrentBackdrop() {
    const PopupProperties* p = currentPopupProperties();
    if (p && p->modal && p->background) draw(*p->background);
}

void PopupManager::removePopup(const PopupPtr& popup, const std::string& outTransition,
                               bool useTransition) {
    if (!popup) return;
    auto it = registry_.find(popup.get());
    auto active = std::find(active_.begin(), active_.end(), popup);
    if (active == active_.end()) {
        GameLog::print(
            "Tried to removed a popup that wasn't in PopupManager.instance.activePopups: ",
            popup->toString());
        // A popup that still waits leaves the queue and its registration;
        // anything else (unknown, or already on its way out) stays as it is.
        if (isWaiting(popup.get())) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), popup));
            registry_.erase(popup.get());
        }
        return;
    }
    PopupProperties fresh;
    PopupProperties& props = it != registry_.end() ? it->second.props : fresh;
    // An explicit transition wins even when useTransition is false. Otherwise the popup leaves the
    // way it came, or with none when useTransition is off.
    props.transitionOutType = !outTransition.empty() ? outTransition
                              : useTransition        ? props.transitionInType
                                                     : std::string(PopupTransitionType::NONE);
    // Taken off the list before any slide starts, so a second request during the slide finds it
    // neither active nor waiting and changes nothing.
    active_.erase(active);
    if (inLayer(*popup) && props.transitionOutType != PopupTransitionType::NONE) {
        PopupTransitionFactory::createTransitionByType(props.transitionOutType)
            ->transitionOut(popup,
                            [this, keep = popup](Popup&) { finishRemoval(keep, true, true); });
        return;
    }
    bool dispose = true;
    if (!inLayer(*popup)) {
        GameLog::print("Tried to removed a popup that wasn't in PopupManager.container: ",
                       popup->toString());
        dispose = false;
    }
    finishRemoval(popup, dispose, false);
}

void PopupManager::finishRemoval(const PopupPtr& popup, bool dispose, bool deactivated) {
    popup->removeFromParent();
    if (!deactivated) popup->runDeactivate();
    // CLOSE goes to the popup's own listeners, then to the manager's, while the popup is still
    // registered; a listener that adds the same popup again is therefore ignored.
    popup->dispatchEvent(PopupEvent(PopupEvent::CLOSE, popup.get()));
    dispatchEvent(PopupEvent(PopupEvent::CLOSE, popup.get()));
    auto it = registry_.find(popup.get());
    if (it != registry_.end()) {
        if (it->second.props.background) it->second.props.background->removeFromParent();
        registry_.erase(it);
    }
    if (dispose) popup->dispose();
    if (current_ == popup) current_.reset();
    // Last, once the registry and current popup are settled. If others are still open this does
    // nothing, so QUEUE_EMPTY waits for the last one.
    showNext(false);
}

void PopupManager::closeAll() {
    // Waiting popups go first; otherwise each close below could bring up the next in line. They
    // were not shown, so they get no CLOSE, deactivate or dispose.
    for (const PopupPtr& p : queue_) registry_.erase(p.get());
    queue_.clear();
    for (const PopupPtr& p : activePopups()) p->onClickClose();
}

void PopupManager::onFullScreen() {
    if (!current_) return;
    auto it = registry_.find(current_.get());
    if (it == registry_.end() || !it->second.props.modal) return;
    if (it->second.props.background) it->second.props.background->removeFromParent();
    // A new backdrop replaces the old one for the current modal popup only.
    makeBackdrop(it->second);
}

}  // namespace dvk
