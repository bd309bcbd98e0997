#pragma once
// One level of a raid on the raid levels popup: drives a level panel clip of
// the popup's art (frame 1 open, frame 2 locked with its lock text), shows
// the level's picture and answers its Attack button. The look is set when
// the panel is made; Attack works the lock out again.

#include <memory>
#include <optional>
#include <string>

#include "game/model/Raid.h"
#include "game/model/RaidLevel.h"
#include "game/view/components/shared/Image.h"
#include "runtime/display/Clip.h"

namespace dvk {

class RaidLevelPopup;

class RaidLevelPanel {
public:
    static constexpr int PICTURE_SIZE = 80;

    // `level` is null for a level the raid does not list or that names no
    // row: such a panel is locked for good.
    RaidLevelPanel(ClipPtr clip, const RaidLevel* level, const Raid& raid, RaidLevelPopup& popup);
    ~RaidLevelPanel();
    RaidLevelPanel(const RaidLevelPanel&) = delete;
    RaidLevelPanel& operator=(const RaidLevelPanel&) = delete;

    // Empty for an open level, else the lock text.
    std::string isLock() const;
    bool locked() const { return locked_; }
    void lock(const std::string& text);
    void unlock();
    // The Attack handler.
    void onClick();

    const ClipPtr& clip() const { return clip_; }
    ClipPtr attackButton() const;
    const std::shared_ptr<Image>& picture() const { return picture_; }
    std::int32_t levelId() const { return level_ ? level_->id : 0; }

private:
    void registerAttack();

    ClipPtr clip_;
    std::optional<RaidLevel> level_;
    Raid raid_;
    RaidLevelPopup& popup_;
    std::shared_ptr<Image> picture_;
    bool locked_ = false;
};

}  // namespace dvk
