#pragma once
// The battle scene: the full-screen view of a fight over the hidden home
// map, one for the run. For each battle it is disposed, put into the battle
// layer and given the battle's options; it loads the background and both
// sides' fighters on their three-by-three grids, reports BATTLE_READY,
// fetches or takes the script by battle type and plays it blow by blow
// (BattlePlayback.cpp) to the end test or skip and the result
// (BattleEnd.cpp).
//
// Every delay, tween end and clip callback of a battle holds the battle's
// token, which dispose cancels, so nothing of a left battle runs on. Each
// blow has a sequence number; a clip's report from an earlier blow is
// ignored. A playback that stalls for 20 s of clock ends with the error box
// and its way home.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/control/battle/BattleSkillAI.h"
#include "game/model/battle/BattleOrder.h"
#include "game/model/battle/BattleReply.h"
#include "game/model/battle/BattleWorldMap.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IBattleWorldService.h"
#include "game/view/battle/BattleCharacter.h"
#include "game/view/battle/IBattleScene.h"
#include "game/view/loot/BattleWorldLoot.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Shape.h"

namespace dvk {

class BattleBackGround;
class ClipFrameTween;
class Stage;
class TavroSoundManager;
struct FormationEntry;

// Where the scene shows and what it uses.
struct BattleWorldHost {
    Stage* stage = nullptr;                   // its size; the formation words
    DisplayContainer* battleLayer = nullptr;  // the cover, under the scene
    DisplayContainer* hud = nullptr;          // energy bar, skip button, numbers
    DisplayContainer* cursorLayer = nullptr;  // crit captions, counter-blow words
    // The background movies (the program's load service when none).
    ITavroLoadService* backgrounds = nullptr;
    // The fighters' libraries, loaded before the fighters are built; none:
    // the fighters take the global symbols.
    IFighterLibraries* libraries = nullptr;
    // The clips of a pet kind's fighter; none: the global symbols.
    std::function<BattleCharacter::ClipFactory(const std::string& kind)> fighterArt;
    // The scene's own art by class name; none: the global symbols.
    std::function<DisplayObjectPtr(const std::string& name)> art;
    TavroSoundManager* sound = nullptr;
    std::function<void()> startBattleMusic;
    std::function<void()> startHomeMusic;
    // The result box; none: the battle result box of the popups.
    std::function<void()> showResultBox;
    // The in-battle bar's skip control (the pre-battle popup's); none here.
    std::function<void(bool)> enableSkipBar;
    // The photo address of an arena ladder entry; empty when not listed.
    std::function<std::string(const std::string& gameuid)> arenaPhoto;
    // The game's loot layer and the HUD sprite a picked-up drop rises in.
    std::weak_ptr<DisplayContainer> lootLayer, lootHud;
    double watchdogMs = 20000;
};

class BattleWorld : public IBattleWorldService, public IBattleScene, public IBattleRosterScene {
public:
    static constexpr double WORLDWIDTH = 1250;
    static constexpr double WORLDHEIGHT = 650;
    static constexpr const char* IDLE = "IDLE";
    static constexpr const char* READY = "READY";
    static constexpr const char* PLAYERSKILLATTACK = "PLAYERSKILLATTACK";
    static constexpr const char* PLAYERATTACK = "PLAYERATTACK";
    static constexpr const char* AIATTACK = "AIATTACK";
    static constexpr const char* AUTO_BATTLE = "AUTO_BATTLE";
    static constexpr const char* PVE_BATTLE = "PVE_BATTLE";
    static constexpr const char* PVP_BATTLE = "PVP_BATTLE";
    static constexpr const char* PVP_INVADE_BATTLE = "PVP_INVADE_BATTLE";
    static constexpr unsigned BATTLE_READY_STATE = 1, NORMAL = 0, BATTLE_IN = 2;
    static constexpr int ATTACK_TINER_DELAY = 200;
    static constexpr double GRID_X = 150, GRID_Y = 350;
    static constexpr const char* WIN = "win";
    static constexpr const char* LOSE = "lose";

    explicit BattleWorld(BattleWorldHost host);
    ~BattleWorld() override;
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    // The scene as it goes into the battle layer.
    const std::shared_ptr<DisplayContainer>& view() const { return view_; }

    // The battle port.
    void dispose() override;
    void init(const BattleWorldOption& option) override;
    void startBattle() override;
    void doBattleStuff(const Value& reply) override;
    void doBattleStuff(BattleReply reply);
    const BattleWorldOption* battleWorldMapOptions() const override {
        return option_ ? &*option_ : nullptr;
    }
    void setBattleWinner(const Value& winer) override;
    int battleType() const override { return option_ ? option_->battletype : -1; }
    std::optional<std::string> battleMapId() const override;
    void setBattleType(int type) override {
        if (option_) option_->battletype = type;
    }
    std::optional<Value> battlePlayerTroops() const override;
    std::optional<int> battleFormationId() const override;
    const BattleReply* battleBackObject() const override { return reply_ ? &*reply_ : nullptr; }
    std::string resultInfo() const override { return resultInfo_; }
    void hiBattleUI() override;

    bool isReady() const { return backgroundReady_ && rosterReady_; }
    // Fits the 1250 x 650 world to the stage and places the HUD parts.
    void layout();
    const std::string& state() const { return state_; }
    const std::optional<BattleOutcome>& winer() const { return winer_; }

    // The fighters.
    const std::vector<std::shared_ptr<BattleCharacter>>& playerBattleCharacters() const {
        return players_;
    }
    const std::vector<std::shared_ptr<BattleCharacter>>& enemyBattleCharacters() const {
        return enemies_;
    }
    BattleCharacter* getPlayerBattleCharacterByIndex(int cell) const;
    BattleCharacter* getEnemyBattleCharacterByIndex(int cell) const;
    // Nine entries by cell: the pet kind of the first player fighter there, 0
    // for a cell without one.
    std::vector<std::int32_t> getPlayerBattlePets() const;
    void addBattleCharacters(const std::shared_ptr<BattleCharacter>& fighter, int position = -1);
    void repositionBattleCharacterHealthBar();
    const std::shared_ptr<DisplayContainer>& battleGrid() const { return grid_; }
    const std::shared_ptr<DisplayContainer>& energyBar() const { return energyBar_; }
    const DisplayObjectPtr& skipButton() const { return skipButton_; }
    int displayedEnergy(bool player) const {
        return player ? shownPlayerEnergy_ : shownEnemyEnergy_;
    }

    // The fighter scene.
    DisplayObjectPtr getPlayerCeil(int index) override;
    DisplayObjectPtr getEnemyCeil(int index) override;
    DisplayContainer& mainContainerSprite() override { return *main_; }
    DisplayContainer& characterContainer() override { return *characters_; }
    void sortDepthByCeil() override;
    const BattleOrderView& currentBattleOrder() const override { return order_; }
    const BattleOrder& order() const { return order_; }
    void dealHealthAndReward(BattleCharacter& target, std::int32_t amount,
                             const std::string& style) override;
    void attackedSoldierBeAttacked(BattleCharacter& target, const std::string& state,
                                   std::int32_t part) override;
    void dealCritSkill(std::int32_t skill, bool corps2) override;
    void checkIsRoundOver(BattleCharacter& fighter) override;
    void onAttackFadeOutOVer() override;
    void shake() override;
    TavroSoundManager* soundManager() override { return host_.sound; }

    // The roster's scene.
    std::shared_ptr<IBattleFighterView> makeFighter(
        const std::shared_ptr<BattleObject>& model) override;
    void addBattleCharacters(const std::shared_ptr<IBattleFighterView>& fighter) override;

    // The end.
    bool isBatleOver();
    void skipFlash();
    void showResult(const std::string& result);
    // An effect clip of the scene's art (formation skills, the crit flash),
    // drawn once per class and shared as bitmaps; none when the art has none.
    ClipPtr effectClip(const std::string& name);
    // The player's released skills (nothing adds one).
    BattleSkillQueue& skills() { return skills_; }
    static int loots;
    // Loot drop: what `reward` names (item names and amounts) goes to the
    // player and drops where `fighter` stands, or in the scene's centre.
    void addAttackRewardItem(const BattleCharacter* fighter, const Value& reward);
    // `icon` joins the loot layer after 400 / loots ms, loots counted with
    // it; dispose drops those still waiting.
    void addBattleLootIcon(DisplayObjectPtr icon);
    // The striker takes `backDamage` (the blow's counter-damage), shown as
    // "-" with at most its health, and falls at 0.
    void dealBackHealthAndReward(BattleCharacter& striker, std::int32_t backDamage);
    // The end notice of the scene's `battleType`.
    void sendEndNotice();
    const std::string& battleSceneType() const { return battleSceneType_; }
    void setBattleSceneType(std::string type) { battleSceneType_ = std::move(type); }
    const BattleWorldLoot& loot() const { return loot_; }

    // The playback's event log: each gauge, number, health change, state,
    // quest report and verdict as one line, also written to the debug log.
    std::function<void(const std::string&)> onTrace;

private:
    using Fighter = std::shared_ptr<BattleCharacter>;
    using Side = std::vector<Fighter>;

    // Scene.
    void build();
    DisplayObjectPtr makeArt(const std::string& name) const;
    void makeGrid();
    void putHeads();
    void sendPve(bool replay);
    void onPveFault(const std::string& mapId);
    // Where the effect-animation controller is stopped.
    void stopEffectAnimations();
    void onBackgroundReady();
    void onRosterReady();
    void checkReady();
    void prepareSkipButton();
    std::function<void()> guard(std::function<void()> fn);
    void after(double ms, std::function<void()> fn);
    void armWatchdog();
    void onStalled();
    void trace(const std::string& line);
    std::string text(const std::string& key) const;
    // A fighter's head in the coordinates of `layer`.
    Point headOf(const BattleCharacter& f, DisplayObject& layer, double lower = 0) const;

    // Playback (BattlePlayback.cpp).
    void questReports();
    void enterPlayerStep();
    void enterEnemyStep();
    void enterStepAt(std::size_t index);
    void setFighters(const std::optional<BattleBlow>& blow, bool playerStrikes);
    void initSkillEnegyBar(int player, int enemy, std::function<void()> then);
    void dealOrder(bool counter);
    void afterFormationSkill(bool counter);
    void critCaption(std::function<void()> then);
    void approach(bool counter);
    void applyFormationHeal(const FormationHeal& heal);
    void playFormationSkill(std::function<void()> then);
    void applyFormationEffect(std::int32_t skillId, const FormationSkillCast& cast);
    void onRoundOver();
    void onAttackedOver();
    void nextBlow(bool strikerIsPlayer);
    void showNumber(BattleCharacter& f, const char* sign, std::int32_t amount,
                    const std::string& style);
    void showWord(BattleCharacter& f, const std::string& key, int size, DisplayContainer* layer,
                  DisplayObjectPtr cell);
    BattleCharacter* fighterAt(bool player, int cell) const;
    void changeHealth(BattleCharacter& f, double delta);
    bool skipped() const { return skip_; }

    // End (BattleEnd.cpp).
    std::optional<std::string> healthVerdict() const;
    std::optional<std::string> outcomeResult() const;
    void applyOutcome(const BattleOutcome& outcome);
    void applyRemainingAmounts();
    void settle(const char* why);
    void runOut();

    BattleWorldHost host_;
    std::shared_ptr<DisplayContainer> view_;
    std::shared_ptr<Shape> cover_;
    std::shared_ptr<DisplayContainer> main_, characters_, grid_;
    std::shared_ptr<BattleBackGround> background_;
    std::shared_ptr<DisplayContainer> energyBar_;
    std::shared_ptr<ClipFrameTween> playerGauge_, enemyGauge_;
    DisplayObjectPtr skipButton_;
    DisplayObjectPtr princessHelp_;
    std::optional<BattleWorldOption> option_;
    std::optional<BattleReply> reply_;
    std::optional<BattleOutcome> winer_;
    std::string resultInfo_;
    std::string state_;
    Side players_, enemies_;
    std::vector<Fighter> others_;
    BattleOrder order_;
    bool backgroundReady_ = false, rosterReady_ = false;
    int shownPlayerEnergy_ = 0, shownEnemyEnergy_ = 0;
    bool skip_ = false, counterMark_ = false;
    bool strikerDone_ = false, struckDone_ = false;
    bool enteredAsPlayer_ = true, stepStrikerIsPlayer_ = true;
    bool skipClickable_ = true;
    std::size_t index_ = 0;
    double layoutX_ = 0, layoutY_ = 0;
    std::uint64_t seq_ = 0;
    std::uint64_t strikerSeq_ = 0;
    std::map<const BattleCharacter*, std::uint64_t> lastHitSeq_;
    std::vector<Fighter> waittingReLiveBcs;
    BattleSkillQueue skills_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    std::vector<TimerHandle> timers_;
    TimerHandle watchdog_;
    ListenerGroup listeners_, battleListeners_;
    std::vector<ClipPtr> effectClips_;
    BattleCharacter::ClipFactory effectArt_;
    BattleWorldLoot loot_;
    std::string battleSceneType_ = PVE_BATTLE;
};

}  // namespace dvk
