#pragma once
// An effect rasterised from an asset movie: the template fetches the movie
// (the symbol library at animations_assets_url + key + the movie ending,
// whose root clip is its symbol named by the key), turns each frame into a
// bitmap once and keeps the frame labels; it is ready when its sound has
// arrived or failed too. A copy shares the frames and labels and draws them
// into a canvas of its own, one pixel copy per step.

#include <memory>
#include <string>

#include "game/view/animation/AbstractAnimation.h"

namespace dvk {

class Clip;

class MovieclipAnimation : public AbstractAnimation {
public:
    explicit MovieclipAnimation(std::shared_ptr<const AnimationOptions> options);

    std::string assetURL() const;
    void init() override;
    void render() override;
    AnimationPtr clone() override;

private:
    void onMovie();
    void onMovieFailed(const std::string& why);
    // Step C; false (logged) when the clip cannot be turned into frames.
    bool rasterise(Clip& clip);
    void checkReady();
    bool reported_ = false;
};

}  // namespace dvk
