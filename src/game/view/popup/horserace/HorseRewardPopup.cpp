/*
 * Shows the outcome of one race and fills reward cells for both horse screens. The constructor
 * picks the reward id that belongs to the rank, construct puts its icon and texts into the art,
 * and clickToClose hands control back to the race screen before closing. The race screen also
 * calls fillHorseRewardCell for its own row of cells and keeps the returned icons so that it can
 * remove them.
 */
#include "game/view/popup/horserace/HorseRewardPopup.h"

#include <algorithm>

#include "game/model/player/GameObjectManager.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/icons/GameRewardRecords.h"
#include "game/view/popup/PopupButtons.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

// Always returns at least one part: an empty text gives one empty string. Both callers rely on
// this when they index the result without a check.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

}  // namespace

DisplayObjectPtr fillHorseRewardCell(const ClipPtr& cell, const std::string& rewardId) {
    if (!cell) return nullptr;
    const LoginReward* row =
        GameObjectManager::getInstance().getHorseRewardById(RecordKey(rewardId));
    auto count = cell->getChild<TextField>("count");
    if (!row) {
        GameLog::printError("horse race: no reward row ", rewardId);
        if (count) count->setText("");
        return nullptr;
    }
    const std::vector<std::string> fields = split(row->reward, ':');
    // The count is the third field, so "A:7:30" shows 30; with fewer than three fields the text is
    // blank.
    if (count) count->setText(fields[0] == "Equipment" ? "1" : fields.size() > 2 ? fields[2] : "");
    auto icons = IconFactory::getGeneralRewardIcon(row->reward, 55, 55, gameRewardRecords());
    if (icons.empty()) return nullptr;
    DisplayObjectPtr icon = icons[0];
    icon->setPosition(7, 7);
    // An empty cell has no index 1, so the icon then goes in at 0.
    cell->addChildAt(icon, std::min(1, cell->numChildren()));
    return icon;
}

HorseRewardPopup::HorseRewardPopup(std::function<void()> callback, int rank, std::string ids)
    : ActivityBasePopup(WIDTH, HEIGHT, LIBRARY, ART),
      callback_(std::move(callback)),
      rank_(rank),
      ids_(std::move(ids)) {
    const std::vector<std::string> list = split(ids_, ',');
    // A rank outside 1 to 4 takes the id at the nearest end of the list.
    const int last = static_cast<int>(list.size()) - 1;
    // A short list is covered too: rank 4 with two ids gives clamp(3, 0, 1) = 1, the last id, and
    // rank 0 gives the first.
    rewardId_ = list[static_cast<std::size_t>(std::clamp(rank_ - 1, 0, last))];
}

void HorseRewardPopup::construct() {
    titleText().setText(AppConfig::text.getText("reward"));
    ok_ = artChild<Clip>("ok");
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        ok_,
        [this, self] {
            if (auto keep = self.lock()) clickToClose();
        },
        AppConfig::text.getText("HorseRace2"));
    fillHorseRewardCell(artChild<Clip>("reward"), rewardId_);
    artChild<TextField>("descText")->setText(AppConfig::text.getText("HorseRace1", rank_));
}

void HorseRewardPopup::clickToClose() {
    // Taken out of the member first, so a second close cannot call back again. A moved-from
    // function has no defined content, hence the explicit null.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
    onClickClose();
}

}  // namespace dvk
