#include "game/util/icons/IconFactory.h"

#include <map>

#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

std::map<std::string, DisplayObjectPtr>& cursors() {
    static std::map<std::string, DisplayObjectPtr> kept;
    return kept;
}

DisplayObjectPtr instanceOf(const std::string& art) {
    DisplayObjectPtr made =
        SymbolRegistry::global().has(art) ? SymbolRegistry::global().create(art) : nullptr;
    if (!made) log::error("icons: no art named " + art);
    return made;
}

}  // namespace

void IconFactory::size(DisplayObject& icon, double width) {
    if (width == 0) return;
    double w = icon.width(), h = icon.height();
    if (w <= 0) return;
    icon.setWidth(width);
    icon.setHeight(h * width / w);
}

std::shared_ptr<Bitmap> IconFactory::bitmapIcon(const std::string& art, double width) {
    BitmapDataPtr pixels =
        SymbolRegistry::global().has(art) ? SymbolRegistry::global().bitmapData(art) : nullptr;
    if (!pixels) {
        log::error("icons: no picture named " + art + "; an empty one stands in");
        return std::make_shared<Bitmap>(BitmapData::create(1, 1, 0), true);
    }
    auto icon = std::make_shared<Bitmap>(pixels->clone(), true);
    size(*icon, width);
    return icon;
}

std::shared_ptr<Bitmap> IconFactory::getIconByType(const std::string& type, int width) {
    if (type == "coin") return getCoinIcon(width);
    if (type == "exp") return getLevelIcon(width);
    if (type == "essence") return getEssenceIcon(width);
    if (type == "energy") return getEnergyIcon(width);
    if (type == "points") return getMoneyIcon(width);
    if (type == "socialxpbad") return getSocialxpbadIcon(width);
    return nullptr;
}

DisplayObjectPtr IconFactory::getVIPIcon(const std::string& snsId, double width) {
    if (snsId == "qq_pengyou") return width < 25 ? bitmapIcon("Vip", width) : bitmapIcon("VipBig");
    return bitmapIcon("VipStar", width);
}

DisplayObjectPtr IconFactory::getVipLevelIcon(int level) {
    if (level < 1 || level > 8) return nullptr;
    return bitmapIcon("Vip" + std::to_string(level));
}

std::shared_ptr<DisplayContainer> IconFactory::getVIPIconNum(const std::string& snsId, double width,
                                                             int level) {
    auto box = std::make_shared<DisplayContainer>();
    DisplayObjectPtr badge = getVIPIcon(snsId, width);
    box->addChild(badge);
    if (DisplayObjectPtr digit = getVipLevelIcon(level)) {
        digit->setX(badge->width() - digit->width());
        digit->setY(badge->height() - digit->height());
        box->addChild(digit);
    }
    return box;
}

DisplayObjectPtr IconFactory::getCorpsIcon(int corps, double width, int) {
    static const char* arts[] = {"BubingIcon", "GongbingIcon", "QiangbingIcon", "QibingIcon",
                                 "XunshouIcon"};
    if (corps < 1 || corps > 5) return nullptr;
    DisplayObjectPtr icon = instanceOf(arts[corps - 1]);
    if (icon) {
        icon->setCacheAsBitmap(true);
        size(*icon, width);
    }
    return icon;
}

DisplayObjectPtr IconFactory::getCritSkillIcon(int id, double width) {
    if (id < 1 || id > 5) return nullptr;
    DisplayObjectPtr icon = instanceOf("CritSkill" + std::to_string(id));
    if (icon) {
        icon->setCacheAsBitmap(true);
        size(*icon, width);
    }
    return icon;
}

DisplayObjectPtr IconFactory::cursor(const std::string& kind, double width) {
    DisplayObjectPtr& kept = cursors()[kind];
    if (!kept) {
        kept = instanceOf(kind + "Cursor");
        if (!kept) kept = std::make_shared<Bitmap>(BitmapData::create(1, 1, 0));
        kept->setCacheAsBitmap(true);
    }
    size(*kept, width);
    return kept;
}

void IconFactory::reset() {
    cursors().clear();
}

}  // namespace dvk
