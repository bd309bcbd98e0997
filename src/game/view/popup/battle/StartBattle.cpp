/*
 * Fills the pre-battle box for one battle and starts the fight from it. showInfo stores the option
 * and the default formation, fills the texts and the enemy picture and decides whether Attack
 * works. Pressing Attack runs startFight, which for some help steps has the formation checked
 * first, and then startFightGo, which checks the energy, adds the army to the stored option and
 * hands it to the host. The popup is a single shared object, so showInfo must run for each battle
 * before the fight starts.
 */
#include "game/view/popup/battle/StartBattle.h"

#include <cstdlib>

#include "game/model/Equipment.h"
#include "game/model/Island.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/Pet.h"
#include "game/model/player/FormationPositions.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/enum/CCColors.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

constexpr double PET_SIZE = 90;

// Holds the one popup beside the host's callbacks, so attach can be called before the popup has
// been built.
struct StartBattleHolder : Singleton<StartBattleHolder> {
    static constexpr const char* kClassName = "StartBattle";
    explicit StartBattleHolder(Guard g) : Singleton(g) {}
    std::shared_ptr<StartBattle> popup;
    StartBattleHost host;
};

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Without a comma find gives npos and substr returns the whole text: "12,15" and "12" both give
// "12".
std::string firstOf(const std::string& list) {
    return list.substr(0, list.find(','));
}

// The value of a key in "key:value,key:value"; none when absent.
std::optional<std::string> entryOf(const std::string& list, const std::string& key) {
    // For "petexp" in "exp:50,petexp:20" the first entry ends at the comma at 6, from becomes 7,
    // and the second entry gives "20". Whole keys are compared, so "exp" does not match "petexp".
    // After the last entry from is one past the size, which ends the loop.
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        std::string entry = list.substr(from, comma - from);
        std::size_t colon = entry.find(':');
        if (colon != std::string::npos && entry.substr(0, colon) == key)
            return entry.substr(colon + 1);
        from = comma + 1;
    }
    return std::nullopt;
}

}  // namespace

void StartBattle::attach(StartBattleHost host) {
    StartBattleHolder::getInstance().host = std::move(host);
}

std::shared_ptr<StartBattle> StartBattle::instance() {
    StartBattleHolder& holder = StartBattleHolder::getInstance();
    if (holder.popup) return holder.popup;
    // When the art fails to load the holder stays empty: the caller gets null and must check for
    // it, and the next call tries again.
    try {
        holder.popup = Popup::create<StartBattle>();
    } catch (const PopupArtError& e) {
        GameLog::printError("pre-battle: ", e.what());
    }
    return holder.popup;
}

StartBattle::StartBattle() : GeneralPopup(0, 0, ART) {}

void StartBattle::finishConstruction() {
    GeneralPopup::finishConstruction();
    b1_ = artChild<Clip>("b1");
    b2_ = artChild<Clip>("b2");
    petHolder_ = artChild<>("petimg");
    for (const char* name :
         {"TitleText", "level_text", "t1", "t2", "t3", "t4", "t5", "t6", "reward"})
        artChild<TextField>(name);
    // The button callbacks hold the popup weakly, so they do not keep it alive by themselves.
    // Locking the handle inside a callback keeps the popup in being until the handler has
    // returned.
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        b2_,
        [this, self] {
            // The flag is tested here as well, so a press does nothing while Attack is disabled,
            // however the button looks.
            if (auto keep = self.lock(); keep && attackEnabled_) startFight();
        },
        text("attack"));
    registerPopupButton(
        b1_,
        [this, self] {
            if (auto keep = self.lock()) onStrategy();
        },
        "");
}

std::string StartBattle::fieldText(const std::string& name) const {
    auto t = _currentlyMC->getChild<TextField>(name);
    return t ? t->text() : std::string();
}

std::uint32_t StartBattle::rewardColor() const {
    auto t = _currentlyMC->getChild<TextField>("reward");
    return t ? t->format().color : 0;
}

// A field missing from the art is passed over without a message.
void StartBattle::setText(const std::string& field, const std::string& value) {
    if (auto t = _currentlyMC->getChild<TextField>(field)) t->setText(value);
}

// The flag and the button's look are set together here; startFight itself does not test the flag.
void StartBattle::enableAttack(bool on) {
    attackEnabled_ = on;
    GameSkinButtonManager::getInstance().enabledButton(b2_, on);
}

// The qualities "2" to "5" give green, blue, purple and orange; other text, such as "1" or an
// empty string, gives white.
std::uint32_t StartBattle::qualityColor(const std::string& quality) {
    if (quality == "2") return 0x00FF00;
    if (quality == "3") return 0x0000FF;
    if (quality == "4") return 0x800080;
    if (quality == "5") return 0xFFA500;
    return 0xFFFFFF;
}

void StartBattle::showInfo(const BattleWorldOption& option) {
    const GameObjectManager& db = GameObjectManager::getInstance();
    Player* player = db.activePlayer();
    option_ = option;
    // Cleared first, so a formation from an earlier call is not carried over when there is no
    // player or no matching record.
    formation_.reset();
    if (player)
        if (const ZhenXing* z = db.getZhenXing(std::to_string(player->getDefaultZhenFaDataid())))
            formation_ = *z;

    // Strategy mode is never on: the Attack button alone, centred.
    const double artWidth = _currentlyMC->DisplayObject::width();
    b1_->setVisible(isStrategy_);
    // An art width of 400 and a button width of 100 give x = 150. The qualified call takes the
    // width from DisplayObject itself, not from an override.
    if (!isStrategy_) b2_->setX((artWidth - b2_->DisplayObject::width()) / 2);
    setText("TitleText", text("fight"));

    const PVEBattleMap* map = db.getBattleMapById(option.mapid);
    if (!map) {
        GameLog::printError("pre-battle: battle record of type ", option.battletype, " names map '",
                            option.mapid, "', which has no PVEBattleMap; Attack stays disabled");
        enableAttack(false);
        return;
    }
    const Island* island = db.getIslandpByMaId(option.mapid);
    const PlayerPVEStatus* progress = player ? player->pveBattleStatus.get() : nullptr;

    // The numbers are compared as integers, since as text "10" would sort before "9". An id that
    // does not start with a number reads as 0, and so does the progress when there is none.
    const std::int64_t mapNumber = std::strtoll(option.mapid.c_str(), nullptr, 10);
    const std::int64_t now = progress ? progress->nowmapindex : 0;
    // A map below the player's progress pays the replay reward, and the map at it pays the full
    // reward with the first attack mark. With progress 5, map 3 is a replay and map 5 a first
    // attack. A replay reward of "exp:120" puts 120 in both t4 and t6.
    if (mapNumber < now) {
        const std::string& replay = map->replay_reward;
        std::size_t colon = replay.find(':');
        if (colon != std::string::npos && replay.substr(0, colon) == "exp") {
            setText("t4", replay.substr(colon + 1));
            setText("t6", replay.substr(colon + 1));
        }
    } else if (mapNumber == now) {
        // Appended in turn: GCC 12 mistakes "(" + text for an overlapping copy.
        std::string mark = "(";
        mark += text("firstattack");
        mark += ")";
        if (auto exp = entryOf(map->reward, "exp")) setText("t4", *exp + mark);
        if (auto petexp = entryOf(map->reward, "petexp")) setText("t6", *petexp + mark);
    }

    // The first enemy: the boss when the map has one.
    const std::string enemyId = map->boss_id != "0" ? firstOf(map->boss_id) : firstOf(map->pet_ids);
    // The popup is used again for later battles, so the former enemy's picture has to go before a
    // new one is added.
    if (petImage_) {
        petImage_->dispose();
        petImage_->removeFromParent();
        petImage_.reset();
    }
    if (const Pet* enemy = db.getPetById(enemyId)) {
        petImage_ = std::make_shared<Image>(
            MapConfig::getInstance().getPetAssectUrl(enemy->base_cache_key), PET_SIZE, PET_SIZE);
        // Only a container can take the picture as a child.
        if (auto holder = std::dynamic_pointer_cast<DisplayContainer>(petHolder_)) {
            petImage_->setPosition(5, 5);
            holder->addChild(petImage_);
        }
    } else {
        GameLog::printError("pre-battle: map ", map->id, " names enemy '", enemyId,
                            "' without a Pet record");
    }

    setText("level_text", island ? text(island->name) : std::string());
    setText("t1", text("Level"));
    setText("t2", std::to_string(map->unlock_level));
    setText("t3", text("playerexp"));
    setText("t5", text("petexp"));

    const std::string line = rewardLine(*map);
    if (auto reward = _currentlyMC->getChild<TextField>("reward")) {
        reward->setText(line);
        // An empty line leaves the field's format as it was; the green is set only when there is a
        // reward to show.
        if (!line.empty()) {
            TextFormat f = reward->format();
            f.color = CCColors::GREEN;
            reward->setFormat(f);
        }
    }
    // A host that supplies no battleAllowed callback leaves Attack enabled.
    enableAttack(!StartBattleHolder::getInstance().host.battleAllowed ||
                 StartBattleHolder::getInstance().host.battleAllowed());
}

// A pet to unlock takes precedence over gear, and "0" or an empty field means none. The result is
// empty when there is nothing to announce.
std::string StartBattle::rewardLine(const PVEBattleMap& map) const {
    const GameObjectManager& db = GameObjectManager::getInstance();
    if (map.unlock_pet != "0" && !map.unlock_pet.empty()) {
        // Only the part before the first colon is the id: "12:1" gives "12". Without a Pet record
        // the id itself is shown in place of the name.
        const std::string petId = map.unlock_pet.substr(0, map.unlock_pet.find(':'));
        const Pet* pet = db.getPetById(petId);
        return text("gamble_t1") + text("pet") + (pet ? text(pet->name) : petId);
    }
    if (map.equipment != "0" && !map.equipment.empty()) {
        // In "Equipment:305:1" the colons are at 9 and 13, so the id is the 13 - 9 - 1 = 3
        // characters from 10, "305". Without a second colon the length is cut at the end of the
        // text, so the id is all that remains.
        std::size_t colon = map.equipment.find(':');
        const std::string kind = map.equipment.substr(0, colon);
        if (kind != "Equipment" || colon == std::string::npos) return {};
        std::size_t next = map.equipment.find(':', colon + 1);
        const std::string id = map.equipment.substr(colon + 1, next - colon - 1);
        const Equipment* gear = db.getEquipmentById(id);
        if (!gear) {
            GameLog::printError("pre-battle: map ", map.id, " drops gear ", id,
                                " without an Equipment record");
            return {};
        }
        return text("gamble_t1") + text("Zhenfajiangli2") + text(gear->getNameKey());
    }
    return {};
}

void StartBattle::queue() {
    PopupManager::instance().addPopup(std::static_pointer_cast<Popup>(ptr()));
}

void StartBattle::startFight() {
    // By the step shown last, which a stopped help keeps.
    IUserHelpService& help = services().help();
    // Read before stopHelp, so both tests below use the same step.
    const std::int32_t step = help.stepIdNum();
    if (step == STEP_STOP_1 || step == STEP_STOP_2) help.stopHelp();
    // From this step on the fight starts from the callback of the formation check. The popup may
    // be gone by then, which is why the callback holds it weakly and does nothing if the lock
    // fails.
    if (step >= STEP_CHECK_FORMATION) {
        std::weak_ptr<DisplayObject> self = ptr();
        GameObjectManager::getInstance().checkZhenfaPosition([this, self] {
            if (auto keep = self.lock()) startFightGo();
        });
        return;
    }
    startFightGo();
}

void StartBattle::startFightGo() {
    GameObjectManager& db = GameObjectManager::getInstance();
    const PVEBattleMap* map = db.getBattleMapById(option_.mapid);
    // The map is looked up again by the stored id, and an unknown id ends the attempt before
    // anything is closed or changed.
    if (!map) {
        GameLog::printError("pre-battle: no PVEBattleMap ", option_.mapid, "; no fight");
        return;
    }
    // The cost is passed as a negative change: a map with energy 5 asks for -5. When the check
    // fails the box stays open and no fight starts.
    if (!db.checkUserStatus(ResourceChange{{"energy", -static_cast<double>(map->energy)}})) return;
    PveMapPopupManager::getInstance().hidePopups();
    // Both fields get the formation stored by showInfo, not one looked up afresh.
    option_.zhengxing = formation_;
    option_.playerZhengxing = formation_;
    option_.playerBattles = getPlayerSoldiers();
    const StartBattleHost& host = StartBattleHolder::getInstance().host;
    // Entering the battle may drop the other references to this popup; this one keeps it alive for
    // the check that follows.
    std::shared_ptr<DisplayObject> keep = ptr();
    if (host.enterBattleWorld) host.enterBattleWorld(option_);
    // A direct start never showed the box: closing it then changes nothing.
    if (PopupManager::instance().holds(this)) clickToClose();
}

std::string StartBattle::editorPetString() const {
    // The formation editor holds the placement other screens read while it
    // is closed: the default formation is loaded into it and its cell list
    // is the army. Loading while closed changes no pet's status.
    std::shared_ptr<zhenfaPopup> editor;
    try {
        editor = zhenfaPopup::sharedInstance();
    } catch (const PopupArtError& e) {
        GameLog::printError("pre-battle: no formation editor (", e.what(),
                            "); the army is read from the default formation");
    }
    // The editor must load the default formation before its cell list is read, or the list would
    // describe whatever it held last.
    if (editor) {
        editor->changeZhenFa();
        return editor->newPetString().toString();
    }
    // Without an editor the same kind of text comes from the player's default formation, so the
    // caller can parse either. No player, or a formation that is not an object, gives the empty
    // placement.
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return FormationPositions::kEmptyText;
    Value formation = player->getDefaultZhenFa();
    if (!formation.isObject()) return FormationPositions::kEmptyText;
    return PlayerZhenFa::read(formation).positioninfo.toString();
}

BattleWorldOption::Army StartBattle::getPlayerSoldiers() const {
    BattleWorldOption::Army army;
    Player* player = GameObjectManager::getInstance().activePlayer();
    const FormationPositions cells = FormationPositions::parse(editorPetString());
    // One entry is added for each cell, null for an empty one, so a position in the army is also a
    // cell number. If cell 4 holds kind 7, the player's pet with id "7" goes to army[4].
    for (std::int32_t cell = 0; cell < FormationPositions::kCells; ++cell) {
        const std::int32_t kind = cells.kindAt(cell);
        std::shared_ptr<PlayerPet> pet;
        // Without a player no pet can be looked up, and the army keeps its full length with null
        // entries.
        if (kind > 0 && player) pet = player->getPlayerPetByPetId(std::to_string(kind), {});
        army.push_back(pet);
    }
    return army;
}

}  // namespace dvk
