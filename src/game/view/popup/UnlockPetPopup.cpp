/*
 * Shows one shared notice for an unlocked pet and hands out the two queues that wait for it. Ids
 * in needShowList are taken one at a time by showNext, which fills the notice through
 * showUnLockInfo and then queues it with the popup manager. The keeper owns both the notice and
 * the host, so the host has to be set before the notice is first asked for. Closing clears the
 * picture and the pet, because the same object is shown again for the next id.
 */
#include "game/view/popup/UnlockPetPopup.h"

#include <cmath>

#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "proxy/GameSession.h"

namespace dvk {

namespace {

// The notice copies the host from here in its constructor, so a host set later reaches the keeper
// but not a notice already built. The notice is disposed together with the keeper.
struct UnlockNoticeKeeper : Singleton<UnlockNoticeKeeper> {
    static constexpr const char* kClassName = "dvk::UnlockNoticeKeeper";
    explicit UnlockNoticeKeeper(Guard g) : Singleton(g) {}
    ~UnlockNoticeKeeper() {
        if (notice) notice->dispose();
    }
    FormationScreenHost host;
    std::shared_ptr<UnlockPetPopup> notice;
};

std::string say(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Rounds down, so 120.9 shows as 120.
std::string whole(double v) {
    return std::to_string(static_cast<long long>(std::floor(v)));
}

constexpr double kPictureX = 24, kPictureY = 60, kPictureW = 172, kPictureH = 243;

}  // namespace

void UnlockPetPopup::setHost(const FormationScreenHost& host) {
    UnlockNoticeKeeper::getInstance().host = host;
}

std::shared_ptr<UnlockPetPopup> UnlockPetPopup::sharedInstance() {
    auto& keeper = UnlockNoticeKeeper::getInstance();
    if (!keeper.notice) keeper.notice = Popup::create<UnlockPetPopup>();
    return keeper.notice;
}

UnlockPetPopup& UnlockPetPopup::instance() {
    return *sharedInstance();
}

bool UnlockPetPopup::hasInstance() {
    // Asking for the keeper's own existence first keeps this query from creating the keeper.
    return UnlockNoticeKeeper::hasInstance() && UnlockNoticeKeeper::getInstance().notice;
}

UnlockPetPopup::UnlockPetPopup()
    : GeneralPopup(-1, -1, ART), host_(UnlockNoticeKeeper::getInstance().host) {}

void UnlockPetPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    const char* labels[] = {"health", "bagsheet_3", "attack", "defended", "ring", "shoes"};
    for (int i = 0; i < 6; ++i) setText("name" + std::to_string(i + 1), say(labels[i]) + " : ");
    const GameSession* session = GameSession::activeSession();
    title_ = std::make_shared<Image>(MapConfig::getInstance().getIconAssectUrl(
        "unlockpet_" + (session ? session->language : std::string("cn"))));
    title_->setMouseEnabled(false);
    picture_ =
        std::make_shared<Image>("", static_cast<int>(kPictureW), static_cast<int>(kPictureH));
    picture_->setPosition(kPictureX, kPictureY);
    picture_->setMouseEnabled(false);
}

void UnlockPetPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    addChild(picture_);
    // The width is read only after the base class has finished its construction. The title is
    // added after the picture, so it draws above it where they overlap.
    title_->setPosition(width() / 2 - 32, 4);
    addChild(title_);
    host_.publishAs("unlockCloseButton", closeButton());
}

// A text name the art lacks is skipped silently.
void UnlockPetPopup::setText(const std::string& child, const std::string& value) {
    if (auto t = _currentlyMC->getChild<TextField>(child)) t->setText(value);
}

std::string UnlockPetPopup::text(const std::string& child) const {
    auto t = _currentlyMC->getChild<TextField>(child);
    return t ? t->text() : "";
}

// Each check comes before the first write, so a refused id leaves the previous contents as they
// were. Without an active player the ownership test is skipped and the notice is still filled.
bool UnlockPetPopup::showUnLockInfo(const std::string& petId) {
    if (petId.empty()) return false;
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (player && player->getPlayerPetById(petId)) return false;
    const Pet* record = lookups::pet(petId);
    if (!record) return false;
    pet_ = record;
    picture_->reloadImage(MapConfig::getInstance().getPetIndustryAssectUrl(record->base_cache_key));
    setText("t1", whole(record->health));
    setText("t2", say(record->critSkillCaptionKey()));
    setText("t3", std::to_string(record->ATK()));
    setText("t4", std::to_string(record->armor));
    setText("t5", "0");
    setText("t6", "0");
    return true;
}

bool UnlockPetPopup::showNext() {
    if (needShowList.empty()) return false;
    // The id is copied because pop_front destroys the string that front refers to. It leaves the
    // queue before the checks, so an owned or unknown kind is dropped, and false can come back
    // while further ids still wait.
    const std::string id = needShowList.front();
    needShowList.pop_front();
    if (!showUnLockInfo(id)) return false;
    PopupManager::instance().addPopup(sharedInstance(), true, std::nullopt,
                                      PopupPriorities::IMMEDIATE);
    return true;
}

// An empty result means nothing waits, which keeps it apart from a stored level of 0.
std::optional<std::int32_t> UnlockPetPopup::takeLevel() {
    if (needShowLevelUpList.empty()) return std::nullopt;
    const std::int32_t level = needShowLevelUpList.front();
    needShowLevelUpList.pop_front();
    return level;
}

void UnlockPetPopup::clickToClose() {
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
    picture_->reloadImage("");
    pet_ = nullptr;
    GeneralPopup::clickToClose();
}

}  // namespace dvk
