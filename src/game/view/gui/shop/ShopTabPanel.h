#pragma once
// One cell of the build shop's tab grid: the cell face, the tab's picture
// and its name; a click opens the tab's offers.

#include <memory>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"
#include "runtime/display/TextField.h"

namespace dvk {

class ShopTabPanel : public ListPanelItem {
public:
    ShopTabPanel();
    ~ShopTabPanel() override;
    void dispose() override;

    // The tab number n (1 to 5) of the entry {index: n}; 0 for none.
    int index() const;
    const std::shared_ptr<TextField>& label() const { return label_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const SpritePtr& body() const { return body_; }
    // The cell's click.
    void click();

protected:
    void layOut() override;

private:
    void clear();

    SpritePtr body_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<TextField> label_;
    ListenerHandle click_;
};

}  // namespace dvk
