/*
 * Keeps one world overview per run and turns a press on a region's clip into opening that region's
 * map. Construction pairs every region with its clip, fills the labels, listens for presses on the
 * picture and adds the return button. A press goes through the entries to WorldMapUI::onClick,
 * which asks the map manager to show the region, and then the overview closes. Sizes and the name
 * registry come from the manager's host, so the host must be attached before the first instance()
 * call.
 */
#include "game/view/popup/pvemap/PVEWorldMapPopup.h"

#include "game/model/PveWorldMap.h"
#include "game/model/player/GameObjectManager.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// The overview of the run, in the run's context.
struct WorldMapHolder : Singleton<WorldMapHolder> {
    static constexpr const char* kClassName = "PVEWorldMapPopup";
    explicit WorldMapHolder(Guard g) : Singleton(g) {}
    std::shared_ptr<PVEWorldMapPopup> popup;
};

}  // namespace

std::shared_ptr<PVEWorldMapPopup> PVEWorldMapPopup::instance() {
    WorldMapHolder& holder = WorldMapHolder::getInstance();
    if (holder.popup) return holder.popup;
    const PveMapHost& host = PveMapPopupManager::getInstance().host();
    // A missing picture leaves the holder empty, so the caller gets null and the next call tries
    // to build again.
    try {
        holder.popup = Popup::create<PVEWorldMapPopup>(host.stageWidth, host.stageHeight);
    } catch (const PopupArtError& e) {
        GameLog::printError("pve overview: ", e.what());
    }
    return holder.popup;
}

bool PVEWorldMapPopup::hasInstance() {
    // Asking for the holder first keeps this query from creating it.
    return WorldMapHolder::hasInstance() && WorldMapHolder::getInstance().popup;
}

PVEWorldMapPopup::PVEWorldMapPopup(double w, double h) : GeneralPopup(w, h, ART, false, false) {}

void PVEWorldMapPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    const PveMapHost& host = PveMapPopupManager::getInstance().host();
    for (const auto& [key, region] : GameObjectManager::getInstance().WorldMaps()) {
        DisplayObjectPtr mc = _currentlyMC->getChildByName(region->name);
        if (!mc)
            GameLog::printError("pve overview: region ", region->id, " (", region->name,
                                ") has no clip in ", ART);
        else if (host.registerNamed)
            host.registerNamed("pveMap:" + region->name, mc);
        // A region without a clip still gets an entry, so getWordMap finds it. Pointers to entries
        // are handed out and kept in lastOverMap_, so the vector must not grow after this loop.
        entries_.emplace_back(*region, mc);
    }
    for (int i = 1; i <= MAX_LABELS; ++i) {
        const std::string name = "PveWorldMap" + std::to_string(i);
        auto label = _currentlyMC->getChild<TextField>(name);
        // Labels must be numbered without gaps: if PveWorldMap4 is missing, PveWorldMap5 is never
        // filled.
        if (!label) break;
        label->setText(AppConfig::text.getText(name));
        label->setMouseEnabled(false);
    }
    refreshIcon();
    press_ = _currentlyMC->listen(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        onPress(m.stageX(), m.stageY());
    });
    // Centres the picture: 900 wide on a stage of 1024 gives x = 62.
    _currentlyMC->setPosition((w_ - _currentlyMC->DisplayObject::width()) / 2,
                              (h_ - _currentlyMC->DisplayObject::height()) / 2);

    SymbolRegistry& art = SymbolRegistry::global();
    return_ = art.createClip(art.has(RETURN_ART) ? RETURN_ART : "dvk.gameUI.CommonButton");
    if (!return_) {
        GameLog::printError("pve overview: no return button art");
        return;
    }
    // The button belongs to this popup, so a strong pointer in its handler would form a cycle and
    // keep both alive.
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        return_,
        [this, self] {
            if (auto keep = self.lock()) close();
        },
        AppConfig::text.getText("gohomeTip"));
    return_->setPosition(w_ - return_->DisplayObject::width() - 10,
                         h_ - return_->DisplayObject::height() - 5);
    addChild(return_);
}

WorldMapUI* PVEWorldMapPopup::getWordMap(std::int32_t regionId) {
    for (auto& e : entries_)
        if (e.map().id == regionId) return &e;
    return nullptr;
}

void PVEWorldMapPopup::refreshIcon() {
    for (auto& e : entries_) e.updateView();
}

void PVEWorldMapPopup::onPress(double stageX, double stageY) {
    for (auto& e : entries_) {
        if (!e.mc() || !e.mc()->hitTestPoint(stageX, stageY, true)) {
            e.highLighted(false);
            continue;
        }
        if (lastOverMap_ && lastOverMap_ != &e) lastOverMap_->highLighted(false);
        lastOverMap_ = &e;
        e.highLighted(true);
        // Holds the popup until the method returns, since close() may drop other references while
        // members are still in use.
        std::shared_ptr<DisplayObject> keep = ptr();
        e.onClick();
        e.highLighted(false);
        lastOverMap_ = nullptr;
        close();
        return;
    }
    lastOverMap_ = nullptr;
}

}  // namespace dvk
