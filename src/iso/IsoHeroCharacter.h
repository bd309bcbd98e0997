#pragma once
// The player's avatar: a male or female figure (by the shown player's sex)
// whose Idle, Walk and Work animations come from the avatar libraries,
// scaled by the HERO_SCALE setting, walking at PLAYER_WALK_SPEED. A work
// action plays one pass and returns to idle.

#include <string>

#include "iso/IsoCharacter.h"

namespace dvk::iso {

class IsoMovieClipAction;

class IsoHeroCharacter final : public IsoCharacter {
public:
    static constexpr const char* MALE_HERONAME = "Avatar";
    static constexpr const char* FEMALE_HERONAME = "Female_Avatar";

    IsoHeroCharacter();
    ~IsoHeroCharacter() override;

    TileRole tileRole() const override { return TileRole::Hero; }
    std::string animationSwf() const override;
    std::string animationSymbolName() const override;
    std::string animationUrl() const;
    double heroScale() const { return scale_; }
    IsoMovieClipAction* clipAction() const { return clipAction_; }

    void dispose() override;

protected:
    void onAnimationReady() override;

private:
    void init(const std::string& name);
    void scaleSymbol();

    IsoMovieClipAction* clipAction_ = nullptr;
    ListenerGroup hooks_;
    double scale_ = 1;
};

}  // namespace dvk::iso
