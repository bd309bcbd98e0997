#pragma once
// One entry of the formation editor's formation list: the formation's
// picture when the player has reached its unlock level, the picture of the
// formation to come for the first one he has not, nothing for the rest; the
// check mark on the default formation, the one selection frame behind the
// shown formation; a click shows the formation in the editor.

#include <cstdint>
#include <memory>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"

namespace dvk {

class zhenfaPopup;

class zhenfaPanel : public ListPanelItem {
public:
    static constexpr double kSize = 80;
    static constexpr const char* CHECK_ART = "dvk.gameUI.Check";
    static constexpr const char* NEXT_PICTURE = "zhenxing0";

    explicit zhenfaPanel(zhenfaPopup& editor);
    void dispose() override;

    std::int32_t formationId() const { return id_; }
    // What the entry shows: the formation, the one to come, or nothing.
    enum class Look { Empty, Unlocked, ToCome };
    Look look() const { return look_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const DisplayObjectPtr& check() const { return check_; }
    const SpritePtr& hitArea() const { return hit_; }
    // Puts the editor's selection frame behind this entry's picture.
    void takeSelectionFrame();

protected:
    void layOut() override;

private:
    void clear();
    void onClick();

    zhenfaPopup& editor_;
    std::int32_t id_ = 0;
    Look look_ = Look::Empty;
    SpritePtr hit_;
    std::shared_ptr<Image> picture_;
    DisplayObjectPtr check_;
    ListenerHandle click_;
};

}  // namespace dvk
