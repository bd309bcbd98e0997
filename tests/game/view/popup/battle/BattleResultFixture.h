/*
 * Runs the reward box and the loss advice without a real battle, server or neighbouring screens.
 * The stage's constructor fills the process-wide texts, database, active player and configuration,
 * then registers fakes as the service ports. The recording ports write to one shared log, so a
 * test can check what a click set off, and in which order, by reading plain strings. A test sets
 * the outcome and the reply first, then queues the box and works on the popup it gets back. The
 * destructor clears the picture loader, texts and configuration so that they don't reach the next
 * test.
 */
#pragma once
// What the result box tests share: a popup stage over the generated art, a
// small game database (levels, the PVE queue, one gear piece, one bag item,
// a campaign island of three maps in its region), an active player, a fake
// battle port holding a reply, recording ports, and the box's links.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../PopupTestSupport.h"
#include "game/model/battle/BattleReply.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/BattleLoseMessage.h"
#include "game/view/popup/battle/BattleResultLinks.h"
#include "game/view/popup/battle/BattleRewardBox.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/TavroLoadItem.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace dvk::test {

// Ids here are used again elsewhere and must stay in step: the constructor names island 2000001
// and its maps, and gear 811001 has a matching name in the texts. The raw string ends at the first
// closing bracket followed by a double quote, so that pair can't appear inside the XML.
inline constexpr const char* kResultDatabase = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="Level">
  <Level id="1" levelupexp="100" power="21"/>
  <Level id="2" levelupexp="300" power="23"/>
  <Level id="3" levelupexp="600" power="25"/>
  <Level id="4" levelupexp="1000" power="27"/>
  <Level id="5" levelupexp="1600" power="29"/>
  <Level id="6" levelupexp="2400" power="31"/>
  <Level id="7" levelupexp="40005" power="33"/>
</Group>
<Group id="TimeQueue">
  <TimeQueue id="1" max_time="3600" max_times="0" gap_time="0"/>
  <TimeQueue id="4" max_time="1800" max_times="0" gap_time="0"/>
</Group>
<Group id="Equipment">
  <Equipment id="811001" type="weapon" corps_id="1,2" value="30" increment="5" critical="0"/>
</Group>
<Group id="Item">
  <Item id="100020" name="bond" type="bond" data_type="Package" number="1" ratio_cash="10" base_cache_key="bond" in_store="1"/>
</Group>
<Group id="Island">
  <Island id="2000001" name="Island_name_2000001" mapids="1010101,1010102,1010103" x="120" y="240" v_coin="3" base_cache_key="island1" npc="npc1" boss_name="0" swap="0" needid="0"/>
</Group>
<Group id="PveWorldMap">
  <PveWorldMap id="1" name="senlin" island_ids="2000001"/>
</Group>
</dvk:database>)";

// One "key=value" per line. The gear's name is keyed by its database type and id, as in
// "weapon_811001", so new gear needs a line here as well as a row in the database.
inline constexpr const char* kResultTexts =
    "close=Close\nok=OK\nplayerexp=Player experience\npetexp=Pet experience\n"
    "againBattle=Battle again\nbattle_pvp_end_win_title=Victory!\n"
    "battle_retreat_word=Defeat\nrewardequipment=Reward\n"
    "battlelosetip=Stronger gear, a good formation and trained pets win battles.\n"
    "battlelose=How to win next time\n"
    "battlelose1=Strengthen your pets' gear to raise their attack and defence.\n"
    "battlelose2=Arrange your formation so that its bonus fits your pets.\n"
    "battlelose3=Train your pets to raise their level.\n"
    "battlelose4=Come back and try the battle again!\n"
    "guiStrengthenButton=Strengthen\nzhenxing=Formation\ntraining=Training\n"
    "weapon_811001=Bronze sword\nbond=Bond\nTheArenaTip0=The arena opens at level 6.\n";

// The battle port as the result box reads it.
struct FakeBattle : IBattleWorldService {
    BattleReply reply;
    BattleWorldOption option;
    std::string result = "win";
    // Counts calls instead of logging them, so taking the bars off leaves no entry in the shared
    // log.
    int barsTakenOff = 0;
    // Points at the member, so the caller sees later changes to `reply`, and the pointer is valid
    // only as long as this fake.
    const BattleReply* battleBackObject() const override { return &reply; }
    std::string resultInfo() const override { return result; }
    const BattleWorldOption* battleWorldMapOptions() const override { return &option; }
    void hiBattleUI() override { ++barsTakenOff; }
};

// Everything the box and the advice ask of the other ports, in one log.
struct Recorder {
    std::vector<std::string> log;
    void note(std::string s) { log.push_back(std::move(s)); }
    // Matches a whole entry, not part of one: "quest" does not find "quest win 1".
    bool has(const std::string& s) const {
        return std::find(log.begin(), log.end(), s) != log.end();
    }
};

// As in the other recorders, `r` starts null and is dereferenced unchecked, so the stage must set
// it before the port is used.
struct RecordingRoot : IGameRootService {
    Recorder* r = nullptr;
    void enterMapWorld(const std::string& area, const std::string& hud) override {
        r->note("enterMapWorld " + area + " " + hud);
    }
    void showAreaLoading(const std::string&) override { r->note("loading"); }
};

// Logs the action and the count, drops the other arguments, and answers with an empty list, as if
// no quest had changed.
struct RecordingQuests : IQuestService {
    Recorder* r = nullptr;
    bool tutorial = false;
    Value updateQuestsTasks(const std::string& action, const std::string&, bool, std::int32_t count,
                            bool) override {
        r->note("quest " + action + " " + std::to_string(count));
        return Value::array();
    }
};

struct RecordingHelp : IUserHelpService {
    Recorder* r = nullptr;
    // A test sets this to make the code under test believe that the tutorial is running.
    bool tutorial = false;
    bool inHelpingForNewUser() const override { return tutorial; }
    void doNextStep() override { r->note("tutorial next step"); }
    void getCursorTarget(const std::string& name, bool, const std::string&, const std::string&, int,
                         int) override {
        r->note("arrow at " + name);
    }
    // The pointer drawn inside the control holding the target.
    void showhelpCursorInSelf(const DisplayObjectPtr& target, const std::string&) override {
        // The log names the target's parent, not the target itself. A null target and one without
        // a parent both give "arrow on none".
        const DisplayContainer* holder = target ? target->parent() : nullptr;
        r->note(std::string("arrow on ") + (holder ? holder->name() : "none"));
    }
};

struct RecordingScreens : IGuiScreens {
    Recorder* r = nullptr;
    void openArena() override { r->note("arena"); }
    void openTraining() override { r->note("training"); }
    void openWorldMap() override { r->note("world map"); }
    // Reports success, so the caller goes on as if the region had opened.
    bool openPveRegion(std::int32_t id) override {
        r->note("region " + std::to_string(id));
        return true;
    }
};

struct RecordingPets : IPetEquipmentService {
    Recorder* r = nullptr;
    std::deque<std::string> waiting;
    // True when the active player owns no pet with this item id, and false for an empty id. An
    // active player must be set, since the pointer is used unchecked.
    bool showUnLockInfo(const std::string& id) override {
        const Player* p = GameObjectManager::getInstance().activePlayer();
        for (const auto& pet : p->pets())
            if (pet->itemid() == id) return false;
        return !id.empty();
    }
    // Kept in its own queue, in order of arrival, and not in the shared log.
    void addNeedShow(const std::string& id) override { waiting.push_back(id); }
    void strengthenChangeTab(const std::string&) override { r->note("strengthen tab"); }
    void showStrengthenPopup() override { r->note("strengthen"); }
};

struct RecordingFormations : IFormationScreenService {
    Recorder* r = nullptr;
    void openFormationEditor() override { r->note("formation editor"); }
};

struct RecordingAnalytics : IAnalyticsService {
    Recorder* r = nullptr;
    void track(const std::string& category, const std::string& action) override {
        r->note("analytics " + category + " " + action);
    }
};

// Only the text is logged. Both callbacks are dropped, so nothing that hangs on OK or cancel
// happens in these tests.
struct RecordingMessages : IMessageBoxService {
    Recorder* r = nullptr;
    void showConfirm(const std::string& text, std::function<void()>, std::function<void()>,
                     const std::string&, const std::string&) override {
        r->note("message " + text);
    }
};

// Pictures come from the generated art folder, at once.
struct FilePictures : ITavroLoadService {
    std::vector<std::string> urls;
    void initialize(std::shared_ptr<ITavroCacheManager>,
                    std::shared_ptr<ITavroBandwidthProfiler>) override {}
    // This and the lookups below report that no class is known, so pictures have to come through
    // `load`.
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
    ClassDefinition getDomainClassDefinition(const std::string&,
                                             const std::string&) const override {
        return {};
    }
    bool hasDomainClassDefinition(const std::string&, const std::string&) const override {
        return false;
    }
    bool hasClassDefinition(const std::string&) const override { return false; }
    // Sets the data before returning, so a picture needs no waiting frames. A file that can't be
    // read is replaced by an 8 by 8 block of one colour, which keeps the item filled and makes the
    // gap visible in a screenshot.
    void load(const LoadItemPtr& item) override {
        urls.push_back(item->url());
        auto data = BitmapData::loadPng(item->url());
        if (!data) data = BitmapData::create(8, 8, 0xFFFF00FF);
        item->setData(LoadData::ofBitmap(std::make_shared<Bitmap>(data)));
    }
    void precache(const std::string&) override {}
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return nullptr; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override { return nullptr; }
    std::string toString() const override { return "FilePictures"; }
};

class BattleResultStage : public PopupStage {
protected:
    // Texts and database are loaded before the player is created, since his level comes from the
    // Level rows. The ports and links receive addresses of this object's members, so they are
    // usable only while the stage exists.
    BattleResultStage() {
        AppConfig::text.populate(kResultTexts);
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(kResultDatabase));
        GameObjectManager::getInstance().init(doc);
        player = std::make_shared<Player>();
        GameObjectManager::getInstance().setActivePlayer(player);
        // 1100 experience is past level 4's limit of 1000 and below level 5's limit of 1600.
        player->setUserLevelAndMaxEnergy(1100);  // level 5
        player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
        player->pveBattleStatus->nowislandid = 2000001;
        // The player stands at the island's second map, while the battle option set below names
        // the first, so the fought map and the current map differ.
        player->pveBattleStatus->nowmapindex = 1010102;
        // Picture addresses built from this prefix are paths in the art folder, which
        // `FilePictures` opens as files.
        MapConfig::getInstance().populate({{"assets_url", std::string(DVK_ART_DIR) + "/"}});
        Image::setLoadService(&pictures);
        // Takes the address of each recorder's pointer and aims it at the one log. A new recorder
        // has to be added to this list, or its first note goes through a null pointer.
        for (auto* p : std::initializer_list<Recorder**>{&root.r, &quests.r, &help.r, &screens.r, &pets.r,
                                                         &formations.r, &analytics.r, &messages.r})
            *p = &calls;
        services().setBattle(&battle);
        services().setRoot(&root);
        services().setQuests(&quests);
        services().setHelp(&help);
        services().setScreens(&screens);
        services().setPetEquipment(&pets);
        services().setFormations(&formations);
        services().setAnalytics(&analytics);
        services().setMessages(&messages);
        services().hud().setState("BATTLE");
        battle.option.battletype = BattleWorldOption::ATTACK_BOSS;
        battle.option.islandId = "2000001";
        battle.option.mapid = "1010101";
        BattleResultLinks links;
        // The flag is read when the link is called, not copied here, so a test can change it after
        // the stage is built.
        links.battleAllowed = [this] { return battleAllowed; };
        // Keeps the object as well as its name, so a test can act on it; a later registration
        // replaces it.
        links.registerNamed = [this](const std::string& name, const DisplayObjectPtr& o) {
            calls.note("registered " + name);
            named = o;
        };
        // Logs the map instead of starting a battle, with " replay" added when the flag is set:
        // "startPve 1010101 replay".
        links.startPveAtOnce = [this](const std::string& map, bool replay) {
            calls.note("startPve " + map + (replay ? " replay" : ""));
        };
        setBattleResultLinks(std::move(links));
    }
    ~BattleResultStage() override {
        // The loader is held globally and points at the member `pictures`, so it is detached
        // before that member is destroyed.
        Image::setLoadService(nullptr);
        AppConfig::text.populate("");
        MapConfig::destroyInstance();
    }

    // The reply the port holds, from its JSON text.
    void reply(const std::string& json) { battle.reply = BattleReply::read(valueFromJson(json)); }
    // Queues the box and returns the last active popup. The result is null if nothing opened or if
    // that popup is of another type, so tests assert on it before going on.
    std::shared_ptr<BattleRewardBox> shown() {
        queueBattleRewardBox();
        auto active = manager().activePopups();
        if (active.empty()) return nullptr;
        return std::dynamic_pointer_cast<BattleRewardBox>(active.back());
    }
    // Unlike `shown`, this opens nothing: it only looks for advice that an earlier action has
    // brought up.
    std::shared_ptr<BattleLoseMessage> advice() {
        auto active = manager().activePopups();
        if (active.empty()) return nullptr;
        return std::dynamic_pointer_cast<BattleLoseMessage>(active.back());
    }
    // A press and release at the centre of the object's stage bounds.
    void click(const DisplayObjectPtr& o) {
        // ASSERT leaves this function alone, so after a null object the calling test still runs
        // on.
        ASSERT_TRUE(o);
        // Brings positions up to date before the bounds are measured. The pointer moves to the
        // spot before the press, as a real mouse would.
        stage.renderChanges();
        const Rect b = o->getBounds(&stage);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage.injectMouseMove(x, y);
        stage.injectMouseDown(x, y);
        stage.injectMouseUp(x, y);
    }

    FakeBattle battle;
    Recorder calls;
    RecordingRoot root;
    RecordingQuests quests;
    RecordingHelp help;
    RecordingScreens screens;
    RecordingPets pets;
    RecordingFormations formations;
    RecordingAnalytics analytics;
    RecordingMessages messages;
    FilePictures pictures;
    std::shared_ptr<Player> player;
    // The object from the latest `registerNamed` call, null until there is one.
    DisplayObjectPtr named;
    bool battleAllowed = true;
};

}  // namespace dvk::test
