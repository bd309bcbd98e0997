#pragma once
// An effect cut from a sprite sheet: a SpriteSheetComponent over the atlas
// index's frame list of the options' key, one region per step. The template
// is ready once its sheet image is in place and init() has run, whichever
// comes last; a copy starts its frames when its own image is in place. The
// sound is fetched so that the sound manager holds it, but never played.
// A copy whose sheet image fails ends at once with END.

#include <memory>
#include <string>

#include "game/view/animation/AbstractAnimation.h"
#include "game/view/spritesheet/SpriteSheetComponent.h"

namespace dvk {

class SpriteSheetAnimation : public AbstractAnimation {
public:
    // None when the atlas index holds no frame list under the key.
    static std::shared_ptr<SpriteSheetAnimation> create(
        std::shared_ptr<const AnimationOptions> options);

    void init() override;
    void play(Point stagePoint, int loops = 1) override;
    void stop() override;
    void render() override;
    AnimationPtr clone() override;
    void dispose() override;

    const std::shared_ptr<SpriteSheetComponent>& component() const { return component_; }
    const std::string& suntexture_key() const { return suntexture_key_; }

private:
    SpriteSheetAnimation(std::shared_ptr<const AnimationOptions> options,
                         SpriteSheetComponent::FrameList frames);
    void makeComponent();
    void onSheet();
    void onSheetFailed();
    void check();

    SpriteSheetComponent::FrameList frames_;
    std::shared_ptr<SpriteSheetComponent> component_;
    std::string suntexture_key_;
    ListenerHandle componentReady_;
    bool inited_ = false;
    bool isCopy_ = false;
    bool reported_ = false;
    bool playing_ = false;
};

}  // namespace dvk
