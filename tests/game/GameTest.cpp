/*
 * Drives a whole game root against the recording fakes: start-up, version prompt, back key, sound
 * in the background, retry and fonts. The fixture wires one Game to its fakes and collects the
 * start-up events with their progress values. A typical test calls initialize with config(), then
 * either sends the controller's login and map events or calls markStartupComplete directly to skip
 * them. Game, AppConfig and GameSession hold global state, so the fixture clears it after each
 * test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "GameFakes.h"
#include "game/Game.h"
#include "game/GameInitialLoadErrorEvent.h"
#include "game/GameInitialLoadEvent.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "proxy/GameSession.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

using namespace test;

// Game receives raw pointers to the fakes below, so they must outlive it. The destructor therefore
// drops the game before any member is destroyed.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        GameParts parts;
        parts.controller = &controller;
        parts.display = &display;
        parts.loader = &loader;
        parts.sound = &sound;
        parts.popups = &popups;
        parts.worldModel = &model;
        parts.battleWorld = &battle;
        parts.preBattle = &preBattle;
        // Keeps just the root element's name, enough to show that the parsed document was handed
        // over.
        parts.readDatabase = [this](const pugi::xml_document& doc) {
            databaseRoot = doc.document_element().name();
        };
        parts.runPendingUpdates = [this] {
            // Counted before the throw, so a failing run still shows up in pendingRuns.
            ++pendingRuns;
            if (pendingThrows) throw std::runtime_error("bad update");
        };
        // Reads the member when called, not when wired, so a test can set version after the game
        // has been built.
        parts.gameVersion = [this] { return version; };
        parts.exitApplication = [this] { ++exits; };
        parts.openUrl = [this](const std::string& url) { opened.push_back(url); };
        game = std::make_unique<Game>(parts);
        for (const char* type :
             {GameInitialLoadEvent::INITIAL_LOAD_START, GameInitialLoadEvent::INITIAL_LOAD_PROGRESS,
              GameInitialLoadEvent::INITIAL_GAME_MAP_COMPLETE,
              GameInitialLoadEvent::INITIAL_LOAD_COMPLETE}) {
            // events and progress get one entry each per event, so equal indexes belong together.
            // The load failure event is not among the four types; the test that needs it listens
            // for itself.
            listeners += game->listen(type, [this](Event& e) {
                events.push_back(e.type());
                progress.push_back(e.as<GameInitialLoadEvent>()->progress);
            });
        }
    }
    ~GameTest() override {
        // The order matters: the game goes while its fakes and the settings still exist, then the
        // global text, settings and session are cleared so that the next test does not inherit
        // them.
        game.reset();
        AppConfig::clear();
        GameSession::setActiveSession(nullptr);
    }

    // A complete start configuration. Tests vary the client version alone, and the other values
    // reappear in their expectations, such as 1280 by 800 and the music level 0.3.
    GameConfiguration config(const std::string& appVersion = "1.2.2") {
        GameConfiguration c;
        c.startParameters = Value::object({{"width", 1280},
                                           {"height", 800},
                                           {"appVersion", appVersion},
                                           {"updateUrl", "store://dvk"},
                                           {"language", "en"}});
        c.gameText =
            "ok=OK\ncancel=Cancel\nupdate=Update\nrequireExitGame=Leave the "
            "game?\nloading=Loading...\n";
        c.gameProps = "LOAD_CACHE_ENABLED=true\nINITIAL_VOLUME_MUSIC_LEVEL=0.3\n";
        // The $ is where the track name goes: map_bm becomes /assets/sound/map_bm.mp3.
        c.configData = "assets_url=/assets/\nsound_assets_url=/assets/sound/$.mp3\n";
        c.database = std::make_shared<pugi::xml_document>();
        // pugixml does not resolve namespaces, so the undeclared prefix parses without trouble and
        // stays part of the element name.
        c.database->load_string("<dvk:database/>");
        return c;
    }

    // Declared first, so it is destroyed last, after everything that may use the runtime.
    ScopedVirtualRuntime rt;
    FakeController controller;
    FakeDisplay display;
    FakeLoader loader;
    FakeSound sound;
    FakePopups popups;
    FakeWorldModel model;
    FakeBattleWorld battle;
    FakePreBattle preBattle;
    std::unique_ptr<Game> game;
    ListenerGroup listeners;
    std::vector<std::string> events;
    std::vector<double> progress;
    std::string databaseRoot;
    int pendingRuns = 0;
    bool pendingThrows = false;
    // Left as a default Value, it names no version and brings up no prompt.
    Value version;
    int exits = 0;
    std::vector<std::string> opened;
};

TEST_F(GameTest, InitializeConfiguresAndStartsEverythingInOrder) {
    game->initialize(config());
    EXPECT_EQ(Game::instance(), game.get());
    EXPECT_EQ(game->stageWidth(), 1280);
    EXPECT_EQ(game->stageHeight(), 800);
    ASSERT_NE(GameSession::activeSession(), nullptr);
    EXPECT_EQ(GameSession::activeSession()->version(), "1.2.2");
    EXPECT_EQ(AppConfig::text.getText("ok"), "OK");
    EXPECT_EQ(MapConfig::getInstance().getValue("assets_url"), "/assets/");
    EXPECT_EQ(databaseRoot, "dvk:database");
    EXPECT_EQ(display.builds, 1);
    EXPECT_EQ(display.width, 1280);
    EXPECT_EQ(loader.inits, 1);
    EXPECT_EQ(loader.cache, IAssetLoaderService::CacheKind::Caching);
    EXPECT_FALSE(game->mapCacheEnabled);  // missing setting reads as false
    EXPECT_DOUBLE_EQ(sound.defaultLevels[ISoundService::MUSIC_GROUP], 0.3);
    EXPECT_TRUE(sound.inited);
    EXPECT_EQ(controller.starts, 1);
    EXPECT_TRUE(display.cursorCreated);
    // Initializing alone gets no further than the start event; the rest waits for login and map.
    EXPECT_EQ(events, (std::vector<std::string>{GameInitialLoadEvent::INITIAL_LOAD_START}));
}

TEST_F(GameTest, ASavedMusicVolumeWinsOverTheInitialSetting) {
    // Zero is the telling value: code that took it for "nothing saved" would start the music at
    // 0.3.
    sound.saved[ISoundService::MUSIC_GROUP] = 0;
    game->initialize(config());
    EXPECT_DOUBLE_EQ(*sound.groupVolume(ISoundService::MUSIC_GROUP), 0);
}

TEST_F(GameTest, LoginThenMapCompletesTheStartUpOnce) {
    game->initialize(config());
    controller.loginComplete();
    EXPECT_FALSE(game->isStartupComplete());
    controller.mapComplete();
    EXPECT_TRUE(game->isStartupComplete());
    using E = GameInitialLoadEvent;
    EXPECT_EQ(events,
              (std::vector<std::string>{E::INITIAL_LOAD_START, E::INITIAL_LOAD_PROGRESS,
                                        E::INITIAL_GAME_MAP_COMPLETE, E::INITIAL_LOAD_PROGRESS,
                                        E::INITIAL_LOAD_COMPLETE}));
    // Matches events entry by entry: start 0, login done 0.6, map complete 1, progress 1, load
    // complete 1. Login is worth 0.6 and the map 0.4, as the test with the map first shows.
    EXPECT_EQ(progress, (std::vector<double>{0, 0.6, 1, 1, 1}));
    EXPECT_EQ(pendingRuns, 1);
    ASSERT_EQ(sound.music.size(), 1u);
    EXPECT_EQ(sound.music[0], "background_music /assets/sound/map_bm.mp3");
    // Later map loads are visits and returns home, not start-up.
    controller.mapComplete();
    controller.loginComplete();
    EXPECT_EQ(events.size(), 5u);
    // Asking again after completion must not rerun the pending updates or start the music twice.
    game->markStartupComplete();
    EXPECT_EQ(pendingRuns, 1);
    EXPECT_EQ(sound.music.size(), 1u);
}

TEST_F(GameTest, MapBeforeLoginWaitsForTheLogin) {
    game->initialize(config());
    controller.mapComplete();
    EXPECT_FALSE(game->isStartupComplete());
    EXPECT_EQ(events.back(), GameInitialLoadEvent::INITIAL_LOAD_PROGRESS);
    // The map's share alone. Completion needs both parts, in either order.
    EXPECT_DOUBLE_EQ(progress.back(), 0.4);
    controller.loginComplete();
    EXPECT_TRUE(game->isStartupComplete());
    EXPECT_EQ(events.back(), GameInitialLoadEvent::INITIAL_LOAD_COMPLETE);
}

TEST_F(GameTest, AFailingPendingUpdateIsLoggedAndTheStartUpGoesOn) {
    game->initialize(config());
    pendingThrows = true;
    version = Value::object({{"code", "1.2.3"}, {"info", "<b>new</b>"}});
    // Has to exist before the call below, so that the log line falls within its lifetime.
    log::Capture cap;
    game->markStartupComplete();
    EXPECT_TRUE(cap.contains("Failed to run pending updates on startup complete: bad update"));
    EXPECT_EQ(sound.music.size(), 1u);
    // Client 1.2.2 is older than 1.2.3, so the prompt proves that the steps after the failed
    // update still ran.
    EXPECT_EQ(popups.confirms.size(), 1u);
}

TEST_F(GameTest, VersionPromptWhenTheServerNamesANewerClient) {
    struct Case {
        const char* client;
        Value version;
        bool prompt;
    };
    // Versions compare number by number: 2.0.0 is newer than 1.10.0, although with the dots
    // dropped 200 is less than 1100. An equal version, an empty client version and a missing
    // server version bring up no prompt.
    for (const Case& c :
         {Case{"1.2.2", Value::object({{"code", "1.2.3"}, {"info", "Get <b>1.2.3</b>"}}), true},
          Case{"1.2.3", Value::object({{"code", "1.2.3"}, {"info", "x"}}), false},
          Case{"2.0.0", Value::object({{"code", "1.10.0"}, {"info", "x"}}), false},
          Case{"", Value::object({{"code", "9.9.9"}, {"info", "x"}}), false},
          Case{"1.0.0", Value(), false}}) {
        FakePopups fresh;
        // Assigned in place because the parts hold the address of the popups member.
        popups = fresh;
        opened.clear();
        version = c.version;
        // The old root must be gone before the new one is built, since a second root is refused.
        // Assigning the new game alone would construct it while the old one still exists.
        game.reset();
        // Wired without the database, pending update and exit callbacks, so start-up also has to
        // get through with those left empty.
        GameParts parts;
        parts.controller = &controller;
        parts.display = &display;
        parts.loader = &loader;
        parts.sound = &sound;
        parts.popups = &popups;
        parts.worldModel = &model;
        parts.battleWorld = &battle;
        parts.preBattle = &preBattle;
        parts.gameVersion = [this] { return version; };
        parts.openUrl = [this](const std::string& url) { opened.push_back(url); };
        game = std::make_unique<Game>(parts);
        game->initialize(config(c.client));
        game->markStartupComplete();
        ASSERT_EQ(popups.confirms.size(), c.prompt ? 1u : 0u) << c.client;
        if (!c.prompt) continue;
        const ConfirmRequest& r = popups.confirms[0];
        EXPECT_EQ(r.message, "Get <b>1.2.3</b>");  // shown as text, not markup
        EXPECT_EQ(r.okLabel, "Update");
        EXPECT_FALSE(r.hasCancel);
        EXPECT_FALSE(r.autoClose);
        // Stands in for a press on the button. The address opened is the updateUrl from the start
        // parameters.
        r.onOk();
        EXPECT_EQ(opened, (std::vector<std::string>{"store://dvk"}));
    }
}

TEST_F(GameTest, BackKeyQueuesOneExitPromptUntilThatPromptIsGone) {
    game->initialize(config());
    // The return value tells whether the key was taken; a key other than back is left to others.
    EXPECT_FALSE(game->onKeyDown(65));
    EXPECT_TRUE(game->onKeyDown(Game::BACK_KEY));
    EXPECT_TRUE(game->onKeyDown(Game::BACK_KEY));  // still queued: nothing more
    ASSERT_EQ(popups.confirms.size(), 1u);
    // Once the queue lets it go, the next press asks again.
    popups.confirms.clear();
    // With confirms cleared, both popup counts are back at 0, which plays the part of the prompt
    // having closed.
    EXPECT_TRUE(game->onKeyDown(Game::BACK_KEY));
    ASSERT_EQ(popups.confirms.size(), 1u);
    const ConfirmRequest& r = popups.confirms[0];
    EXPECT_EQ(r.message, "Leave the game?");
    EXPECT_EQ(r.okLabel, "OK");
    EXPECT_EQ(r.cancelLabel, "Cancel");
    EXPECT_TRUE(r.hasCancel);
    EXPECT_TRUE(r.autoClose);
    EXPECT_FALSE(r.onCancel);  // cancel only closes the prompt
    EXPECT_EQ(exits, 0);
    r.onOk();
    EXPECT_EQ(exits, 1);
}

TEST_F(GameTest, BackgroundSilencesWithoutOverwritingTheSavedVolumes) {
    game->initialize(config());
    // Written straight into the maps because setGroupVolume ignores a group that has not been
    // created.
    sound.groups[ISoundService::BATTLE_MUSIC_GROUP] = 0;
    sound.saved[ISoundService::BATTLE_MUSIC_GROUP] = 0;
    sound.setGroupVolume(ISoundService::MUSIC_GROUP, 0, true);  // the player muted the music
    game->onDeactivate();
    EXPECT_EQ(*sound.groupVolume(ISoundService::MUSIC_GROUP), 0);
    game->onActivate();
    // Coming back restores what the player had, here silence, and not the initial 0.3.
    EXPECT_EQ(*sound.groupVolume(ISoundService::MUSIC_GROUP), 0);
    EXPECT_EQ(*sound.savedGroupVolume(ISoundService::MUSIC_GROUP), 0);

    sound.setGroupVolume(ISoundService::MUSIC_GROUP, 0.8, true);
    game->onDeactivate();
    // A second deactivation in a row must not take the silenced 0 as the level to restore, or 0.8
    // would be lost.
    game->onDeactivate();
    EXPECT_EQ(*sound.groupVolume(ISoundService::MUSIC_GROUP), 0);
    EXPECT_EQ(*sound.savedGroupVolume(ISoundService::MUSIC_GROUP), 0.8);
    game->onActivate();
    EXPECT_EQ(*sound.groupVolume(ISoundService::MUSIC_GROUP), 0.8);
    EXPECT_EQ(*sound.groupVolume(ISoundService::BATTLE_MUSIC_GROUP), 0);
}

TEST_F(GameTest, StartupFailureIsReportedAndRetriedThroughTheController) {
    game->initialize(config());
    std::string reason;
    auto h = game->listen(GameInitialLoadErrorEvent::INITIAL_LOAD_FAILURE,
                          [&](Event& e) { reason = e.as<GameInitialLoadErrorEvent>()->errorMsg; });
    game->onStartupFailure("log-in refused");
    EXPECT_EQ(reason, "log-in refused");
    // The retry goes through goHome, and once login and map have completed it does nothing, so the
    // count stays at 1.
    game->retryStartup();
    EXPECT_EQ(controller.goHomes, 1);
    controller.loginComplete();
    controller.mapComplete();
    game->retryStartup();  // nothing to retry once started
    EXPECT_EQ(controller.goHomes, 1);
}

TEST_F(GameTest, MaskAndFonts) {
    game->initialize(config());
    // Filled beforehand to show that the mask clears the old text.
    display.screen.text = "x";
    game->showMask();
    EXPECT_TRUE(display.screen.visible());
    EXPECT_EQ(display.screen.text, "");
    game->hideMask();
    EXPECT_FALSE(display.screen.visible());
    auto a = game->gameFonts();
    auto b = game->gameFonts();
    // Each call returns a new object with equal contents, so compare fonts by value and not by
    // pointer.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->titleFontFamily(), b->titleFontFamily());
    EXPECT_EQ(a->toolTipFontFamily().fontWeight, "bold");
    EXPECT_EQ(a->getFontList().size(), 3u);
}

TEST_F(GameTest, ASecondRootIsRefused) {
    // The fixture's own game is alive at this point, so constructing another has to throw.
    EXPECT_THROW(Game(GameParts{}), std::logic_error);
}

}  // namespace
}  // namespace dvk
