#pragma once
// The five timed bars over map objects. They differ in label, period and a
// few details: the construction bar follows the step in its label and runs
// 2000 ms when made, 1100 ms when rebound; the clearing bar keeps its label;
// the harvest bar runs 1000 ms; the friend-help bar runs 800 ms, drawn 30 px
// higher, and calls back once; the production bar shows the time left and
// never calls back.

#include <string>

#include "game/view/context/IsoBuildingProgressBar.h"

namespace dvk {

class PlayerBuilding;

class ConstructionProgressBar : public IsoBuildingProgressBar {
public:
    ConstructionProgressBar(iso::IsoBuilding& building, Hide hideCallBack = nullptr);
    void setBuildingLabel(iso::IsoBuilding* building) override;
    TimePeriod getTimePeriod() const override;
    // The label key for steps done of a total; empty: keep the label.
    static std::string labelKeyFor(int constructStep, int totalSteps);
};

class ClearProgressBar : public IsoBuildingProgressBar {
public:
    explicit ClearProgressBar(iso::IsoMapEntity& entity, Hide hideCallBack = nullptr);
    TimePeriod getTimePeriod() const override;
};

class HarvestProgressBar : public IsoBuildingProgressBar {
public:
    explicit HarvestProgressBar(iso::IsoBuilding& building, Hide hideCallBack = nullptr);
    TimePeriod getTimePeriod() const override;
};

class HelpFriendProgressBar : public IsoBuildingProgressBar {
public:
    static constexpr double HELP_TIME = 800;
    HelpFriendProgressBar(iso::IsoMapEntity& entity, Hide hideCallBack = nullptr,
                          const std::string& helptype = {});
    // Also runs the callback, once.
    void hide(double duration = 0.3, double delay = 0, bool keepRunning = true) override;

protected:
    void onFull() override;
    void afterReposition() override;
};

class ProductionResultProgressBar : public IsoBuildingProgressBar {
public:
    explicit ProductionResultProgressBar(iso::IsoBuilding& building);

protected:
    double fraction() const override;
    void onFull() override;

private:
    PlayerBuilding* record_;
};

// The bars the stage asks for.
MapProgressBarPtr makeMapProgressBar(MapProgressBarKind kind, iso::IsoMapEntity& target,
                                     MapProgressBar::Hide hide, const std::string& helpType);

}  // namespace dvk
