#pragma once
// The base of the HUD's value displays: a main container that subclasses
// fill with their icon and text, over an optional label background.
//
// Make one with create<T>(...): the label background comes from the
// overridable createLabel(), which runs after the subclass is constructed.

#include <memory>
#include <utility>

#include "game/view/components/progressBar/GameStatBackground.h"

namespace dvk {

class GameStatBar : public DisplayContainer {
public:
    static constexpr double LABEL_X = 7, LABEL_Y = 6;

    template <class T = GameStatBar, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto bar = std::make_shared<T>(std::forward<Args>(args)...);
        bar->build();
        return bar;
    }

    // `useLabelBackground`: what a subclass sets before the base is built.
    explicit GameStatBar(double width = 140, double height = 33, double labelBackgroundWidth = 100,
                         bool useLabelBackground = false);

    double targetWidth() const { return targetWidth_; }
    double targetHeight() const { return targetHeight_; }
    const SpritePtr& mainContainer() const { return mainContainer_; }
    // None unless the bar uses a label background.
    const std::shared_ptr<GameStatBackground>& labelBackground() const { return labelBackground_; }

protected:
    // A pill of the label background width and the bar's height less 12.
    virtual std::shared_ptr<GameStatBackground> createLabel();
    // A subclass's own building step, after the base's (the main container
    // holds the label background then).
    virtual void buildContent() {}

    double targetWidth_, targetHeight_, labelBackgroundWidth_;
    SpritePtr mainContainer_;
    bool useLabelBackground_;
    std::shared_ptr<GameStatBackground> labelBackground_;

private:
    void build();
};

}  // namespace dvk
