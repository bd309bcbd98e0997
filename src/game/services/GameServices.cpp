/*
 * Keeps the contexts as a stack linked through outer_, with innermost on top: construction pushes,
 * destruction pops. Contexts must therefore end in reverse order of creation.
 */
#include "game/services/GameServices.h"

namespace dvk {

namespace {
GameServices* innermost = nullptr;
}  // namespace

GameServices::GameServices() : outer_(innermost) {
    innermost = this;
}

// Leaves innermost alone, so this context serves only while the stack is empty.
GameServices::GameServices(ProcessTag) : process_(true) {}

GameServices::~GameServices() {
    // The instances may still reach the ports while they end.
    instances_.clear();
    if (!process_ && innermost == this) innermost = outer_;
}

// Names each port by hand: a new DVK_PORT needs its line here too.
void GameServices::restoreDefaults() {
    root_ = &defaults_.root;
    commands_ = &defaults_.commands;
    popups_ = &defaults_.popups;
    messages_ = &defaults_.messages;
    hud_ = &defaults_.hud;
    map_ = &defaults_.map;
    buildingViews_ = &defaults_.buildingViews;
    loot_ = &defaults_.loot;
    quests_ = &defaults_.quests;
    help_ = &defaults_.help;
    sound_ = &defaults_.sound;
    loader_ = &defaults_.loader;
    battle_ = &defaults_.battle;
    formations_ = &defaults_.formations;
    shop_ = &defaults_.shop;
    petEquipment_ = &defaults_.petEquipment;
    analytics_ = &defaults_.analytics;
    hoverTip_ = &defaults_.hoverTip;
    screens_ = &defaults_.screens;
}

GameServices& GameServices::active() {
    if (innermost) return *innermost;
    // Built on first use, then shared by later calls.
    static GameServices process{ProcessTag{}};
    return process;
}

}  // namespace dvk
