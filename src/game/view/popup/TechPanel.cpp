/*
 * Draws one tech cell and carries out the purchase of its next level. refresh binds a Tech to the
 * cell, and everything after it works from that pointer: showLevel derives the label and the
 * button state from the player's record, and press checks the gates and the coins before it runs
 * the command, updates the player and redraws. The activation effect is driven by a tween on the
 * cell itself, through a "frame" property that tweenValue and setTweenValue supply. Before the
 * first refresh and after dispose no tech is bound, and press does nothing.
 */
#include "game/view/popup/TechPanel.h"

#include <cmath>

#include "game/GameViewUtils.h"
#include "game/business/TechCommand.h"
#include "game/model/Island.h"
#include "game/model/Tech.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerTech.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

constexpr int kDisabledFrame = 4;
constexpr double kPictureX = 8, kPictureY = 22;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

}  // namespace

TechPanel::TechPanel(int row) : row_(row) {
    art_ = SymbolRegistry::global().createClip(ART);
    if (!art_) {
        GameLog::printError("tech cell: no art ", ART);
        // An empty clip stands in, so later calls on art_ have an object; its child lookups find
        // nothing and those steps are skipped.
        art_ = std::make_shared<Clip>();
    }
    art_->gotoAndStop(1);
    addChild(art_);
    for (const char* name : {"t1", "t2"})
        if (auto t = art_->getChild<TextField>(name)) t->setMouseEnabled(false);
    button_ = art_->getChild<Clip>("b");
    if (button_)
        registerPopupButton(
            button_, [this] { press(); }, "");
    click_ = art_->listen(MouseEvent::CLICK, [this](Event&) { press(); });
    effect_ = SymbolRegistry::global().createClip(EFFECT);
    if (effect_) {
        effect_->gotoAndStop(1);
        effect_->setVisible(false);
        // The effect is added after the art and lies over it, so it must not take the clicks meant
        // for the cell.
        effect_->setMouseEnabled(false);
        addChild(effect_);
    }
}

TechPanel::~TechPanel() {
    // The effect's tween targets this object and its completion callback captures `this`, so it
    // must not outlive the cell.
    Tween::killTweensOf(this);
}

std::string TechPanel::childText(const std::string& name) const {
    auto t = art_->getChild<TextField>(name);
    return t ? t->text() : std::string();
}

std::int32_t TechPanel::playerLevelOf() const {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    // A tech the player does not own counts as level 0, as does having no player or no bound tech.
    const PlayerTech* owned = player && tech_ ? player->getTechById(tech_->id) : nullptr;
    return owned ? owned->level : 0;
}

bool TechPanel::refresh(const Tech& tech) {
    static const std::int32_t kRowLevels[] = {10, 15, 20, 25};
    // The range check on row_ comes first because it guards the array index: row 1 takes unlock
    // level 10, row 4 takes 25.
    if (row_ < 1 || row_ > 4 || tech.unlock_level != kRowLevels[row_ - 1]) {
        setVisible(false);
        return false;
    }
    // Only the address is kept, so the Tech must outlive the binding. It is set before
    // playerLevelOf, which looks the level up by tech_->id.
    tech_ = &tech;
    setVisible(true);
    if (auto t = art_->getChild<TextField>("t1"))
        t->setText(text("Techname_" + std::to_string(tech.id)));
    const std::int32_t level = playerLevelOf();
    // A repeated refresh builds a new picture, so the old one is released and taken out of the art
    // first.
    if (picture_) {
        picture_->dispose();
        picture_->removeFromParent();
    }
    picture_ = std::make_shared<Image>(
        MapConfig::getInstance().getTechIconAssetUrl(tech.id, level > 0), kPicture, kPicture);
    picture_->setPosition(kPictureX, kPictureY);
    picture_->setMouseEnabled(false);
    art_->addChild(picture_);
    showLevel();
    return true;
}

void TechPanel::showLevel() {
    const std::int32_t level = playerLevelOf();
    if (auto t = art_->getChild<TextField>("t2")) t->setText("Lv." + std::to_string(level));
    // At the highest level the button goes dead. press tests the level again itself, since a click
    // on the art reaches it without looking at enabled_.
    enabled_ = tech_ && level < tech_->maxLevel();
    if (button_) {
        GameSkinButtonManager::getInstance().enabledButton(button_, enabled_);
        button_->gotoAndStop(enabled_ ? 1 : kDisabledFrame);
    }
}

void TechPanel::dispose() {
    setVisible(false);
    // With no tech bound, a press that still arrives returns at once.
    tech_ = nullptr;
    Tween::killTweensOf(this);
    click_.dispose();
    if (picture_) picture_->dispose();
}

std::string TechPanel::gateMessages(const Tech& tech, std::int32_t target) {
    auto& registry = GameObjectManager::getInstance();
    const Player* player = registry.activePlayer();
    std::string out;
    // Gates are collected rather than stopped at the first failure, so the player sees all that is
    // missing in one popup.
    auto add = [&](const std::string& m) {
        if (!out.empty()) out += ";";
        out += m;
    };
    // Having no active player fails this gate as a level too low does.
    if (!player || player->level() < tech.unlock_level)
        add(text("requiresLevel") + std::to_string(tech.unlock_level));
    const std::int32_t city = tech.mainCityLevelAt(target);
    if (registry.getMainCityLevel() < city)
        add(text("requiresMainCityLevel") + std::to_string(city));
    const std::string battle = tech.unlockBattleIdAt(target);
    // atof gives 0 for text that is no number, so an empty id, "0" or a word sets no battle gate.
    const double battleId = std::atof(battle.c_str());
    if (!battle.empty() && battleId > 0) {
        const double at =
            player && player->pveBattleStatus ? player->pveBattleStatus->nowmapindex : 0;
        // The map index must lie beyond the battle: for battle 12 an index of 12 still fails and
        // 13 passes. Without a status the index counts as 0.
        if (at <= battleId) {
            const Island* island = registry.getIslandpByMaId(battle);
            if (!island)
                GameLog::printError("tech ", tech.id, " unlock_battleids names battle ", battle,
                                    ", which no island lists");
            add(AppConfig::text.getText("unlock_battle",
                                        island ? text("Island_name_" + island->id) : battle));
        }
    }
    return out;
}

// Nothing is spent or sent until the level limit, the gates and the coin check have all passed, in
// that order.
void TechPanel::press() {
    if (!tech_) return;
    const Tech& tech = *tech_;
    const std::int32_t level = playerLevelOf();
    if (level >= tech.maxLevel()) return;
    const std::int32_t target = level + 1;
    const std::string messages = gateMessages(tech, target);
    if (!messages.empty()) {
        GameViewUtils::showConfirmPopup(services().popups(), messages);
        return;
    }
    auto& registry = GameObjectManager::getInstance();
    // Costs are written as negative changes: a price of 500 coins becomes {"coin", -500}. The same
    // object serves the check here and the deduction below.
    const ResourceChange cost{{"coin", -static_cast<double>(tech.coinCostAt(target))}};
    if (!registry.checkUserStatus(cost)) return;
    std::make_shared<TechCommand>(tech)->execute();
    Player* player = registry.activePlayer();
    // Learning the first level also swaps the picture for the one refresh uses when the level is
    // above 0, and it reports a different quest action than later levels do.
    if (target == 1) {
        if (picture_)
            picture_->reloadImage(MapConfig::getInstance().getTechIconAssetUrl(tech.id, true));
        player->updateTech(tech.id, true);
        services().quests().updateQuestsTasks(TaskActions::SLECT_TECH, std::to_string(tech.id),
                                              false, 1, true);
    } else {
        player->updateTech(tech.id);
        services().quests().updateQuestsTasks(TaskActions::UPGADE_TECH, std::to_string(tech.id),
                                              false, 1, true);
    }
    // Runs after updateTech so that the label and the button are worked out from the player's
    // record as that call leaves it.
    showLevel();
    registry.updatePlayerMulit(registry.getModifyValue(cost));
    playEffect();
}

void TechPanel::playEffect() {
    if (!effect_) return;
    // A second purchase may come while the effect still plays; two tweens would then drive the
    // same frame, and the older one's completion would hide the effect early.
    Tween::killTweensOf(this);
    effect_->setVisible(true);
    effectFrame_ = 1;
    effect_->gotoAndStop(1);
    TweenVars vars;
    // Running linearly from frame 1 to 50 in 2 seconds shows about 24.5 frames a second.
    vars.to("frame", kEffectLastFrame).ease(ease::linear).onComplete([this] {
        effect_->gotoAndStop(1);
        effect_->setVisible(false);
    });
    Tween::to(*this, kEffectSeconds, std::move(vars));
}

std::optional<double> TechPanel::tweenValue(std::string_view name) const {
    if (name == "frame") return effectFrame_;
    return DisplayContainer::tweenValue(name);
}

bool TechPanel::setTweenValue(std::string_view name, double value) {
    if (name != "frame") return DisplayContainer::setTweenValue(name, value);
    // The unrounded value is kept for tweenValue, while the clip gets the nearest whole frame:
    // 24.4 shows frame 24 and 24.6 shows 25.
    effectFrame_ = value;
    if (effect_) effect_->gotoAndStop(static_cast<int>(std::round(value)));
    return true;
}

}  // namespace dvk
