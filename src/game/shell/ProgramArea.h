#pragma once
// The area controller as the game controller drives it, with the camera and
// the action bar it holds still or hides while an object is placed.

#include <memory>

#include "game/control/IAreaControl.h"
#include "game/control/area/AreaController.h"

namespace dvk {

class HomeMapView;

class ProgramAreaControl : public IAreaControl {
public:
    ProgramAreaControl(HomeMapView& homeMap, Stage& stage);

    void updateState(const std::string& state) override { area_->setState(state); }
    void start(Player& owner) override { area_->start(&owner); }
    void stop() override { area_->stop(); }

    AreaController& area() { return *area_; }

private:
    // The camera exists only once the first map started.
    class Camera : public IAreaCamera {
    public:
        explicit Camera(HomeMapView& homeMap) : homeMap_(homeMap) {}
        void start() override;
        void stop() override;

    private:
        HomeMapView& homeMap_;
    };
    class ActionBar : public IPlacementActionBar {
    public:
        bool isDownOver() const override;
        void hide() override;
    };

    Camera camera_;
    ActionBar actionBar_;
    // Last, so it ends before the ports it holds.
    std::unique_ptr<AreaController> area_;
};

}  // namespace dvk
