/*
 * Loads the background picture of a battle by key and centres it in the battle area. init() starts
 * the load, and onComplete() or onFailure() ends it. Each of these outcomes leads to
 * signalReady(), so a battle waiting for the notice goes on even without a picture. At most one
 * load is current, held in loader_ together with its listeners.
 */
#include "game/view/battle/BattleBackGround.h"

#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/battle/event/BattleBackGroundEvent.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"

namespace dvk {

BattleBackGround::BattleBackGround(ITavroLoadService* service)
    : service_(service), container_(std::make_shared<DisplayContainer>()) {
    addChild(container_);
}

BattleBackGround::~BattleBackGround() {
    // The listeners capture a bare this, so they must be gone before the object is.
    stopLoad();
}

std::string BattleBackGround::address(const std::string& key) {
    std::string templ = MapConfig::getInstance().getValue("maps_url");
    if (templ.empty()) return {};
    return MapConfig::fillTemplate(templ, key);
}

void BattleBackGround::init(const std::string& key) {
    // The same key with its movie in hand is shown again without a load, and the notice goes out
    // inside this call. A key that failed has no movie_, so asking for it again starts a new load.
    if (key == key_ && movie_ && !loader_) {
        container_->addChild(movie_);
        signalReady();
        return;
    }
    key_ = key;
    stopLoad();
    if (movie_) {
        container_->removeChild(movie_.get());
        movie_.reset();
    }
    std::string url = address(key);
    if (url.empty()) {
        GameLog::printError("battle background: no address for ", key,
                            "; the battle goes on without a picture");
        signalReady();
        return;
    }
    // Only the movie's root is shown: its library stays out of the global
    // symbol table, where its picture would shadow the program's art of the
    // same name (the region map "senlin" and the forest background "senlin").
    LoaderContext isolated;
    isolated.isolated = true;
    auto item =
        std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::IMMEDIATE_PRIORITY, isolated);
    loader_ = item;
    listeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this](Event&) { onComplete(); });
    listeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this](Event& e) { onFailure(e); });
    listeners_ +=
        item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, [this](Event& e) { onFailure(e); });
    (service_ ? *service_ : TavroLoadService::getInstance()).load(item);
}

void BattleBackGround::stopLoad() {
    // Listeners go first, so cancelling cannot come back as a failure notice. The item is moved
    // out of loader_ before the calls, so a nested stopLoad() finds nothing to do.
    listeners_.dispose();
    if (!loader_) return;
    LoadItemPtr item = std::move(loader_);
    item->cancel();
    item->dispose();
}

void BattleBackGround::onComplete() {
    if (!loader_) return;
    DisplayObjectPtr movie = loader_->data().displayObject();
    listeners_.dispose();
    loader_.reset();
    container_->removeChildren();
    if (movie) {
        movie_ = movie;
        container_->addChild(movie_);
    } else {
        GameLog::printError("battle background: ", key_, " holds no picture");
    }
    // Centring comes after the movie is added, since the container's size follows from its
    // content.
    container_->setX((AREA_WIDTH - container_->width()) / 2);
    container_->setY((AREA_HEIGHT - container_->height()) / 2);
    signalReady();
}

void BattleBackGround::onFailure(Event& e) {
    auto* failure = dynamic_cast<TavroLoadErrorEvent*>(&e);
    // Logged before stopLoad(), which empties loader_ and with it the address.
    GameLog::printError("battle background: ", key_, " failed to load from ",
                        loader_ ? loader_->url() : std::string(),
                        failure ? ": " + failure->error : "",
                        "; the battle goes on without a picture");
    stopLoad();
    signalReady();
}

void BattleBackGround::signalReady() {
    BattleBackGroundEvent ready(BattleBackGroundEvent::BATTLEBACKGROUND_READY);
    dispatchEvent(ready);
}

// Takes the picture off but keeps movie_ and key_, so init() with the same key can put it back at
// once.
void BattleBackGround::dispose() {
    container_->removeChildren();
}

DisplayObjectPtr BattleBackGround::shown() const {
    return container_->numChildren() > 0 ? container_->getChildAt(0) : nullptr;
}

}  // namespace dvk
