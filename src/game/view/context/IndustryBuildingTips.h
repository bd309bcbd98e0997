#pragma once
// The information panel over a producing building: the building's name,
// the product's picture and name, the time left counting down on every
// display frame, a fixed line and the level. Houses and government
// buildings show the coin icon and the text of "coin" in place of a
// product. The panel keeps its screen size at any zoom. show fills it and
// fades it in; hide makes it invisible at once.

#include <memory>
#include <optional>
#include <string>

#include "game/util/TimePeriod.h"
#include "game/view/components/shared/Image.h"
#include "iso/IsoBuilding.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {

class IndustryBuildingTips : public iso::IsoSprite {
public:
    static constexpr const char* ART = "dvk.gameUI.IndustryBuildingTips";
    static constexpr double kFadeSeconds = 0.3;

    explicit IndustryBuildingTips(iso::IsoBuilding& building);
    ~IndustryBuildingTips() override;

    void show(double seconds = kFadeSeconds, double delay = 0);
    void hide() { container()->setVisible(false); }
    void dispose();

    const DisplayObjectPtr& panel() const { return panel_; }
    std::shared_ptr<TextField> text(const char* name) const;
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const std::shared_ptr<Bitmap>& coinIcon() const { return coin_; }
    bool countingDown() const { return frames_.active(); }

private:
    void fill();
    void reposition();
    void countDown();
    void onTownZoom();

    std::weak_ptr<iso::IsoMapEntity> building_;
    iso::IsoBuilding* raw_;
    DisplayObjectPtr panel_;
    std::shared_ptr<DisplayContainer> content_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<Bitmap> coin_;
    std::string loadedUrl_;
    std::optional<TimePeriod> period_;
    ListenerHandle frames_, zoom_;
};

}  // namespace dvk
