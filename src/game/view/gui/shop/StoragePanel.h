#pragma once
// A cell of the storage bag's grid: the frame bitmap and, with an entry,
// its picture and a click area that shows the entry in the bag's
// description area. An empty cell shows the frame only and ignores clicks.

#include <memory>

#include "game/model/player/BagItem.h"
#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"

namespace dvk {

class StoragePanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.EquipmentPanelBigBitmap";
    static constexpr double kSize = 70;

    StoragePanel();
    ~StoragePanel() override;
    void dispose() override;

    static Value valueOf(const BagItem& entry);
    static BagItem entryOf(const Value& v);

    const std::shared_ptr<Image>& picture() const { return picture_; }
    const SpritePtr& clickArea() const { return click_; }

protected:
    void layOut() override;

private:
    void clear();

    DisplayObjectPtr background_;
    std::shared_ptr<Image> picture_;
    SpritePtr click_;
    ListenerHandle clicks_;
};

}  // namespace dvk
