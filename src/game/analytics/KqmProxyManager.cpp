/*
 * Turns typed requests into named container calls, packing the arguments into a Value array whose
 * order the container has to know. init() supplies the container that forward() and the two
 * property readers use. The user and friend collections are public and are filled from outside;
 * the lookups here only search them. A request made before init() is dropped, not queued.
 */
#include "game/analytics/KqmProxyManager.h"

#include "runtime/Log.h"

namespace dvk {

namespace {
// Holds the single instance for instance() and reset(). As a function-local static it is built on
// first use, so code running during static initialization can reach it too.
std::unique_ptr<KqmProxyManager>& slot() {
    static std::unique_ptr<KqmProxyManager> m;
    return m;
}
Value texts(const std::vector<std::string>& list) {
    Value a = Value::array();
    for (const auto& s : list) a.push(s);
    return a;
}
// Each member goes out under its own name; uid stays a single text while the others become arrays,
// even when empty.
Value feedValue(const FeedObject& f) {
    return Value::object({{"title", texts(f.title)},
                          {"body", texts(f.body)},
                          {"img", texts(f.img)},
                          {"title_link", texts(f.title_link)},
                          {"img_link", texts(f.img_link)},
                          {"uid", f.uid}});
}
}  // namespace

// Makes a new manager on first use and again after reset(), so do not keep the reference across a
// reset().
KqmProxyManager& KqmProxyManager::instance() {
    if (!slot()) slot().reset(new KqmProxyManager());
    return *slot();
}

// Drops the mode, the container share, the user and the friend collections together.
void KqmProxyManager::reset() {
    slot().reset();
}

void KqmProxyManager::init(std::string mode, std::shared_ptr<ISocialContainer> container) {
    mode_ = std::move(mode);
    container_ = std::move(container);
}

std::string KqmProxyManager::appId() const {
    return container_ ? container_->property("appId").toString() : std::string();
}

std::string KqmProxyManager::authKey() const {
    return container_ ? container_->property("authKey").toString() : std::string();
}

// Returns a pointer into snsAppFriends, good only until that vector changes. With duplicate ids
// the first entry wins.
const SnsAppFriend* KqmProxyManager::getUserByGameUId(const std::string& gameuid) const {
    for (const auto& f : snsAppFriends)
        if (f.gameuid == gameuid) return &f;
    return nullptr;
}

// Compares the id inside each user, not the map key, so the two may differ; the price is a walk
// through the whole map.
const SnsUser* KqmProxyManager::getUserBySNSUId(const std::string& snsId) const {
    for (const auto& [key, u] : snsUsers)
        if (u.id == snsId) return &u;
    return nullptr;
}

// Without a container the callback is destroyed without running, so no caller may wait for it to
// continue.
void KqmProxyManager::forward(const std::string& name, Value args, Callback cb) {
    if (!container_) return;
    container_->call(name, std::move(args), std::move(cb));
}

void KqmProxyManager::getUserProfile(Callback cb, const Value& userId) {
    forward("getUserProfile", Value::array({userId}), std::move(cb));
}

void KqmProxyManager::isVip(Callback cb, const Value& userId) {
    forward("isVip", Value::array({userId}), std::move(cb));
}

void KqmProxyManager::getFriendsInfo(Callback cb) {
    forward("getFriendsInfo", Value::array(), std::move(cb));
}

void KqmProxyManager::getAppFriendsInfo(Callback cb) {
    forward("getAppFriendsInfo", Value::array(), std::move(cb));
}

void KqmProxyManager::getUsersProfiles(Callback, const Value&) {}

void KqmProxyManager::reLoadGame() {
    forward("reLoadGame", Value::array());
}

// The wrapper tests cb when the answer comes, so the container gets a callable function even if
// the caller gave none.
void KqmProxyManager::showInviteFriends(Callback cb) {
    forward("showInviteFriends", Value::array(), [cb](const Value& chosen) {
        if (cb) cb(chosen);
    });
}

void KqmProxyManager::postFeed(int templateId, Callback cb, const FeedObject& feed,
                               const std::string&) {
    forward("postFeed", Value::array({templateId, feedValue(feed)}), std::move(cb));
}

void KqmProxyManager::postMessage(int templateId, Callback cb, const FeedObject& feed) {
    forward("postMessage", Value::array({templateId, feedValue(feed)}), std::move(cb));
}

void KqmProxyManager::trackPageview(const std::string& action) {
    forward("trackPageview", Value::array({action}));
}

// The defaults travel too: trackEvent("shop", "buy") sends four arguments, with an empty label and
// the value 0.
void KqmProxyManager::trackEvent(const std::string& category, const std::string& action,
                                 const std::string& label, double value) {
    forward("trackEvent", Value::array({category, action, label, value}));
}

void KqmProxyManager::trackEventByXC(const std::string& functionName, const Value& data,
                                     int gameuid) {
    forward("trackEventByXC", Value::array({functionName, data, gameuid}));
}

void KqmProxyManager::trackTransaction(const std::string& item, int quantity, bool money) {
    forward("trackTransaction", Value::array({item, quantity, money}));
}

void KqmProxyManager::showFreeGift() {
    log::debug("showFreeGift: no page bridge");
}

}  // namespace dvk
