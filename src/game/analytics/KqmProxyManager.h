#pragma once
// The bridge to a social-network container that can host the game on a web
// page. Without a container (this build never installs one) every request
// does nothing and every answer is empty; the callers rely on exactly that.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/FeedObject.h"
#include "runtime/Value.h"

namespace dvk {

struct SnsUser {
    std::string id;
    std::string name;
    std::string photoSmall;
    std::string country;
};

struct SnsAppFriend {
    std::string gameuid;
    std::string photoSmall;
};

// A hosting container: named calls with arguments and an optional answer.
class ISocialContainer {
public:
    virtual ~ISocialContainer() = default;
    virtual Value property(const std::string& name) const = 0;
    virtual void call(const std::string& name, Value args,
                      std::function<void(const Value&)> callback) = 0;
};

class KqmProxyManager {
public:
    static constexpr const char* CONTAINERMODE = "CONTAINERMODE";
    static constexpr const char* SDKMODE = "SDKMODE";
    using Callback = std::function<void(const Value&)>;

    static KqmProxyManager& instance();
    static void reset();

    void init(std::string mode, std::shared_ptr<ISocialContainer> container);
    const std::string& mode() const { return mode_; }
    std::string appId() const;
    std::string authKey() const;

    const std::optional<SnsUser>& snsUser() const { return snsUser_; }
    void setSnsUser(SnsUser user) { snsUser_ = std::move(user); }

    const SnsAppFriend* getUserByGameUId(const std::string& gameuid) const;
    const SnsUser* getUserBySNSUId(const std::string& snsId) const;

    void getUserProfile(Callback cb, const Value& userId = {});
    void isVip(Callback cb, const Value& userId = {});
    void getFriendsInfo(Callback cb);
    void getAppFriendsInfo(Callback cb);
    void getUsersProfiles(Callback cb, const Value& userIds);
    void reLoadGame();
    void showInviteFriends(Callback cb = {});
    void postFeed(int templateId, Callback cb, const FeedObject& feed, const std::string& feedId);
    void postMessage(int templateId, Callback cb, const FeedObject& feed);
    void trackPageview(const std::string& action);
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label = "", double value = 0);
    void trackEventByXC(const std::string& functionName, const Value& data, int gameuid);
    void trackTransaction(const std::string& item, int quantity, bool money = false);
    // Needs a page bridge, which a native build does not have.
    void showFreeGift();

    std::map<std::string, SnsUser> snsUsers;
    std::map<std::string, SnsUser> snsFriends;
    std::vector<SnsAppFriend> snsAppFriends;

private:
    KqmProxyManager() = default;
    void forward(const std::string& name, Value args, Callback cb = {});
    std::string mode_;
    std::shared_ptr<ISocialContainer> container_;
    std::optional<SnsUser> snsUser_;
};

}  // namespace dvk
