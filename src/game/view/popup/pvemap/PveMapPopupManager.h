#pragma once
// The keeper of the campaign's region maps: it builds each region's map on
// first request, keeps it for the run, shows one region at a time in the
// PVE map layer and puts the HUD into its map state. `currentlyPopup` (none
// until the first request) is the map the HUD's previous and next buttons,
// the battle scene and the pre-battle screens talk to.

#include <map>
#include <string>

#include "game/util/EventManager.h"
#include "game/util/Singleton.h"
#include "game/view/popup/pvemap/PVEMapPopup.h"
#include "game/view/popup/pvemap/PveMapHost.h"

namespace dvk {

class PveMapPopupManager : public EventManager, public Singleton<PveMapPopupManager> {
public:
    static constexpr const char* kClassName = "PveMapPopupManager";
    static constexpr const char* SELECT_MAP = "SELECT_MAP";

    explicit PveMapPopupManager(Guard g) : Singleton(g) {}
    ~PveMapPopupManager() override;

    void attach(PveMapHost host) { host_ = std::move(host); }
    const PveMapHost& host() const { return host_; }

    // The region's map, built and added (hidden) to the PVE map layer on
    // first request; it becomes currentlyPopup. None (logged) for a name no
    // region has.
    PVEMapPopup* getSpecPopup(const std::string& name);
    // Shows that region's map and no other, in the HUD's map state.
    void showSpecPopup(const std::string& name);
    // Shows currentlyPopup again; nothing before the first request.
    void showCurrentlyPopup();
    // Hides every region map (with `dispose`, takes them out and forgets
    // them); currentlyPopup stays.
    void hidePopups(bool dispose = false);

    PVEMapPopup* currentlyPopup() const { return current_; }
    const std::map<std::string, PVEMapPopupPtr>& cache() const { return cache_; }
    // True while a region map is shown.
    bool shown() const;

private:
    PveMapHost host_;
    std::map<std::string, PVEMapPopupPtr> cache_;
    PVEMapPopup* current_ = nullptr;
};

}  // namespace dvk
