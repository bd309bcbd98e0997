#pragma once
// Recording fakes of the ports the commands reach, installed into a context
// for as long as they live. A test sets the callbacks it watches; an unset
// one keeps the port's default behaviour.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/GameServices.h"

namespace dvk::test {

// Callbacks often capture test locals by reference, so those locals must outlive the last call
// that can reach the port.
struct RecordingPorts {
    template <class Sig>
    using Fn = std::function<Sig>;

    // Root.
    bool startupComplete = true;  // commands run in a started game
    // Gets the failure's message alone, and is reached only while startupComplete is true; before
    // that, Root::showServerError goes to onStartupFailure instead.
    Fn<void(const std::string&)> showServerErrorPopup;
    Fn<void()> showLoadingScreen, hideLoadingScreen, exitBattleWorld;
    Fn<void(const std::string&, const std::string&)> enterMapWorld;
    // Replaces the base handling when set; it does not run in addition to it.
    Fn<void(const StartupFailure&)> onStartupFailure;
    Fn<void(const std::string&)> showAreaLoading;
    Fn<void()> hideAreaLoading;
    // Popups.
    Fn<void(const std::string&, std::function<void()>)> showConfirm;
    // Arguments are text, button and button handler. Nothing here presses the button, so a test
    // that needs the follow-up must invoke the handler itself.
    Fn<void(const std::string&, const std::string&, std::function<void()>)> showErrorBox;
    Fn<void()> closeAllPopups, closeGiftBag, initGambleExchange, updataGamble;
    Fn<void(const std::string&)> showAccessWarning, finishActivity;
    Fn<void(const Value&)> queueArenaRankReward, queuePromotion;
    // Quests and help.
    Fn<Value(const std::string&, const std::string&, bool, std::int32_t, bool)> updateQuestsTasks;
    // initQuest is fired by the Map port, while stopHelp and doNextStep come from Quests.
    Fn<void()> initQuest, stopHelp, doNextStep;
    Fn<bool(const std::string&)> inShowingQuest;
    Fn<bool()> inHelpingForNewUser;
    Fn<void(std::int32_t)> showLevelUpEffect;
    // HUD.
    Fn<std::string()> hudState;
    Fn<void(const std::string&)> setHudState;
    Fn<void()> showPveTime, updatePveCover, refreshActivityIcon;
    Fn<void(int)> closeActive;
    Fn<void(const std::string&, const std::string&)> changeActivityIconSkin;
    // Home-map control and the shown map.
    Fn<std::string()> controllerState;
    Fn<void()> goHome, setInvadeCursor, removeAllCursors;
    Fn<void(MapObjectRef&)> pushContainDataid;
    Fn<void(int, MapObjectRef&)> putPropLookup, putGarbageLookup;
    // While this is unset the map reports no owner for any tile, as if it were empty.
    Fn<MapObjectRefPtr(int, int)> tileOwner;
    Fn<GridPoint(int, int)> idleGridPoint;
    Fn<MapObjectRefPtr(std::shared_ptr<PlayerPet>)> createPetView;
    Fn<void(MapObjectRefPtr)> addObject, onPetMove;
    Fn<void(GridPoint)> clearPlayerExpansionMapLayout;
    Fn<void(bool)> markRoadSceneDirty;
    Fn<std::vector<MapObjectRefPtr>()> roadViews, wallViews;
    // Battle.
    Fn<void(const Value&)> setBattleWinner;
    Fn<int()> battleType;
    Fn<void(int)> setBattleType;
    Fn<std::optional<std::string>()> battleMapId;
    Fn<std::optional<Value>()> battlePlayerTroops;
    Fn<std::optional<int>()> battleFormationId;
    // Pets and equipment.
    Fn<void()> strengthenUpdatetime, showStrengthenPopup;
    Fn<void(bool)> strengthenIsSuccess;
    // Social.
    Fn<std::optional<std::pair<std::string, std::string>>()> snsUser;

    // The context receives raw pointers to members of this object, so the object must stay at one
    // address and the context must outlive it.
    explicit RecordingPorts(GameServices& s = services()) : services_(s) {
        s.setRoot(&root_);
        s.setPopups(&popups_);
        s.setQuests(&quests_);
        // The same object serves as quest and help port, since Quests implements both interfaces.
        s.setHelp(&quests_);
        s.setHud(&hud_);
        s.setMap(&map_);
        s.setBattle(&battle_);
        s.setPetEquipment(&pets_);
        s.setAnalytics(&analytics_);
    }
    // The destructor body runs before the members are destroyed, so the defaults are requested
    // while the nested ports still exist.
    ~RecordingPorts() { services_.restoreDefaults(); }
    // A copy would hold ports the context does not know, and its destructor would reset the
    // context under the original. Declaring these also suppresses the implicit moves, which would
    // leave registered addresses behind.
    RecordingPorts(const RecordingPorts&) = delete;
    RecordingPorts& operator=(const RecordingPorts&) = delete;

private:
    // Calls fn if it is set and drops any result. The test for emptiness matters because calling
    // an empty std::function throws std::bad_function_call. Arguments are forwarded, so handlers
    // and shared pointers given with std::move are moved on rather than copied.
    template <class F, class... A>
    static void call(const F& fn, A&&... a) {
        if (fn) fn(std::forward<A>(a)...);
    }

    struct Root : IGameRootService {
        RecordingPorts& p;
        explicit Root(RecordingPorts& o) : p(o) {}
        bool isStartupComplete() const override { return p.startupComplete; }
        void onStartupFailure(const StartupFailure& f) override {
            // Returning the void call ends the method here, which keeps the base handling from
            // running as well.
            if (p.onStartupFailure) return p.onStartupFailure(f);
            IGameRootService::onStartupFailure(f);
        }
        void showMask() override { call(p.showLoadingScreen); }
        void hideMask() override { call(p.hideLoadingScreen); }
        void showAreaLoading(const std::string& t) override { call(p.showAreaLoading, t); }
        void hideAreaLoading() override { call(p.hideAreaLoading); }
        void exitBattleWorld() override { call(p.exitBattleWorld); }
        void enterMapWorld(const std::string& a, const std::string& h) override {
            call(p.enterMapWorld, a, h);
        }
        void showServerError(const StartupFailure& f) override {
            // A failure during startup takes the onStartupFailure path with its own callback and
            // base fallback. With startupComplete set to false, showServerErrorPopup therefore
            // stays silent even if the test set it.
            if (!p.startupComplete) return onStartupFailure(f);
            call(p.showServerErrorPopup, f.message);
        }
    };
    struct Popups : IPopupService {
        RecordingPorts& p;
        explicit Popups(RecordingPorts& o) : p(o) {}
        // Only the message and the OK handler reach the callback; the flag and the string argument
        // are dropped. The handler runs only if the callback calls it.
        void showConfirm(ConfirmRequest r, bool, const std::string&) override {
            call(p.showConfirm, r.message, std::move(r.onOk));
        }
        void closeAll() override { call(p.closeAllPopups); }
        void showServerError(const std::string& text, const std::string& button,
                             std::function<void()> onButton) override {
            // The handler is moved in one branch only: either the callback takes it or the base
            // implementation below does.
            if (p.showErrorBox) return p.showErrorBox(text, button, std::move(onButton));
            IPopupService::showServerError(text, button, std::move(onButton));
        }
        void closeGiftBag() override { call(p.closeGiftBag); }
        void initGambleExchange() override { call(p.initGambleExchange); }
        void updataGamble() override { call(p.updataGamble); }
        void showAccessWarning(const std::string& t) override { call(p.showAccessWarning, t); }
        void finishActivity(const std::string& a) override { call(p.finishActivity, a); }
        void queueArenaRankReward(const Value& v) override { call(p.queueArenaRankReward, v); }
        void queuePromotion(const Value& v) override { call(p.queuePromotion, v); }
    };
    // Both interfaces are answered from one set of callbacks, so quest and help calls of one
    // command can be watched together.
    struct Quests : IQuestService, IUserHelpService {
        RecordingPorts& p;
        explicit Quests(RecordingPorts& o) : p(o) {}
        Value updateQuestsTasks(const std::string& action, const std::string& item, bool flag,
                                std::int32_t count, bool report) override {
            // An unset callback yields an empty array, so the caller still receives a list it can
            // walk.
            if (!p.updateQuestsTasks) return Value::array();
            return p.updateQuestsTasks(action, item, flag, count, report);
        }
        void stopHelp() override { call(p.stopHelp); }
        void doNextStep() override { call(p.doNextStep); }
        void showLevelUpEffect(std::int32_t level) override { call(p.showLevelUpEffect, level); }
        bool inShowingQuest(const std::string& id) const override {
            // The short circuit makes an unset callback mean false and avoids calling an empty
            // function.
            return p.inShowingQuest && p.inShowingQuest(id);
        }
        bool inHelpingForNewUser() const override {
            return p.inHelpingForNewUser && p.inHelpingForNewUser();
        }
    };
    struct Hud : IHudService {
        RecordingPorts& p;
        explicit Hud(RecordingPorts& o) : p(o) {}
        std::string state() const override {
            return p.hudState ? p.hudState() : IHudService::state();
        }
        void setState(const std::string& s) override {
            // setHudState and hudState are independent. A test that replaces both must store the
            // value itself if a state that was set is to be read back.
            if (p.setHudState) return p.setHudState(s);
            IHudService::setState(s);
        }
        void showPveTime() override { call(p.showPveTime); }
        void updatePveCover() override { call(p.updatePveCover); }
        void refreshActivityIcon() override { call(p.refreshActivityIcon); }
        void closeActive(std::int32_t id) override { call(p.closeActive, id); }
        void changeActivityIconSkin(const std::string& skin, const std::string& icon) override {
            call(p.changeActivityIconSkin, skin, icon);
        }
    };
    struct Map : IHomeMapService {
        RecordingPorts& p;
        explicit Map(RecordingPorts& o) : p(o) {}
        std::string controllerState() const override {
            return p.controllerState ? p.controllerState() : IHomeMapService::controllerState();
        }
        void goHome() override { call(p.goHome); }
        void setInvadeCursor() override { call(p.setInvadeCursor); }
        void removeAllCursors() override { call(p.removeAllCursors); }
        void pushContainDataid(MapObjectRef& v) override { call(p.pushContainDataid, v); }
        void putPropLookup(int id, MapObjectRef& v) override { call(p.putPropLookup, id, v); }
        void putGarbageLookup(int id, MapObjectRef& v) override { call(p.putGarbageLookup, id, v); }
        MapObjectRefPtr tileOwner(int x, int y) const override {
            // Null stands for a tile without an owner, which is also what a callback should return
            // for a free tile.
            return p.tileOwner ? p.tileOwner(x, y) : nullptr;
        }
        GridPoint idleGridPoint(int w, int l) const override {
            // Unlike tileOwner, this falls back to the base implementation, so an unset callback
            // still gives a grid point chosen there.
            return p.idleGridPoint ? p.idleGridPoint(w, l) : IHomeMapService::idleGridPoint(w, l);
        }
        MapObjectRefPtr createPetView(std::shared_ptr<PlayerPet> pet) override {
            // Without a callback no view is made and the caller gets null; a test that expects a
            // pet on the map has to supply one.
            return p.createPetView ? p.createPetView(std::move(pet)) : nullptr;
        }
        void addObject(MapObjectRefPtr v) override { call(p.addObject, std::move(v)); }
        void onPetMove(MapObjectRefPtr v) override { call(p.onPetMove, std::move(v)); }
        void clearPlayerExpansionMapLayout(GridPoint g) override {
            call(p.clearPlayerExpansionMapLayout, g);
        }
        void markRoadSceneDirty(bool d) override { call(p.markRoadSceneDirty, d); }
        std::vector<MapObjectRefPtr> roadViews() const override {
            return p.roadViews ? p.roadViews() : std::vector<MapObjectRefPtr>{};
        }
        std::vector<MapObjectRefPtr> wallViews() const override {
            return p.wallViews ? p.wallViews() : std::vector<MapObjectRefPtr>{};
        }
        void initQuest() override { call(p.initQuest); }
    };
    struct Battle : IBattleWorldService {
        RecordingPorts& p;
        explicit Battle(RecordingPorts& o) : p(o) {}
        void setBattleWinner(const Value& w) override { call(p.setBattleWinner, w); }
        // The fallback is -1, and setBattleType does not change it: the port stores nothing, so a
        // test that needs the value back must keep it in its callbacks.
        int battleType() const override { return p.battleType ? p.battleType() : -1; }
        void setBattleType(int t) override { call(p.setBattleType, t); }
        std::optional<std::string> battleMapId() const override {
            // An unset callback looks the same to the command as one that returns std::nullopt.
            return p.battleMapId ? p.battleMapId() : std::nullopt;
        }
        std::optional<Value> battlePlayerTroops() const override {
            return p.battlePlayerTroops ? p.battlePlayerTroops() : std::nullopt;
        }
        std::optional<int> battleFormationId() const override {
            return p.battleFormationId ? p.battleFormationId() : std::nullopt;
        }
    };
    struct Pets : IPetEquipmentService {
        RecordingPorts& p;
        explicit Pets(RecordingPorts& o) : p(o) {}
        void strengthenUpdateTime() override { call(p.strengthenUpdatetime); }
        // The callback carries another name than the port method: strengthenResult reports through
        // strengthenIsSuccess, with true or false passed along.
        void strengthenResult(bool ok) override { call(p.strengthenIsSuccess, ok); }
        void showStrengthenPopup() override { call(p.showStrengthenPopup); }
    };
    struct Analytics : IAnalyticsService {
        RecordingPorts& p;
        explicit Analytics(RecordingPorts& o) : p(o) {}
        std::optional<std::pair<std::string, std::string>> snsUser() const override {
            return p.snsUser ? p.snsUser() : std::nullopt;
        }
    };

    // Not owned; kept so the destructor resets the same context the constructor filled.
    GameServices& services_;
    // Passing *this during construction works because the ports' constructors only bind the
    // reference. The ports are declared after the callbacks, so they are built later and destroyed
    // earlier than the functions they read.
    Root root_{*this};
    Popups popups_{*this};
    Quests quests_{*this};
    Hud hud_{*this};
    Map map_{*this};
    Battle battle_{*this};
    Pets pets_{*this};
    Analytics analytics_{*this};
};

}  // namespace dvk::test
