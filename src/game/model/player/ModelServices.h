#pragma once
// The outside services the player model calls: the map, HUD, loot, screens,
// quests and the session's platform values. Each starts unset; an unset
// service is skipped (the call does nothing). The program installs the real
// ones at start; tests install recording fakes.

#include <functional>
#include <string>

namespace dvk {

class IAreaStateService;
class IBuildingViewService;
class IHudService;
class ILootService;
class IFormationScreenService;
class INeedResourceService;
class IPetEquipmentService;
class IQuestService;
class IMessageBoxService;

struct ModelServices {
    IAreaStateService* area = nullptr;
    IBuildingViewService* buildingViews = nullptr;
    IHudService* hud = nullptr;
    ILootService* loot = nullptr;
    IFormationScreenService* formations = nullptr;
    INeedResourceService* needResource = nullptr;
    IPetEquipmentService* petEquipment = nullptr;
    IQuestService* quests = nullptr;
    IMessageBoxService* messages = nullptr;
    // The active session's platform id (`sns_id`) and user id.
    std::function<std::string()> snsId;
    std::function<std::string()> userId;

    // The installed set (never null).
    static ModelServices& current();
};

// Installs a set for as long as it lives; the previous one comes back after.
class ScopedModelServices {
public:
    explicit ScopedModelServices(const ModelServices& services);
    ~ScopedModelServices();
    ScopedModelServices(const ScopedModelServices&) = delete;
    ScopedModelServices& operator=(const ScopedModelServices&) = delete;

private:
    ModelServices previous_;
};

}  // namespace dvk
