#pragma once
// The storage bag: the player's unworn gear and his material and energy
// items in a paged 3 x 3 grid with page points, a description area for the
// entry clicked and a sell button that sells one unit of it at once.
// Opening it clears the bag's new-gear and new-item counters; a swipe over
// it (a drag of at least 40 pixels) closes it like its close button.
//
// One instance per run (`instance`), built on first use and kept.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/player/BagItem.h"
#include "game/view/components/list/ScrollList.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class StoragePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.StoragePopup";
    static constexpr const char* POINT_ART = "dvk.gameUI.SwipPoints";
    static constexpr double kSwipe = 40;

    static StoragePopup& instance();
    static std::shared_ptr<StoragePopup> sharedInstance();
    static bool hasInstance();
    // As the HUD's bag button: rebuilt, then queued.
    static void open();

    void updateTab();
    void updateItemDiscription(const BagItem& entry);
    void sell();
    void close() { clickToClose(); }
    void clickToClose() override;

    const std::vector<BagItem>& entries() const { return entries_; }
    const std::optional<BagItem>& selected() const { return selected_; }
    std::string fieldText(const std::string& child) const;
    bool fieldVisible(const std::string& child) const;
    const std::shared_ptr<ScrollList>& grid() const { return grid_; }
    const SpritePtr& pagePoints() const { return points_; }
    const ClipPtr& sellButton() const { return button_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }

protected:
    StoragePopup();
    void init() override;
    void finishConstruction() override;

private:
    void setField(const std::string& child, const std::string& value, bool shown = true);
    void clearDescription();
    void makePoints();
    void onPress(MouseEvent& e);
    void onRelease(MouseEvent& e);

    std::vector<BagItem> entries_;
    std::optional<BagItem> selected_;
    std::optional<Point> pressedAt_;
    ClipPtr button_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<ScrollList> grid_;
    SpritePtr points_;
    ListenerHandle pageChange_, press_, release_;
};

}  // namespace dvk
