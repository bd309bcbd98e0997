/*
 * Trades gamble tokens for pets on a single kept screen. initPetInfo() copies the active player's
 * exchange entries into offers_ and draws the places through fillPlace() or emptyPlace(); a click
 * then runs exchange(), which works from those copies. fillPlace() also records in usable whether
 * an offer can be taken, so drawing has to come before a click is judged. waiting_ stays up from
 * the sending of a request to the next initPetInfo(). Place numbers start at 1, and index() turns
 * them into array positions.
 */
#include "game/view/popup/GambleExchangePopup.h"

#include "game/business/GambleCommand.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerGambleExchange.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/GamblePopup.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ScreenKeeper.h"
#include "proxy/GameSession.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

using ExchangeKeeper = ScreenKeeper<GambleExchangePopup>;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

std::string placeName(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

}  // namespace

// Broken art surfaces as PopupArtError while the screen is being built. It is logged and turned
// into nullptr here, so callers test the pointer instead of catching.
std::shared_ptr<GambleExchangePopup> GambleExchangePopup::instance() {
    try {
        return ExchangeKeeper::shared();
    } catch (const PopupArtError& e) {
        GameLog::printError("gamble exchange: ", e.what());
        return nullptr;
    }
}

bool GambleExchangePopup::made() {
    return ExchangeKeeper::made();
}

void GambleExchangePopup::open() {
    auto screen = instance();
    if (!screen) return;
    screen->initPetInfo();
    PopupManager::instance().addPopup(screen);
}

// Takes the screen off the popup manager before disposing it, so the manager is not left holding a
// disposed screen, and drops the keeper's pointer last because both earlier steps still use it.
// The check at the top avoids building a screen just to destroy it.
void GambleExchangePopup::reset() {
    if (!ExchangeKeeper::made()) return;
    auto& keeper = ExchangeKeeper::getInstance();
    if (PopupManager::instance().holds(keeper.screen.get()))
        PopupManager::instance().removePopup(keeper.screen, "", false);
    keeper.screen->dispose();
    keeper.screen.reset();
}

GambleExchangePopup::GambleExchangePopup() : GeneralPopup(-1, -1, ART) {}

void GambleExchangePopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    // The callbacks live as long as the buttons, so they hold the screen weakly: a strong pointer
    // would make the screen own itself through its own children. Locking it for the call keeps the
    // screen alive even if the action drops the last other reference.
    std::weak_ptr<DisplayObject> self = ptr();
    for (int n = 1; n <= PLACES; ++n) {
        const std::size_t i = index(n);
        buttons_[i] = artChild<Clip>(placeName("b", n));
        registerPopupButton(
            buttons_[i],
            [this, self, n] {
                if (auto keep = self.lock()) exchange(n);
            },
            "");
        holders_[i] = artChild<Clip>(placeName("img", n));
        // Each place owns two neighbouring text fields: place 1 has t1 and t2, place 2 has t3 and
        // t4, place 3 has t5 and t6.
        requires_[i] = artChild<TextField>(placeName("t", 2 * n - 1));
        costs_[i] = artChild<TextField>(placeName("t", 2 * n));
    }
    back_ = artChild<Clip>("back");
    registerPopupButton(
        back_,
        [this, self] {
            if (auto keep = self.lock()) back();
        },
        text("backgamble"));
    titleText().setText(text("gambleexchange"));
    initPetInfo();
}

bool GambleExchangePopup::exchangeEnabled(int place) const {
    return exchangeButton(place)->mouseEnabled();
}

std::string GambleExchangePopup::buttonText(int place) const {
    auto label = exchangeButton(place)->getChild<TextField>("ButtonText");
    return label ? label->text() : std::string();
}

void GambleExchangePopup::initPetInfo() {
    waiting_ = false;
    offers_.clear();
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (player) {
        for (const auto& entry : player->gambleexchange()) {
            // Entries beyond PLACES have no place to be drawn in and are left out, which also
            // keeps index() within the arrays.
            if (offers_.size() == PLACES) break;
            Offer offer;
            offer.id = entry->id;
            offer.petId = entry->exchangePetid;
            offer.costId = entry->cost_id;
            offer.costNum = entry->cost_num;
            offer.received = entry->isget();
            offers_.push_back(std::move(offer));
        }
    }
    for (int n = 1; n <= PLACES; ++n) {
        if (static_cast<std::size_t>(n) <= offers_.size())
            fillPlace(n, offers_[index(n)]);
        else
            emptyPlace(n);
    }
}

// The screen is reused, so a place may still show an offer from an earlier, longer list;
// everything that offer drew is cleared or hidden here.
void GambleExchangePopup::emptyPlace(int place) {
    const std::size_t i = index(place);
    holders_[i]->removeChildren();
    requires_[i]->setVisible(false);
    costs_[i]->setVisible(false);
    if (auto label = buttons_[i]->getChild<TextField>("ButtonText")) label->setText("");
    GameSkinButtonManager::getInstance().enabledButton(buttons_[i], false);
}

// When initPetInfo() calls this, shown and offer are the same element. The writable reference lets
// usable land in offers_, where exchange() and setButtonsEnabled() read it, so place must already
// have an entry there.
void GambleExchangePopup::fillPlace(int place, const Offer& shown) {
    Offer& offer = offers_[index(place)];
    const std::size_t i = index(place);
    auto& buttons = GameSkinButtonManager::getInstance();
    auto label = buttons_[i]->getChild<TextField>("ButtonText");
    holders_[i]->removeChildren();
    const MapConfig& config = MapConfig::getInstance();
    const Pet* pet = GameObjectManager::getInstance().getPetById(shown.petId);
    if (pet) {
        auto picture = std::make_shared<Image>(config.getPetIndustryAssectUrl(pet->base_cache_key));
        picture->setMouseEnabled(false);
        holders_[i]->addChild(picture);
    } else {
        GameLog::printError("gamble exchange: offer ", shown.id, " names no pet \"", shown.petId,
                            "\"");
    }
    const char* badgeArt = shown.costId == "1" ? BADGE_1 : shown.costId == "2" ? BADGE_2 : nullptr;
    if (!badgeArt)
        GameLog::printError("gamble exchange: offer ", shown.id, " costs tokens of kind \"",
                            shown.costId, "\"");
    // Both halves are needed: a pet record and a cost kind of "1" or "2". A cost kind of "3"
    // leaves badgeArt null, so the offer is not usable even when its pet is known.
    offer.usable = pet && badgeArt;
    // A received pet keeps its picture and gets the owned mark of the session's language on top,
    // has_owned_en when there is no session. The return matters: the code below would show the
    // cost again and could enable the button.
    if (shown.received) {
        const GameSession* session = GameSession::activeSession();
        auto owned = std::make_shared<Image>(config.getPetIndustryAssectUrl(
            "has_owned_" + (session ? session->language : std::string("en"))));
        owned->setPosition(60, 300);
        owned->setMouseEnabled(false);
        holders_[i]->addChild(owned);
        buttons.enabledButton(buttons_[i], false);
        requires_[i]->setVisible(false);
        costs_[i]->setVisible(false);
        if (label) label->setText(text("Received"));
        return;
    }
    // A badge symbol absent from the registry only leaves the badge undrawn. The offer can still
    // be taken, because usable rests on the cost kind and not on this art.
    if (badgeArt && SymbolRegistry::global().has(badgeArt)) {
        auto badge = SymbolRegistry::global().create(badgeArt);
        badge->setPosition(80, place == 2 ? 350 : 300);
        badge->setMouseEnabled(false);
        holders_[i]->addChild(badge);
    }
    // An offer whose pet or token kind is unknown shows x0 and cannot be taken.
    buttons.enabledButton(buttons_[i], offer.usable);
    requires_[i]->setVisible(true);
    costs_[i]->setVisible(true);
    requires_[i]->setText(text("requires"));
    costs_[i]->setText(offer.usable ? shown.costNum : "x0");
    if (label) label->setText(text("Receive"));
}

void GambleExchangePopup::setButtonsEnabled(bool on) {
    for (int n = 1; n <= PLACES; ++n) {
        // The size test comes first, so a place without an offer never reads past the end of
        // offers_.
        const bool open = on && static_cast<std::size_t>(n) <= offers_.size() &&
                          offers_[index(n)].usable && !offers_[index(n)].received;
        GameSkinButtonManager::getInstance().enabledButton(buttons_[index(n)], open);
    }
}

void GambleExchangePopup::exchange(int place) {
    if (waiting_ || place < 1 || static_cast<std::size_t>(place) > offers_.size()) return;
    // A copy, because initPetInfo() clears offers_ and a reference into it would dangle if the
    // list were redrawn before offer.id is used below.
    const Offer offer = offers_[index(place)];
    if (!offer.usable || offer.received) return;
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return GameLog::printError("gamble exchange: no active player");
    const PlayerGamble* tokens = player->getPlayerGambleById(textToInt(offer.costId));
    // A player without an entry for this token kind counts as holding 0. With 30 held and a cost
    // of "50" the message is shown and the method returns before waiting_ is raised, so the
    // buttons stay as they were; holding exactly 50 passes.
    if ((tokens ? tokens->reward_num : 0) < textToInt(offer.costNum)) {
        ConfirmRequest box;
        box.message =
            AppConfig::text.getText("strengthen_error1", {Value(text("gamble_" + offer.costId))});
        services().popups().showConfirm(std::move(box), true, IPopupService::IMMEDIATE);
        return;
    }
    // Every exchange waits for this one's reply: the tokens are not spent twice.
    waiting_ = true;
    setButtonsEnabled(false);
    auto command =
        std::make_shared<GambleCommand>(GambleCommand::EXCHANGE, Value::array(), offer.id);
    std::weak_ptr<GambleExchangePopup> self =
        std::static_pointer_cast<GambleExchangePopup>(shared_from_this());
    // A refused exchange changed nothing: the offers are drawn again as they were.
    command->setAfterFailure([self] {
        if (auto screen = self.lock()) screen->initPetInfo();
    });
    // Runs last: the failure handler clears waiting_ through initPetInfo(), so the flag must be up
    // and the handler attached before the request goes out.
    command->execute();
}

// Closes this screen first, so it goes away even when the gamble screen cannot be built.
// updataGamble() runs before queuing because an exchange may have changed the token counts shown
// there.
void GambleExchangePopup::back() {
    onClickClose();
    auto gamble = GamblePopup::instance();
    if (!gamble) return;
    gamble->updataGamble();
    PopupManager::instance().addPopup(gamble);
}

}  // namespace dvk
