#pragma once
// What both kinds of effect animation share: the options, the canvas, the
// loop and frame counters, the fetch of the effect sound, the placement in
// the animation layer, and the clip kind's base forms of play, stop and
// disposal.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/animation/AnimationOptions.h"
#include "game/view/animation/IAnimation.h"
#include "net/loader/ITavroLoadItem.h"
#include "runtime/display/BitmapData.h"

namespace dvk {

class AbstractAnimation : public IAnimation,
                          public std::enable_shared_from_this<AbstractAnimation> {
public:
    using Frames = std::shared_ptr<const std::vector<BitmapDataPtr>>;
    using Labels = std::shared_ptr<const std::map<int, std::string>>;

    explicit AbstractAnimation(std::shared_ptr<const AnimationOptions> options);
    ~AbstractAnimation() override;

    void play(Point stagePoint, int loops = 1) override;
    void stop() override;
    bool ready() const override { return ready_; }
    const std::shared_ptr<Bitmap>& canvas() const override { return canvas_; }
    const std::string& id() const override { return id_; }
    void render() override {}
    AnimationPtr clone() override { return shared_from_this(); }
    void init() override {}
    void dispose() override;

    const AnimationOptions* options() const { return options_.get(); }
    int loopsLeft() const { return loops_; }
    int frameIndex() const { return index_; }
    bool stopped() const { return stopped_; }
    bool soundLoaded() const { return soundLoaded_; }
    const Rect& frameRect() const { return frameRect_; }
    const Frames& bitmapDataArray() const { return bitmapDataArray_; }
    const Labels& specialLabels() const { return specialLabels_; }

protected:
    // Step A: fetches the options' sound (when named) through the sound
    // manager's preload; `done` runs once it arrived or failed, or at once
    // for a silent animation.
    void fetchSound(std::function<void()> done);
    // Puts `picture` with its top-left corner at the stage point
    // (x - w / 2 + offset_x, y + offset_y - h) into the animation layer.
    void place(DisplayObject& picture, Point stagePoint, double w, double h) const;
    // Keeps an ended load item until this animation goes: it may still be
    // sending the notice that ended it.
    void retire(LoadItemPtr& item);
    std::shared_ptr<AbstractAnimation> self() { return shared_from_this(); }

    std::shared_ptr<const AnimationOptions> options_;
    std::string id_;
    std::shared_ptr<Bitmap> canvas_;
    bool ready_ = false;
    int loops_ = 0;
    int index_ = 0;
    Rect frameRect_;
    bool stopped_ = false;
    LoadItemPtr soundItem_;
    LoadItemPtr assetItem_;
    bool soundLoaded_ = false;
    bool animatioinLoaded_ = false;
    Frames bitmapDataArray_;
    Labels specialLabels_;
    ListenerGroup soundListeners_;
    ListenerGroup assetListeners_;

private:
    std::vector<LoadItemPtr> retired_;
};

}  // namespace dvk
