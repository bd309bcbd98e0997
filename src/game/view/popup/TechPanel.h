#pragma once
// A cell of the tech screen: one tech of its row (by unlock level) with its
// name, the player's level of it and its picture; a press learns the next
// level once the player level, the main city and the campaign allow it and
// the coins suffice. Its activation effect plays over it after learning.

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/components/shared/Image.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct Tech;

class TechPanel : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.TechPanel";
    static constexpr const char* EFFECT = "dvk.effect.TechActivate";
    static constexpr int kEffectLastFrame = 50;
    static constexpr double kEffectSeconds = 2;
    static constexpr int kPicture = 48;

    explicit TechPanel(int row);
    ~TechPanel() override;

    // Takes the tech when it belongs to this row; a cell of another row is
    // hidden and refuses it.
    bool refresh(const Tech& tech);
    void dispose();
    // The press: learns the next level, or says what is missing.
    void press();

    int row() const { return row_; }
    const Tech* tech() const { return tech_; }
    std::string childText(const std::string& name) const;
    bool buttonEnabled() const { return enabled_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const ClipPtr& effect() const { return effect_; }
    // The gate messages of learning the level, joined by ";"; empty when
    // every gate is passed.
    static std::string gateMessages(const Tech& tech, std::int32_t targetLevel);

    // "frame": the activation effect's frame; the rest as any display object.
    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

private:
    std::int32_t playerLevelOf() const;
    void showLevel();
    void playEffect();

    int row_;
    const Tech* tech_ = nullptr;
    ClipPtr art_, button_, effect_;
    std::shared_ptr<Image> picture_;
    bool enabled_ = false;
    double effectFrame_ = 1;
    ListenerHandle click_;
};

}  // namespace dvk
