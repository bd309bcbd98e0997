/*
 * Turns one bag entry into a display object with its icon, count and hover name. make() does all
 * the building and is what sets art_, which the size methods read without a check, so a panel
 * should come from make() and not from the bare constructor.
 */
#include "game/view/popup/vip/VipRewardPanel.h"

#include "game/model/player/ModelText.h"
#include "game/services/GameServices.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/icons/GameRewardRecords.h"
#include "game/view/popup/vip/VipBoards.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {

std::shared_ptr<VipRewardPanel> VipRewardPanel::make(const std::string& entry) {
    auto art = SymbolRegistry::global().createClip(ART);
    if (!art) {
        GameLog::printError("VIP board: no art ", ART);
        return nullptr;
    }
    auto panel = std::make_shared<VipRewardPanel>();
    panel->entry_ = entry;
    panel->art_ = art;
    panel->addChild(art);
    const auto fields = splitText(entry, ':');
    // The count field and the icon slot are each optional: art without one of them still gives a
    // panel, just without that part.
    if (auto count = art->getChild<TextField>("t1"))
        count->setText("X" + (fields.size() >= 3 ? fields[2] : std::string()));
    if (auto slot = art->getChild<DisplayContainer>("c1")) {
        auto icons =
            IconFactory::getGeneralRewardIcon(entry, ICON_SIDE, ICON_SIDE, gameRewardRecords());
        if (!icons.empty()) slot->addChild(icons.front());
    }
    // Looked up once here and copied, so hovering needs neither the entry nor the panel.
    const std::string name = vipboards::entryName(entry);
    panel->over_ = panel->listen(MouseEvent::ROLL_OVER, [name](Event&) {
        services().hoverTip().updateLabel(name);
        services().hoverTip().show();
    });
    panel->out_ = panel->listen(MouseEvent::ROLL_OUT, [](Event&) { services().hoverTip().hide(); });
    return panel;
}

// The qualified call picks DisplayObject's own width and bypasses any override in the clip's
// class.
double VipRewardPanel::panelWidth() const {
    return art_->DisplayObject::width();
}

double VipRewardPanel::panelHeight() const {
    return art_->DisplayObject::height();
}

}  // namespace dvk
