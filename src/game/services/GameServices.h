#pragma once
// The one context of a run: the ports through which the modules reach each
// other, and the run's single instances (managers and controllers, held in
// its InstanceScope). The program makes one and installs its real services;
// each test makes its own and drops it, so nothing leaks between tests.
//
// Every port starts at its default (the body of the port interface: what it
// does while its subsystem is not built). Installing a service replaces the
// default; the context does not own installed services, whoever installs one
// keeps it alive while the context lives and may put the default back with
// nullptr.

#include "game/services/IAnalyticsService.h"
#include "game/services/IAssetLoaderService.h"
#include "game/services/IBattleWorldService.h"
#include "game/services/IBuildingViewService.h"
#include "game/services/ICommandSender.h"
#include "game/services/IFormationScreenService.h"
#include "game/services/IGameRootService.h"
#include "game/services/IGuiScreens.h"
#include "game/services/IHomeMapService.h"
#include "game/services/IHoverTipService.h"
#include "game/services/IHudService.h"
#include "game/services/ILootService.h"
#include "game/services/IMessageBoxService.h"
#include "game/services/IPetEquipmentService.h"
#include "game/services/IPopupService.h"
#include "game/services/IQuestService.h"
#include "game/services/IShopService.h"
#include "game/services/ISoundService.h"
#include "game/services/IUserHelpService.h"
#include "game/util/InstanceScope.h"

namespace dvk {

class GameServices {
public:
    // Becomes the active context until it ends (contexts nest: the previous
    // one comes back after).
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // The active context (a process-wide one when no run made its own).
    static GameServices& active();

#define DVK_PORT(Type, name, setter)       \
    Type& name() const {                   \
        return *name##_;                   \
    }                                      \
    void setter(Type* s) {                 \
        name##_ = s ? s : &defaults_.name; \
    }

    DVK_PORT(IGameRootService, root, setRoot)
    DVK_PORT(ICommandSender, commands, setCommands)
    DVK_PORT(IPopupService, popups, setPopups)
    DVK_PORT(IMessageBoxService, messages, setMessages)
    DVK_PORT(IHudService, hud, setHud)
    DVK_PORT(IHomeMapService, map, setMap)
    DVK_PORT(IBuildingViewService, buildingViews, setBuildingViews)
    DVK_PORT(ILootService, loot, setLoot)
    DVK_PORT(IQuestService, quests, setQuests)
    DVK_PORT(IUserHelpService, help, setHelp)
    DVK_PORT(ISoundService, sound, setSound)
    DVK_PORT(IAssetLoaderService, loader, setLoader)
    DVK_PORT(IBattleWorldService, battle, setBattle)
    DVK_PORT(IFormationScreenService, formations, setFormations)
    DVK_PORT(IShopService, shop, setShop)
    DVK_PORT(IPetEquipmentService, petEquipment, setPetEquipment)
    DVK_PORT(IAnalyticsService, analytics, setAnalytics)
    DVK_PORT(IHoverTipService, hoverTip, setHoverTip)
    DVK_PORT(IGuiScreens, screens, setScreens)
#undef DVK_PORT

    // Puts every port back to its default (before the installed services end).
    void restoreDefaults();

    // The home-map control as the model reads it (the map port).
    IAreaStateService& area() const {
        return *map_;
    }

    InstanceScope& instances() {
        return instances_;
    }

private:
    struct Defaults {
        IGameRootService root;
        ICommandSender commands;
        IPopupService popups;
        IMessageBoxService messages;
        IHudService hud;
        IHomeMapService map;
        IBuildingViewService buildingViews;
        ILootService loot;
        IQuestService quests;
        IUserHelpService help;
        ISoundService sound;
        IAssetLoaderService loader;
        IBattleWorldService battle;
        IFormationScreenService formations;
        IShopService shop;
        IPetEquipmentService petEquipment;
        IAnalyticsService analytics;
        IHoverTipService hoverTip;
        IGuiScreens screens;
    };
    struct ProcessTag {};
    explicit GameServices(ProcessTag);

    Defaults defaults_;
    IGameRootService* root_ = &defaults_.root;
    ICommandSender* commands_ = &defaults_.commands;
    IPopupService* popups_ = &defaults_.popups;
    IMessageBoxService* messages_ = &defaults_.messages;
    IHudService* hud_ = &defaults_.hud;
    IHomeMapService* map_ = &defaults_.map;
    IBuildingViewService* buildingViews_ = &defaults_.buildingViews;
    ILootService* loot_ = &defaults_.loot;
    IQuestService* quests_ = &defaults_.quests;
    IUserHelpService* help_ = &defaults_.help;
    ISoundService* sound_ = &defaults_.sound;
    IAssetLoaderService* loader_ = &defaults_.loader;
    IBattleWorldService* battle_ = &defaults_.battle;
    IFormationScreenService* formations_ = &defaults_.formations;
    IShopService* shop_ = &defaults_.shop;
    IPetEquipmentService* petEquipment_ = &defaults_.petEquipment;
    IAnalyticsService* analytics_ = &defaults_.analytics;
    IHoverTipService* hoverTip_ = &defaults_.hoverTip;
    IGuiScreens* screens_ = &defaults_.screens;
    GameServices* outer_ = nullptr;
    bool process_ = false;
    // Last, so that the run's instances end first, while the ports still live.
    InstanceScope instances_;
};

// The active context's ports (a short form for the code that uses them).
inline GameServices& services() {
    return GameServices::active();
}

}  // namespace dvk
