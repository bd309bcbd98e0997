#pragma once
// The timed bar over a map object: a label on a fill bar, optionally with the
// time left, advanced on every frame of the stage from a period of server
// time (a slow frame rate never makes it longer). At 100 % it hides and calls
// its owner back. The stage keeps one bar per kind and rebinds it to the next
// object (changeGameIsoPlayerBuilding).

#include <memory>
#include <string>

#include "game/util/TimePeriod.h"
#include "game/view/context/BuildingHoverGraphicBase.h"
#include "game/view/iso/IMapProgressBar.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class StandaloneProgressBar;
namespace iso {
class IsoBuilding;
}

class IsoBuildingProgressBar : public BuildingHoverGraphicBase, public MapProgressBar {
public:
    static constexpr double BAR_HEIGHT = 19;
    static constexpr double FONT_SIZE = 12;
    static constexpr std::uint32_t COLOR = 0xEFF2CE;
    static constexpr double TIME_FONT_SIZE = 12;
    static constexpr std::uint32_t TIME_LEFT_FONT_COLOR = 0xEFF2CE;
    static constexpr double LEFT_PADDING = 16;
    static constexpr double TEXT_MARGIN = 0;

    // Builds the bar with the label text, runs one update and starts
    // following the stage's frames.
    IsoBuildingProgressBar(iso::IsoMapEntity& entity, TimePeriod period, std::string labelText,
                           bool showTimeLabel, Hide hideCallBack);
    ~IsoBuildingProgressBar() override;

    void setTimePeriod(TimePeriod p) { timePeriod_ = p; }
    const TimePeriod& timePeriod() const { return timePeriod_; }
    void dispose() override;
    void setProgress(double fraction);
    // Only with the time text; rewritten only when the text changes.
    void setTimeLabel(const std::string& text);
    virtual std::string getTimeString(const std::string& text) const { return text; }
    void idle() override;
    void redrawLayout();
    void repositionContentContainer();
    void updateProgress();
    double progress() const;
    // Rebinding hooks: the label for the new object, the new period.
    virtual void setBuildingLabel(iso::IsoBuilding* /*building*/) {}
    virtual TimePeriod getTimePeriod() const { return timePeriod_; }
    void changeGameIsoPlayerBuilding(iso::IsoMapEntity& entity, Hide hideCallBack) override;
    void show() override { BuildingHoverGraphicBase::show(); }
    using BuildingHoverGraphicBase::show;

    bool running() const { return frames_.active(); }
    double barWidth() const { return width_; }
    const std::string& labelText() const { return labelText_; }
    const std::shared_ptr<TextField>& label() const { return label_; }
    const std::shared_ptr<TextField>& timeText() const { return timeText_; }
    const std::shared_ptr<DisplayContainer>& content() const { return content_; }
    // How many times the time text was written (rewrites only on change).
    int timeTextWrites() const { return timeWrites_; }

protected:
    void setLabelText(const std::string& text);
    // The fill fraction for the current period.
    virtual double fraction() const;
    // At 100 %: hide and stop (the production bar keeps running).
    virtual void onFull();
    // Moves the content after each reposition (the help bar rises).
    virtual void afterReposition() {}
    void runHideCallBack();
    void startFrames();

    Hide hideCallBack_;

private:
    void init();

    std::string labelText_;
    bool showTimeLabel_;
    TimePeriod timePeriod_;
    double width_ = 0;
    std::shared_ptr<DisplayContainer> content_;
    std::shared_ptr<TextField> label_, timeText_;
    std::shared_ptr<StandaloneProgressBar> fill_;
    ListenerHandle frames_;
    int timeWrites_ = 0;
};

}  // namespace dvk
