/*
 * Shows two token gambles and sends the player's draws. finishConstruction() looks up the rows and
 * builds the fields once, leaving the draws disabled; updataGamble() then reads the active player,
 * compares the token counts with lastSeen_ and enables the draws that are usable. draw() checks
 * the points and sends a command without changing points or tokens itself, so an outcome appears
 * when updataGamble() runs again. Gamble ids are 1 and 2, and index() shifts them to array
 * positions.
 */
#include "game/view/popup/GamblePopup.h"

#include <algorithm>

#include "game/GameFontsEN.h"
#include "game/business/GambleCommand.h"
#include "game/model/Gamble.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerGamble.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ScreenKeeper.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

using GambleKeeper = ScreenKeeper<GamblePopup>;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

Player* activePlayer() {
    return GameObjectManager::getInstance().activePlayer();
}

// Any id but 1 falls to t6, which fits only while there are two gambles; a larger GAMBLES needs
// another case here and art fields to match.
std::string countName(int gambleId) {
    return gambleId == 1 ? "t5" : "t6";
}

}  // namespace

// Null stands for art that failed to build. GambleExchangePopup::back() relies on this too and
// then closes without queuing anything.
std::shared_ptr<GamblePopup> GamblePopup::instance() {
    try {
        return GambleKeeper::shared();
    } catch (const PopupArtError& e) {
        GameLog::printError("gamble: ", e.what());
        return nullptr;
    }
}

bool GamblePopup::made() {
    return GambleKeeper::made();
}

void GamblePopup::open() {
    auto screen = instance();
    if (!screen) return;
    screen->updataGamble();
    PopupManager::instance().addPopup(screen);
}

// dispose() stops the gain tweens, so it has to run before the keeper lets the screen go.
void GamblePopup::reset() {
    if (!GambleKeeper::made()) return;
    auto& keeper = GambleKeeper::getInstance();
    if (PopupManager::instance().holds(keeper.screen.get()))
        PopupManager::instance().removePopup(keeper.screen, "", false);
    keeper.screen->dispose();
    keeper.screen.reset();
}

GamblePopup::GamblePopup() : GeneralPopup(-1, -1, ART) {}

void GamblePopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    auto& registry = GameObjectManager::getInstance();
    for (int id = 1; id <= GAMBLES; ++id) {
        // A missing row is only logged. The null stays in rows_, and usable() later turns it into
        // a disabled button with a price of x0.
        rows_[index(id)] = registry.getGambleByID(RecordKey(std::to_string(id)));
        if (!rows_[index(id)]) GameLog::printError("gamble: no GambleGame row ", id);
    }
    for (const char* hidden : {"t1", "t2", "t3", "t4"}) artChild(hidden)->setVisible(false);
    for (int id = 1; id <= GAMBLES; ++id) {
        counts_[index(id)] = artChild<TextField>(countName(id));
        counts_[index(id)]->setText("x" + std::to_string(tokensHeld(id)));
    }
    artChild<TextField>("t7")->setText(text("gamble_1"));
    artChild<TextField>("t8")->setText(text("gamble_2"));
    titleText().setText(text("gamble"));

    std::weak_ptr<DisplayObject> self = ptr();
    for (int id = 1; id <= GAMBLES; ++id) {
        buttons_[index(id)] = artChild<Clip>("b" + std::to_string(id));
        registerPopupButton(
            buttons_[index(id)],
            [this, self, id] {
                if (auto keep = self.lock()) draw(id);
            },
            "");
        // Dark ink with a light rim reads over the pale panel and the token.
        auto gain = TextFieldFactory::getInstance().create(GameFontsEN().titleFontFamily(), 20,
                                                           0xb02a08, "center", 0, 0);
        TextFormat bold = gain->format();
        bold.bold = true;
        gain->setFormat(bold);
        TextFieldFactory::outlineText(*gain, 0xfff6dc);
        gain->setBoxSize(buttons_[index(id)]->width() + 120, 30);
        gain->setMouseEnabled(false);
        gain->setVisible(false);
        gains_[index(id)] = gain;
        // Added to the screen itself, after the base class has added the art, so the message lies
        // above the panel. It stays invisible until showGain() needs it.
        addChild(gain);
    }
    // Nothing can be drawn until updataGamble() has read the player; open() calls it before
    // queuing the screen.
    setDrawsEnabled(false);
}

std::int32_t GamblePopup::tokensHeld(int gambleId) const {
    const Player* player = activePlayer();
    const PlayerGamble* entry = player ? player->getPlayerGambleById(gambleId) : nullptr;
    return entry ? entry->reward_num : 0;
}

// A price needs both parts: the row supplies playPrice() and the player's entry supplies times.
// price() dereferences the two on the strength of this check.
bool GamblePopup::usable(int gambleId) const {
    const Player* player = activePlayer();
    return rows_[index(gambleId)] && player && player->getPlayerGambleById(gambleId);
}

std::optional<std::int32_t> GamblePopup::price(int gambleId) const {
    if (!usable(gambleId)) return std::nullopt;
    // A negative multiplier (a damaged reply) prices the draw at nothing, never below.
    return std::max<std::int32_t>(
        0, rows_[index(gambleId)]->playPrice(activePlayer()->getPlayerGambleById(gambleId)->times));
}

bool GamblePopup::drawEnabled(int gambleId) const {
    return drawButton(gambleId)->mouseEnabled();
}

std::string GamblePopup::countText(int gambleId) const {
    return counts_.at(index(gambleId))->text();
}

std::string GamblePopup::priceText(int gambleId) const {
    auto label = drawButton(gambleId)->getChild<TextField>("ButtonText");
    return label ? label->text() : std::string();
}

void GamblePopup::updataGamble() {
    const Player* player = activePlayer();
    for (int id = 1; id <= GAMBLES; ++id) {
        const std::size_t i = index(id);
        const PlayerGamble* entry = player ? player->getPlayerGambleById(id) : nullptr;
        if (!entry) GameLog::printError("gamble: the player has no gamble ", id);
        const std::int32_t now = entry ? entry->reward_num : 0;
        // A last value of 0 counts as no earlier reading, so the first update writes the count
        // directly. Going from 3 to 5 is a gain of 2, and showGain() leaves the old count on
        // screen until its message arrives; going from 5 to 3 writes x3 at once.
        if (lastSeen_[i] != 0 && lastSeen_[i] < now)
            showGain(id, now - lastSeen_[i]);
        else
            counts_[i]->setText("x" + std::to_string(now));
        // Stored even while a message is still rising, so a repeated update does not announce the
        // same tokens again.
        lastSeen_[i] = now;
        if (auto label = buttons_[i]->getChild<TextField>("ButtonText"))
            label->setText("x" + std::to_string(price(id).value_or(0)));
    }
    setDrawsEnabled(true);
}

void GamblePopup::setDrawsEnabled(bool on) {
    // A gamble without its row or entry cannot be drawn at any price.
    for (int id = 1; id <= GAMBLES; ++id)
        GameSkinButtonManager::getInstance().enabledButton(buttons_[index(id)], on && usable(id));
}

void GamblePopup::showGain(int gambleId, std::int32_t gained) {
    const std::size_t i = index(gambleId);
    const auto& gain = gains_[i];
    // Stops an earlier rise of the same field, so two tweens do not move it at once. The count
    // survives this because the completion below reads the total from tokensHeld() instead of
    // adding gained.
    Tween::killTweensOf(gain.get());
    gain->setText(text("sell_coin") + " " + std::to_string(gained) + " " +
                  text("gamble_" + std::to_string(gambleId)));
    // One fifth down the stage (the popup layer's units), in the screen's own.
    double y = PopupManager::instance().stageHeight() / 5;
    // Converting from the layer to the stage and back into the gain's parent starts the message at
    // the same height wherever the screen sits. A stage height of 600 gives 120 in the layer's
    // units. While the screen has no parent, as when open() updates it before it was ever queued,
    // the plain figure is used.
    if (const DisplayContainer* layer = parent())
        y = gain->parent()->globalToLocal(layer->localToGlobal({0, y})).y;
    // Centres the message on its button: a button at x 100, 80 wide, with a message 200 wide gives
    // 100 + (80 - 200) / 2 = 40.
    gain->setPosition(buttons_[i]->x() + (buttons_[i]->width() - gain->width()) / 2, y);
    gain->setAlpha(0.4);
    gain->setVisible(true);
    // Weak, so a running tween does not keep the screen alive; the completion does nothing once
    // the screen is gone.
    std::weak_ptr<GamblePopup> self = std::static_pointer_cast<GamblePopup>(shared_from_this());
    Tween::to(gain, GAIN_SECONDS,
              TweenVars().to("y", counts_[i]->y()).to("alpha", 1.0).onComplete([self, gambleId] {
                  auto screen = self.lock();
                  if (!screen) return;
                  const std::size_t k = index(gambleId);
                  screen->counts_[k]->setText("x" + std::to_string(screen->tokensHeld(gambleId)));
                  screen->gains_[k]->setVisible(false);
              }));
}

void GamblePopup::draw(int gambleId) {
    const auto cost = price(gambleId);
    Player* player = activePlayer();
    if (!cost || !player)
        return GameLog::printError("gamble: gamble ", gambleId, " cannot be drawn");
    // With 40 points against a price of 50 only the message is shown and the buttons stay enabled;
    // points equal to the price are enough.
    if (player->points < *cost) {
        ConfirmRequest box;
        box.message = AppConfig::text.getText("strengthen_error1", {Value(text("points"))});
        services().popups().showConfirm(std::move(box), true, IPopupService::IMMEDIATE);
        return;
    }
    // Disabled before the command runs, so an updataGamble() triggered during execute() can enable
    // the draws again without being overruled afterwards.
    setDrawsEnabled(false);
    // The gamble's id travels in the array; the last argument, which the exchange screen fills
    // with an offer id, is 0 for a draw.
    std::make_shared<GambleCommand>(GambleCommand::GAMBLE, Value::array({Value(gambleId)}), 0)
        ->execute();
}

void GamblePopup::dispose() {
    // Tweens are stopped while their fields still belong to a live screen. The null test covers a
    // screen whose construction stopped before the messages were made.
    for (const auto& gain : gains_)
        if (gain) Tween::killTweensOf(gain.get());
    GeneralPopup::dispose();
}

}  // namespace dvk
