#pragma once
// The banner of a completed quest: the "quest complete" picture in the
// player's language and one cell per Item reward. Building it grants the
// quest's Item rewards to the local player (the one grant of a quest's
// rewards on the client). It closes itself 3000 ms after it came on screen
// or at the first click anywhere on it, once; then it posts the game feed
// and shows the quest's chapter text, or asks for a quest that opens by
// itself.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/quest/Quest.h"
#include "game/view/popup/GeneralPopup.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"

namespace dvk {

class HBox;
class Image;
class QuestRewardListItem;

class QuestFinishedReword : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.QuestFinishedPopup";
    static constexpr double CLOSE_MS = 3000;
    static constexpr const char* FEED = "800064";

    // Builds the banner for the quest (granting its Item rewards) and queues it.
    static std::shared_ptr<QuestFinishedReword> open(const Quest& quest);

    void activate() override;
    void dispose() override;
    // The close button and the timer end here: the close step, once.
    void onClickClose() override;

    const std::vector<std::shared_ptr<QuestRewardListItem>>& cells() const { return cells_; }
    const std::shared_ptr<Image>& statusPicture() const { return picture_; }
    bool closeTimerRunning() const { return timer_.pending(); }
    bool closed() const { return closed_; }
    const std::string& questId() const { return questId_; }
    // A click on the banner (what the click listener runs).
    void onClick();

protected:
    explicit QuestFinishedReword(const Quest& quest);
    void init() override;
    void finishConstruction() override;

private:
    void closeStep();
    void placePicture();

    // Copied: the quest file may be read again while the banner waits.
    std::string questId_;
    std::vector<QuestReword> rewards_;
    std::optional<std::string> chapter_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<HBox> row_;
    std::vector<std::shared_ptr<QuestRewardListItem>> cells_;
    TimerHandle timer_;
    ListenerHandle click_, pictureReady_;
    bool closed_ = false;
};

}  // namespace dvk
