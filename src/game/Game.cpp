/*
 * Takes the game from its start files to a completed start-up, then answers the back key and
 * changes of activation. initialize applies the configuration, builds the layers and the world
 * switcher, sets up loader and sound, and starts the controller. The controller's map and log-in
 * events each fill one share of the progress; once both are in, checkComplete announces the end
 * and calls markStartupComplete. The controller, display, loader, sound and popup pointers in p_
 * must be set, while the function hooks are optional and tested before each call.
 */
#include "game/Game.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "game/GameInitialLoadErrorEvent.h"
#include "game/GameInitialLoadEvent.h"
#include "game/VersionCheck.h"
#include "game/analytics/TavroTackerManager.h"
#include "game/business/command/others/StartGameBackgroundMusicCommand.h"
#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/sound/GameSoundMap.h"
#include "iso/IsoStaticEntity.h"
#include "proxy/GameSession.h"
#include "so/LocalStoreLocation.h"

namespace dvk {

Game* Game::instance_ = nullptr;

// A second root throws before instance_ is touched, so the first one stays registered.
Game::Game(GameParts parts) : p_(std::move(parts)) {
    if (instance_) throw std::logic_error("Game: a second game root");
    instance_ = this;
}

Game::~Game() {
    // The listeners capture this, so they must be gone before the object is. After a completed
    // start-up the group has already been disposed of in checkComplete.
    controllerListeners_.dispose();
    if (instance_ == this) instance_ = nullptr;
}

std::string Game::text(const std::string& key) const {
    return AppConfig::text.getText(key);
}

void Game::configure(const GameConfiguration& config) {
    const Value& params = config.startParameters;
    stageW_ = params["width"].toNumber();
    stageH_ = params["height"].toNumber();
    // Written as a negated comparison so that NaN, as well as zero and negative sizes, falls back
    // to the default.
    if (!(stageW_ > 0)) stageW_ = 1024;
    if (!(stageH_ > 0)) stageH_ = 768;
    GameSession::setActiveSession(std::make_shared<GameSession>(params));
    // This has to come before the lines below, which read the setting folder and the map
    // properties from AppConfig::env.
    AppConfig::populate(config.gameText, config.gameProps, config.configData);
    LocalStoreLocation::setSettingFolder(
        AppConfig::env.hasKey(LocalStoreLocation::kSettingKey)
            ? AppConfig::env.getValue(LocalStoreLocation::kSettingKey)
            : std::string());
    MapConfig::getInstance().populate(AppConfig::env.getAllProperties());
    if (p_.readDatabase && config.database) p_.readDatabase(*config.database);
    GameLog::print("---------init game config files---------");
}

// Works once: a repeated call is logged and changes nothing.
void Game::initialize(const GameConfiguration& config) {
    if (initialized_) {
        GameLog::printError("Game.initialize: already initialized");
        return;
    }
    // The order matters here: configure supplies the stage size for buildLayers and the settings
    // read further down, and the layers must exist before the world switcher is given their stage
    // and loading screen.
    configure(config);
    p_.display->buildLayers(stageW_, stageH_);
    WorldSwitcherParts w;
    w.stage = &p_.display->worldStage();
    w.model = p_.worldModel;
    w.battleWorld = p_.battleWorld;
    w.preBattle = p_.preBattle;
    w.loadingScreen = &p_.display->loadingScreen();
    w.sound = p_.sound;
    w.popups = p_.popups;
    w.text = [this](const std::string& key) { return text(key); };
    world_ = std::make_unique<WorldSwitcher>(std::move(w));

    loadCacheEnabled = AppConfig::game.getBooleanValue(GameConfigEnum::LOAD_CACHE_ENABLED_KEY);
    p_.loader->initialize(loadCacheEnabled ? IAssetLoaderService::CacheKind::Caching
                                           : IAssetLoaderService::CacheKind::None);
    mapCacheEnabled = AppConfig::game.getBooleanValue(GameConfigEnum::MAP_CACHE_ENABLED_KEY);
    iso::IsoStaticEntity::setCacheEnabled(mapCacheEnabled);

    p_.sound->setDefaultGroupVolume(
        ISoundService::MUSIC_GROUP,
        AppConfig::game.getNumberValue(GameConfigEnum::INITIAL_VOLUME_MUSIC_LEVEL));
    p_.sound->initialize(GameSoundMap::getSoundFxLookup());

    areaMapLoadPct_ = 0;
    playerLoginLoadPct_ = 0;
    // Set before the first event goes out, so a listener that calls back into this object already
    // finds it initialized.
    initialized_ = true;
    // The start event is sent before the controller is listened to or started, so it precedes any
    // progress event. The two listeners are in place before startGame, so a completion reported
    // during that call is not lost.
    dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_LOAD_START, 0));
    controllerListeners_ += p_.controller->events().listen(IGameControl::AREA_MAP_LOAD_COMPLETE,
                                                           [this](Event&) { onMapComplete(); });
    controllerListeners_ += p_.controller->events().listen(IGameControl::PLAYER_LOGIN_COMPLETE,
                                                           [this](Event&) { onLoginComplete(); });
    p_.controller->startGame();
    p_.display->createCursorController();
    GameLog::print(TavroTackerManager::STARTUP_INITIALIZE_COMPLETED);
}

// Weighted share of the two milestones, from 0 to 1. With only the map loaded it is (1 * 40 + 0 *
// 60) / 100 = 0.4; with only the log-in done it is 0.6.
double Game::startupProgress() const {
    double f =
        (areaMapLoadPct_ * AREA_MAP_LOAD_WEIGHT + playerLoginLoadPct_ * PLAYER_LOGIN_WEIGHT) /
        TOTAL_LOAD_WEIGHT;
    return std::clamp(f, 0.0, 1.0);
}

void Game::onLoginComplete() {
    playerLoginLoadPct_ = 1;
    sendProgress();
    checkComplete();
}

void Game::onMapComplete() {
    dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_GAME_MAP_COMPLETE, 1));
    // The share is raised before sendProgress, so the event carries the new value. The log-in
    // handler follows the same order.
    areaMapLoadPct_ = 1;
    sendProgress();
    checkComplete();
}

void Game::sendProgress() {
    dispatchEvent(
        GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_LOAD_PROGRESS, startupProgress()));
}

// Both handlers end here, and the map and the log-in may finish in either order: the first call
// returns, the second completes the start-up.
void Game::checkComplete() {
    if (areaMapLoadPct_ < 1 || playerLoginLoadPct_ < 1) return;
    // Later map loads (visits, returns home) are not start-up any more.
    controllerListeners_.dispose();
    // Listeners hear of the completion before the pending updates run, the music starts or an
    // update prompt appears.
    dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::INITIAL_LOAD_COMPLETE, 1));
    markStartupComplete();
}

void Game::markStartupComplete() {
    if (isStartupComplete_) return;
    // The flag goes up before any of the work, so a nested or later call returns at once and the
    // updates, music and prompt are not repeated.
    isStartupComplete_ = true;
    try {
        if (p_.runPendingUpdates) p_.runPendingUpdates();
    } catch (const std::exception& e) {
        GameLog::print("RUN_PENDING_UPDATES_STARTUP_FAILURE",
                       "Failed to run pending updates on startup complete: ", e.what());
    }
    StartGameBackgroundMusicCommand(*p_.sound, 0).execute();
    Value version = p_.gameVersion ? p_.gameVersion() : Value();
    // With no gameVersion hook, or a reply that is not an object, there is no version check and no
    // prompt.
    if (version.isObject() && checkVersion(version["code"].toString())) {
        ConfirmRequest prompt;
        // Server text is shown as it stands, never as markup.
        prompt.message = version["info"].isNullish() ? std::string() : version["info"].toString();
        prompt.okLabel = text("update");
        prompt.autoClose = false;
        prompt.onOk = [this] { goUpdate(); };
        p_.popups->showConfirm(std::move(prompt));
    }
}

void Game::retryStartup() {
    // Only useful between initialize and completion. Progress is not reset, so a milestone already
    // reached still counts, and the controller listeners are still attached to catch the missing
    // one.
    if (isStartupComplete_ || !initialized_) return;
    p_.controller->goHome();
}

ILoadingScreen& Game::areaLoadingScreen() {
    return p_.display->loadingScreen();
}

void Game::showMask() {
    areaLoadingScreen().show("");
}

void Game::hideMask() {
    areaLoadingScreen().hide();
}

bool Game::checkVersion(const std::string& serverVersion) const {
    GameSession* session = GameSession::activeSession();
    return VersionCheck::serverIsNewer(serverVersion, session ? session->version() : "");
}

void Game::goUpdate() {
    GameSession* session = GameSession::activeSession();
    std::string url = session ? session->updateUrl : "";
    if (p_.openUrl) p_.openUrl(url);
}

void Game::onStartupFailure(const std::string& reason) {
    dispatchEvent(GameInitialLoadErrorEvent(reason));
}

void Game::dispose() {
    p_.controller->dispose();
}

// Returns true for the back key even when a prompt is already open and no new one is added; other
// keys are only logged.
bool Game::onKeyDown(int keyCode) {
    bool back = keyCode == BACK_KEY;
    if (back && exitPromptOpen_.expired()) {
        // The value of this bool is not read; only its lifetime counts. exitPromptOpen_ watches it
        // weakly, and the prompt's OK action holds the strong reference.
        auto open = std::make_shared<bool>(true);
        exitPromptOpen_ = open;
        ConfirmRequest prompt;
        prompt.message = text("requireExitGame");
        prompt.okLabel = text("ok");
        prompt.cancelLabel = text("cancel");
        prompt.hasCancel = true;
        // The capture of open looks unused but keeps the marker alive after this function returns.
        // Without it the weak pointer would expire at once and each back press would queue another
        // prompt.
        prompt.onOk = [this, open] {
            if (p_.exitApplication) p_.exitApplication();
        };
        p_.popups->showConfirm(std::move(prompt));
    }
    GameLog::printError("keyDown: ", keyCode);
    return back;
}

void Game::onDeactivate() {
    // A repeated deactivation must not get past this point, or the muted volume 0 would be
    // recorded as the level to restore.
    if (inBackground_) return;
    inBackground_ = true;
    // Silence for the background only: the player's own levels stay saved.
    musicBeforeBackground_ = p_.sound->groupVolume(ISoundService::MUSIC_GROUP);
    battleMusicBeforeBackground_ = p_.sound->groupVolume(ISoundService::BATTLE_MUSIC_GROUP);
    p_.sound->setGroupVolume(ISoundService::MUSIC_GROUP, 0, false);
    p_.sound->setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, 0, false);
}

void Game::onActivate() {
    if (!inBackground_) return;
    inBackground_ = false;
    // Each group gets back the volume recorded in onDeactivate, again without saving it. A group
    // with no recorded volume is left alone.
    if (musicBeforeBackground_)
        p_.sound->setGroupVolume(ISoundService::MUSIC_GROUP, *musicBeforeBackground_, false);
    if (battleMusicBeforeBackground_)
        p_.sound->setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, *battleMusicBeforeBackground_,
                                 false);
}

// The switcher exists only once initialize has made it; an earlier call throws.
WorldSwitcher& Game::world() {
    if (!world_) throw std::logic_error("Game.world: not initialized");
    return *world_;
}

}  // namespace dvk
