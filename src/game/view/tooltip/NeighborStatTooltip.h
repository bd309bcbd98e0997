#pragma once
// The neighbour card: a small panel over a neighbour's entry that tells the
// relation with that neighbour and offers what can be done now: visit,
// invade, go on with an invasion, or collect four hours after one. One card
// for the whole run; while it shows, clicks on the map are left alone.

#include <memory>
#include <optional>
#include <string>

#include "game/util/TimePeriod.h"
#include "game/view/tooltip/INeighborActions.h"
#include "game/view/tooltip/NeighborLooks.h"
#include "runtime/Value.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class NeighborStatTooltip : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.NeighborStatTooltip";
    // The ore icon of a kind is this name followed by the kind.
    static constexpr const char* ORE_ICON = "dvk.gameUI.OreIcon.";
    static constexpr double TARGET_WIDTH = 185;
    static constexpr double TARGET_HEIGHT = 203.4;
    static constexpr double POINT_HEIGHT = 10;
    static constexpr double CORNER = 15;
    static constexpr double ART_X = 55;
    // Where the card stands from its anchor on the stage.
    static constexpr double ANCHOR_DX = 104;
    static constexpr double ANCHOR_DY = 112;
    // Below this level, neither side may invade.
    static constexpr int INVADE_LEVEL = 6;

    // The run's card, made hidden on first use.
    static const std::shared_ptr<NeighborStatTooltip>& instance();

    NeighborStatTooltip();
    ~NeighborStatTooltip() override;

    // Builds the card for the neighbour; a record that is not an object
    // changes nothing.
    void setNeighborInfo(const Value& record);
    void populateAndShow(const DisplayObject& anchor);
    void hide();

    // Where visits and invasions go; none leaves the buttons without effect
    // (logged).
    void setActions(INeighborActions* actions) { actions_ = actions; }

    NeighborLook look() const { return look_; }
    const Value& neighborInfo() const { return record_; }
    const std::shared_ptr<Clip>& art() const { return art_; }
    const std::shared_ptr<DisplayContainer>& frameSprite() const { return frame_; }
    // A part of the look shown: in the art's "content", else on the clip.
    DisplayObjectPtr part(const char* name) const;
    std::shared_ptr<TextField> text(const char* name) const;
    DisplayObjectPtr visitButton() const;
    DisplayObjectPtr invadeButton() const { return part("Button_invade"); }
    const std::optional<TimePeriod>& readyInTime() const { return readyInTime_; }
    bool countingDown() const { return frames_.active(); }

    // The buttons' actions, as a click calls them.
    void visit();
    void invade();

private:
    // Stops what the last build started and takes its art out.
    void dropBuild();
    void showLook(NeighborLook look);
    void labelLowerPart();
    void showTimeLeft();
    void onFrame();
    void registerButton(const DisplayObjectPtr& button, const std::string& captionKey,
                        void (NeighborStatTooltip::*action)());

    Value record_;
    NeighborLook look_ = NeighborLook::Normal;
    std::shared_ptr<DisplayContainer> frame_;
    std::shared_ptr<Clip> art_;
    DisplayObjectPtr oreIcon_;
    std::optional<TimePeriod> readyInTime_;
    std::string shownTime_;
    INeighborActions* actions_ = nullptr;
    ListenerHandle rollOut_, frames_;
};

}  // namespace dvk
