/*
 * Keeps one five-day gift panel for repeated use, from its first building to its disposal.
 * `instance` builds it into a keeper, `open` queues that same object, and `reset` drops it so that
 * the next call builds a new one. During building, `loginrules::dayState` decides each day's
 * state, which `fillDay` stores in `states_` and shows on the panel and button. `claim` relies on
 * that stored state, sends the command, and changes both the state and the art before closing.
 */
#include "game/view/popup/activity/DailyLoginReward.h"

#include "game/business/ActivityCommands.h"
#include "game/model/ActivityGiftbag.h"
#include "game/model/Equipment.h"
#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/ButtonTints.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

namespace {

// Holds the panel and the publish hook. The hook is kept outside the panel, so it outlives `reset`
// and can be set before a panel exists. `fillDay` reads it during building, so a hook set later
// gets no buttons from a panel already built.
struct DailyLoginRewardKeeper : Singleton<DailyLoginRewardKeeper> {
    static constexpr const char* kClassName = "dvk::DailyLoginRewardKeeper";
    explicit DailyLoginRewardKeeper(Guard g) : Singleton(g) {}
    ~DailyLoginRewardKeeper() {
        if (panel) panel->dispose();
    }
    std::shared_ptr<DailyLoginReward> panel;
    DailyLoginReward::Publish publish;
};

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

void setText(const ClipPtr& clip, const char* name, const std::string& text) {
    if (auto field = clip ? clip->getChild<TextField>(name) : nullptr) {
        field->setText(text);
        field->setMouseEnabled(false);
    }
}

// Replaces the first "$" only, and returns a pattern without one unchanged: "gift/$.png" with
// "coin2" gives "gift/coin2.png".
std::string replaceSlot(std::string pattern, const std::string& key) {
    const std::size_t at = pattern.find('$');
    if (at != std::string::npos) pattern.replace(at, 1, key);
    return pattern;
}

}  // namespace

void DailyLoginReward::setPublish(Publish publish) {
    DailyLoginRewardKeeper::getInstance().publish = std::move(publish);
}

std::shared_ptr<DailyLoginReward> DailyLoginReward::instance() {
    auto& keeper = DailyLoginRewardKeeper::getInstance();
    if (!keeper.panel) {
        // A failed build leaves the keeper empty, so the caller gets null and the next call tries
        // again.
        try {
            keeper.panel = Popup::create<DailyLoginReward>();
        } catch (const PopupArtError& e) {
            GameLog::printError("login gift panel: ", e.what());
        }
    }
    return keeper.panel;
}

void DailyLoginReward::open() {
    if (auto panel = instance()) PopupManager::instance().addPopup(panel);
}

void DailyLoginReward::reset() {
    // Asking first avoids creating the keeper merely to empty it.
    if (!DailyLoginRewardKeeper::hasInstance()) return;
    auto& keeper = DailyLoginRewardKeeper::getInstance();
    if (keeper.panel) {
        // The panel leaves the popup manager before it is disposed, so that the manager is not
        // left holding a disposed popup.
        if (PopupManager::instance().holds(keeper.panel.get()))
            PopupManager::instance().removePopup(keeper.panel, "", false);
        keeper.panel->dispose();
    }
    keeper.panel.reset();
}

DailyLoginReward::DailyLoginReward() : GeneralPopup(0, 0, ART) {
    // No day can pass the check in `claim` until `fillDay` has set its state.
    states_.fill(loginrules::DayState::Ahead);
}

ClipPtr DailyLoginReward::dayPanel(int day) const {
    return _currentlyMC->getChild<Clip>("b" + std::to_string(day));
}

ClipPtr DailyLoginReward::claimButton(int day) const {
    return _currentlyMC->getChild<Clip>("btn" + std::to_string(day));
}

void DailyLoginReward::finishConstruction() {
    GeneralPopup::finishConstruction();
    // Checks the ten children up front, because `fillDay` and `markReceived` use the looked-up
    // panels and buttons without null tests.
    for (int day = 1; day <= DAYS; ++day) {
        artChild<Clip>("b" + std::to_string(day));
        artChild<Clip>("btn" + std::to_string(day));
    }
    titleText().setText(txt("ActivityDailyReward"));
    setText(_currentlyMC, "tfTip", txt("loginRewardTip"));

    auto& registry = GameObjectManager::getInstance();
    const Player* player = registry.activePlayer();
    const Value activity = player ? player->loginActivity() : Value();
    const ActivityGiftbag* row = registry.getActivityGiftbag(std::int32_t{1});
    const bool readable = activity.isObject() && row;
    if (!readable)
        GameLog::printError("login gift panel: ",
                            !activity.isObject() ? "the player has no login activity"
                                                 : "the activity gifts have no row 1",
                            "; the five days show ahead, without gifts");
    // The fallback of 0 is less than each day from 1 to 5, which is what makes `dayState` answer
    // Ahead for all of them when the data cannot be read.
    const int loginday = readable ? activity["loginday"].toInt32() : 0;
    const std::string step = readable ? activity["step"].toString() : "";
    const auto gifts =
        readable ? loginrules::gifts(row->reward) : std::vector<std::optional<loginrules::Gift>>{};
    // A gift list shorter than five entries leaves the later days without a gift, though their
    // state is still worked out.
    for (int day = 1; day <= DAYS; ++day)
        fillDay(day, loginday, step,
                static_cast<std::size_t>(day) <= gifts.size() ? gifts[day - 1] : std::nullopt);
}

void DailyLoginReward::fillDay(int day, int loginday, const std::string& step,
                               const std::optional<loginrules::Gift>& gift) {
    const ClipPtr panel = dayPanel(day);
    const ClipPtr button = claimButton(day);
    button->gotoAndStop(1);
    auto& keeper = DailyLoginRewardKeeper::getInstance();
    // Published before the state is looked at, so the hook also receives buttons that are hidden
    // or idle.
    if (keeper.publish) keeper.publish("ui_main_dailyReward_accept" + std::to_string(day), button);
    panel->setMouseEnabled(false);
    panel->setMouseChildren(false);
    auto got = panel->getChildByName("rewardGotIcon");
    const loginrules::DayState state = loginrules::dayState(day, loginday, step);
    states_[day - 1] = state;
    auto& buttons = GameSkinButtonManager::getInstance();
    switch (state) {
        case loginrules::DayState::Claimed:
            setText(panel, "ButtonText", txt("Received"));
            if (got) got->setVisible(true);
            button->setVisible(false);
            button->setMouseEnabled(false);
            break;
        // Only this state registers a click handler. As in any callback holding a raw `this`, the
        // lock must succeed first, and it keeps the panel alive through the claim.
        case loginrules::DayState::Claimable: {
            setText(panel, "ButtonText", "");
            if (got) got->setVisible(false);
            button->setVisible(true);
            button->setColorTransform(button_tints::clear());
            std::weak_ptr<DisplayObject> self = ptr();
            buttons.registerButton(button, "", [this, self, day] {
                if (auto keep = self.lock()) claim(day);
            });
            break;
        }
        case loginrules::DayState::Ahead:
            setText(panel, "ButtonText", "");
            if (got) got->setVisible(false);
            button->setVisible(true);
            button->setColorTransform(button_tints::darker());
            button->setMouseEnabled(false);
            button->setMouseChildren(false);
            break;
    }
    setText(panel, "tfDay", AppConfig::text.getText("loginRewardDay", day));
    setText(button, "ButtonText", txt("pvp_reward_text"));
    setText(panel, "tfPoints", "");
    if (gift) showGift(day, panel, *gift);
}

// The type selects the label, the picture address and the size. An unknown type, or an id with no
// picture, leaves `url` empty and adds no picture; an item or equipment label is set before that
// and stays.
void DailyLoginReward::showGift(int day, const ClipPtr& panel, const loginrules::Gift& gift) {
    auto& registry = GameObjectManager::getInstance();
    const MapConfig& config = MapConfig::getInstance();
    std::string url;
    double side = 0, height = 0;
    if (gift.type == "Item") {
        setText(panel, "tfPoints", "x" + gift.count);
        const std::string key = loginrules::giftPictureKey(gift.id);
        if (!key.empty()) url = replaceSlot(config.gift_assets_url(), key);
        side = height = 50;
    } else if (gift.type == "Equipment") {
        setText(panel, "tfPoints", "x1");
        if (const Equipment* piece = registry.getEquipmentById(gift.id))
            url = config.getEquipmentAssectUrl(piece->baseCacheKey(gift.quality));
        side = height = 57;
    } else if (gift.type == "Pet") {
        if (const Pet* pet = registry.getPetById(gift.id))
            url = config.getPetIndustryAssectUrl(pet->base_cache_key);
        side = 117;
        height = 157;
    }
    if (url.empty()) return;
    auto picture = std::make_shared<Image>(url, static_cast<int>(side), static_cast<int>(height));
    picture->setMouseEnabled(false);
    // Centres the picture in its area. A 50 by 50 item goes to x 10 + (117 - 50) / 2 = 43.5 and y
    // 34 + (157 - 50) / 2 = 87.5, while a pet of 117 by 157 fills the area from (10, 34).
    picture->setPosition(PICTURE_X + (PICTURE_WIDTH - side) / 2,
                         PICTURE_Y + (PICTURE_HEIGHT - height) / 2);
    panel->addChild(picture);
    pictures_[day - 1] = picture;
}

void DailyLoginReward::claim(int day) {
    // The range is tested before the array is indexed. Since `markReceived` sets the state to
    // Claimed, a second claim for the same day ends here.
    if (day < 1 || day > DAYS || states_[day - 1] != loginrules::DayState::Claimable) return;
    std::make_shared<ActivityGiftBagCommand>("loginactivity", day)->execute();
    markReceived(day);
    onClickClose();
}

// The panel is reused without being filled again, so the state and art set here are what its next
// opening shows.
void DailyLoginReward::markReceived(int day) {
    states_[day - 1] = loginrules::DayState::Claimed;
    const ClipPtr button = claimButton(day);
    GameSkinButtonManager::getInstance().enabledButton(button, false);
    button->setVisible(false);
    const ClipPtr panel = dayPanel(day);
    if (auto got = panel->getChildByName("rewardGotIcon")) got->setVisible(true);
    setText(panel, "ButtonText", txt("Received"));
}

// Closing moves the new-player help on by one step while it is running, and so does `activate`. A
// claim closes the panel through here, so it advances the help too.
void DailyLoginReward::onClickClose() {
    GeneralPopup::onClickClose();
    auto& help = services().help();
    if (help.inHelpingForNewUser()) help.doNextStep();
}

void DailyLoginReward::activate() {
    auto& help = services().help();
    if (help.inHelpingForNewUser()) help.doNextStep();
}

void DailyLoginReward::dispose() {
    // Days without a picture hold null and are skipped.
    for (auto& picture : pictures_)
        if (picture) picture->dispose();
    GeneralPopup::dispose();
}

}  // namespace dvk
