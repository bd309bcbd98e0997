#pragma once
// The game root: configures the session, the property stores, the asset
// locations and the database from the start files; builds the layers; starts
// the loader, the sound and the game controller; follows the log-in and the
// first map to the completed start-up; answers the back key and activation;
// and owns the switches between the worlds.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/GameFontsEN.h"
#include "game/WorldSwitcher.h"
#include "game/services/IAssetLoaderService.h"
#include "game/services/IBattleWorldService.h"
#include "game/services/IGame.h"
#include "game/services/IGameControl.h"
#include "game/services/IGameDisplay.h"
#include "game/services/IPopupService.h"
#include "game/services/ISoundService.h"
#include "game/services/IWorldModel.h"

namespace dvk {

class GameIsoStage;
class GameMap;

struct GameParts {
    IGameControl* controller = nullptr;
    // The one home stage and its map (the controller lays them out).
    GameIsoStage* isoStage = nullptr;
    GameMap* map = nullptr;
    IGameDisplay* display = nullptr;
    IAssetLoaderService* loader = nullptr;
    ISoundService* sound = nullptr;
    IPopupService* popups = nullptr;
    IWorldModel* worldModel = nullptr;
    IBattleWorldService* battleWorld = nullptr;
    IPreBattlePopup* preBattle = nullptr;
    // Reads the game database into the model registry.
    std::function<void(const pugi::xml_document&)> readDatabase;
    // The held server updates (throws what the updates throw).
    std::function<void()> runPendingUpdates;
    // The login reply's `version` object ({code, info}); undefined when none.
    std::function<Value()> gameVersion;
    std::function<void()> exitApplication;
    std::function<void(const std::string&)> openUrl;
};

class Game : public IGame {
public:
    static constexpr double AREA_MAP_LOAD_WEIGHT = 40;
    static constexpr double PLAYER_LOGIN_WEIGHT = 60;
    static constexpr double TOTAL_LOAD_WEIGHT = 100;
    static constexpr int BACK_KEY = 27;  // Escape stands for the device's back key

    explicit Game(GameParts parts);
    ~Game() override;

    // The one root; null before it is made.
    static Game* instance() { return instance_; }

    void configure(const GameConfiguration& config) override;
    void initialize(const GameConfiguration& config) override;
    void markStartupComplete() override;
    void retryStartup() override;

    bool isStartupComplete() const { return isStartupComplete_; }
    GameIsoStage* isoStage() const { return p_.isoStage; }
    GameMap* map() const { return p_.map; }
    bool initialized() const { return initialized_; }
    double stageWidth() const { return stageW_; }
    double stageHeight() const { return stageH_; }
    double startupProgress() const;

    ILoadingScreen& areaLoadingScreen();
    void showMask();
    void hideMask();
    std::unique_ptr<IGameFonts> gameFonts() const { return std::make_unique<GameFontsEN>(); }

    // True when the server's version names a newer client than the session's.
    bool checkVersion(const std::string& serverVersion) const;
    void goUpdate();
    void onStartupFailure(const std::string& reason);
    void dispose();

    // A key-down on the stage; true when the key's default action is cancelled.
    bool onKeyDown(int keyCode);
    void onDeactivate();
    void onActivate();
    void setOverUI(bool over) { isOverUI = over; }

    void postGameFeed(const std::string&, const Value& = {}, const Value& = {}, const Value& = {},
                      int = 0, const Value& = {}) {}
    void postGameRequest(const std::string&, int = 0, int = 1, const Value& = {}, const Value& = {},
                         int = 1) {}

    WorldSwitcher& world();

    bool isOverUI = false;
    bool showbaseCacheKey = false;
    // Switches of the loader cache and of the map's skin cache, from the settings.
    bool loadCacheEnabled = false;
    bool mapCacheEnabled = false;

private:
    void onLoginComplete();
    void onMapComplete();
    void sendProgress();
    void checkComplete();
    std::string text(const std::string& key) const;

    static Game* instance_;
    GameParts p_;
    double stageW_ = 1024;
    double stageH_ = 768;
    bool initialized_ = false;
    bool isStartupComplete_ = false;
    double areaMapLoadPct_ = 0;
    double playerLoginLoadPct_ = 0;
    ListenerGroup controllerListeners_;
    std::unique_ptr<WorldSwitcher> world_;
    // Volumes of the music groups while the application is in the background.
    std::optional<double> musicBeforeBackground_;
    std::optional<double> battleMusicBeforeBackground_;
    bool inBackground_ = false;
    // Lives as long as the exit prompt's OK action, so as long as the prompt
    // is queued or shown: a back press meanwhile adds no second one.
    std::weak_ptr<void> exitPromptOpen_;
};

}  // namespace dvk
