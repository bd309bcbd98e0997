#pragma once
// An iso object whose picture is a list of display objects (its sprites),
// stacked in its container in list order.

#include <vector>

#include "runtime/iso/IsoDisplayObject.h"

namespace dvk::iso {

class IsoSprite : public IsoDisplayObject {
public:
    const std::vector<DisplayObjectPtr>& sprites() const { return sprites_; }
    void setSprites(std::vector<DisplayObjectPtr> sprites);

protected:
    void renderContent() override;

private:
    std::vector<DisplayObjectPtr> sprites_;
};

}  // namespace dvk::iso
