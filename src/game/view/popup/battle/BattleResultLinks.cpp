#include "game/view/popup/battle/BattleResultLinks.h"

#include "game/util/Singleton.h"

namespace dvk {

namespace {

// Kept in the run's instance scope, so a test's links end with the test.
class LinkHolder : public Singleton<LinkHolder> {
public:
    static constexpr const char* kClassName = "dvk::BattleResultLinks";
    explicit LinkHolder(Guard g) : Singleton(g) {}
    BattleResultLinks links;
};

}  // namespace

void setBattleResultLinks(BattleResultLinks links) {
    LinkHolder::getInstance().links = std::move(links);
}

const BattleResultLinks& battleResultLinks() {
    return LinkHolder::getInstance().links;
}

}  // namespace dvk
