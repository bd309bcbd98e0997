/*
 * Makes icons from the symbol registry and from the lookups in RewardRecords. Bitmap icons go
 * through bitmapIcon(), badges through badge() and cursors through cursor(), and all three apply
 * size() to scale them. getGeneralRewardIcon() parses a reward text and picks a source for each
 * entry by its kind. The one state kept here is the cursor map, which lasts until reset().
 */
#include "game/util/icons/IconFactory.h"

#include <algorithm>
#include <map>

#include "game/util/MapConfig.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// A function-local static is built on first use, so it does not depend on the initialization order
// of other sources.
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

// Keeps empty parts: "a::b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(by, from);
        // At the last part `at` is npos, so the count is huge and substr() clips it to the end of
        // the text.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The quality after the first "_" of a count field, 0 when there is none.
int gearQuality(const std::string& count) {
    // "1_3" and "1_3_x" both give 3; "1" and "1_" give 0.
    std::size_t at = count.find('_');
    if (at == std::string::npos) return 0;
    std::string rest = count.substr(at + 1);
    rest = rest.substr(0, rest.find('_'));
    // Digits only and at most nine of them, so std::stoi() can neither throw nor exceed a 32-bit
    // int.
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos ||
        rest.size() > 9)
        return 0;
    return std::stoi(rest);
}

DisplayObjectPtr placeholder(const std::string& entry, const std::string& why) {
    log::error("icons: reward \"" + entry + "\": " + why + "; an empty picture stands in");
    return std::make_shared<DisplayContainer>();
}

}  // namespace

std::vector<DisplayObjectPtr> IconFactory::getGeneralRewardIcon(const std::string& rewards,
                                                                double width, double height,
                                                                const RewardRecords& records) {
    std::vector<DisplayObjectPtr> icons;
    if (rewards.empty()) return icons;
    const MapConfig& config = MapConfig::getInstance();
    auto picture = [&](const std::string& url) -> DisplayObjectPtr {
        // An unset callback and a null result both end in the placeholder, so icons never receives
        // a null from here.
        DisplayObjectPtr shown = records.picture ? records.picture(url, width, height) : nullptr;
        return shown ? shown : placeholder(url, "no picture maker");
    };
    for (const std::string& entry : split(rewards, ',')) {
        std::vector<std::string> fields = split(entry, ':');
        // Pads short entries so that the three references below exist. It must run before they are
        // bound, since resizing can move the strings.
        fields.resize(std::max<std::size_t>(fields.size(), 3));
        const std::string &kind = fields[0], &id = fields[1], &count = fields[2];
        if (kind == "Pet") {
            // An unset lookup counts as a record not found, here and for the other kinds.
            auto key = records.petKey ? records.petKey(id) : std::nullopt;
            icons.push_back(
                key ? picture(MapConfig::fillTemplate(config.getValue("petIcon_assets_url"), *key))
                    : placeholder(entry, "no pet " + id));
        } else if (kind == "Item") {
            auto item = records.item ? records.item(id) : std::nullopt;
            if (!item) {
                icons.push_back(placeholder(entry, "no item " + id));
            } else if (item->dataType == "Account") {
                // A type containing "gem" is swapped for the word playerOre gives. Without that
                // lookup the word is empty, getIconByType() returns null and the placeholder steps
                // in.
                std::string word = item->type;
                if (word.find("gem") != std::string::npos)
                    word = records.playerOre ? records.playerOre(item->type) : "";
                // The width loses its fraction here, and height is not used for these icons.
                DisplayObjectPtr icon = getIconByType(word, static_cast<int>(width));
                icons.push_back(icon ? icon : placeholder(entry, "no icon for \"" + word + "\""));
            } else if (item->dataType == "Package") {
                // Items of another dataType add nothing, so positions in the result need not match
                // positions in the text.
                icons.push_back(picture(config.getItemAssectUrl(item->key)));
            }
        } else if (kind == "Skill") {
            auto key = records.skillKey ? records.skillKey(id) : std::nullopt;
            icons.push_back(key ? picture(MapConfig::fillTemplate(config.skill_assect_url(), *key))
                                : placeholder(entry, "no skill " + id));
        } else if (kind == "HorseTicket") {
            icons.push_back(picture(config.getItemAssectUrl("HorseTicket")));
        } else if (kind == "Equipment") {
            auto key =
                records.equipmentKey ? records.equipmentKey(id, gearQuality(count)) : std::nullopt;
            icons.push_back(key ? picture(config.getEquipmentAssectUrl(*key))
                                : placeholder(entry, "no equipment " + id));
        }
    }
    return icons;
}

void IconFactory::size(DisplayObject& icon, double width) {
    if (width == 0) return;
    // Both sizes are read before either setter runs, so the factor comes from the unscaled icon:
    // 40 by 20 at width 30 becomes 30 by 15.
    double w = icon.width(), h = icon.height();
    // Guards the division below against an icon without width.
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
    // The clone keeps changes to this icon's pixels away from the registry's data and from other
    // icons.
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
    // The default width 0 is below 25 and so gives the small badge at natural size; the big one
    // ignores the width passed.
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
    // The badge can be used unchecked because bitmapIcon() does not return null.
    box->addChild(badge);
    // Levels outside 1 to 8, including the default 0, leave the badge alone in the box.
    if (DisplayObjectPtr digit = getVipLevelIcon(level)) {
        digit->setX(badge->width() - digit->width());
        digit->setY(badge->height() - digit->height());
        box->addChild(digit);
    }
    return box;
}

// Unlike bitmapIcon(), returns nullptr when the art is missing, so callers must check.
DisplayObjectPtr IconFactory::badge(const std::string& art, double width) {
    DisplayObjectPtr icon = instanceOf(art);
    if (icon) {
        icon->setCacheAsBitmap(true);
        size(*icon, width);
    }
    return icon;
}

DisplayObjectPtr IconFactory::getCorpsIcon(int corps, double width, int) {
    static const char* arts[] = {"BubingIcon", "GongbingIcon", "QiangbingIcon", "QibingIcon",
                                 "XunshouIcon"};
    // Keeps the index within the five names: corps 1 uses arts[0] and corps 5 arts[4]. The unnamed
    // last parameter has no effect.
    if (corps < 1 || corps > 5) return nullptr;
    return badge(arts[corps - 1], width);
}

DisplayObjectPtr IconFactory::getCritSkillIcon(int id, double width) {
    if (id < 1 || id > 5) return nullptr;
    return badge("CritSkill" + std::to_string(id), width);
}

DisplayObjectPtr IconFactory::cursor(const std::string& kind, double width) {
    // operator[] adds a null entry for a new kind, and the reference lets the code below fill that
    // entry in place.
    DisplayObjectPtr& kept = cursors()[kind];
    if (!kept) {
        kept = instanceOf(kind + "Cursor");
        if (!kept) kept = std::make_shared<Bitmap>(BitmapData::create(1, 1, 0));
        kept->setCacheAsBitmap(true);
    }
    // Runs on the shared instance at each call, so a new width also changes the cursor for code
    // already holding it, and width 0 leaves the size set last.
    size(*kept, width);
    return kept;
}

void IconFactory::reset() {
    // Cursors still held elsewhere live on through their shared pointers; the next cursor() call
    // makes a new instance.
    cursors().clear();
}

}  // namespace dvk
