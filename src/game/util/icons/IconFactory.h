#pragma once
// Icons of the UI art library. Bitmap icons are new bitmaps over their own
// copy of the art's pixels; each cursor kind is one kept instance; badges
// (corps, critical skills, map markers) are new instances of their art.
// Any width other than 0 sets the icon's width and scales its height by the
// same factor. Art the library lacks gives an empty picture and a log line.

#include <string>
#include <vector>

#include "game/util/icons/RewardRecords.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class IconFactory {
public:
    IconFactory() = delete;

    // A new bitmap of the art, sized by the rule.
    static std::shared_ptr<Bitmap> bitmapIcon(const std::string& art, double width = 0);
    static std::shared_ptr<Bitmap> getCoinIcon(double w = 0) { return bitmapIcon("coinIcon", w); }
    static std::shared_ptr<Bitmap> getEssenceIcon(double w = 0) {
        return bitmapIcon("grainIcon", w);
    }
    static std::shared_ptr<Bitmap> getLevelIcon(double w = 0) { return bitmapIcon("expIcon", w); }
    static std::shared_ptr<Bitmap> getMoneyIcon(double w = 0) { return bitmapIcon("moneyIcon", w); }
    static std::shared_ptr<Bitmap> getEnergyIcon(double w = 0) {
        return bitmapIcon("energyIcon", w);
    }
    static std::shared_ptr<Bitmap> getSocialxpbadIcon(double w = 0) {
        return bitmapIcon("BadExpIcon", w);
    }
    static std::shared_ptr<Bitmap> getQCostIcon(double w = 0) { return bitmapIcon("QCostIcon", w); }
    static std::shared_ptr<Bitmap> getSleepIcon(double w = 0) { return bitmapIcon("SleepIcon", w); }
    static std::shared_ptr<Bitmap> getSpeedUpIcon(double w = 0) {
        return bitmapIcon("SpeedUpIcon", w);
    }

    // The resource icon of a type word, or nullptr for any other word.
    static std::shared_ptr<Bitmap> getIconByType(const std::string& type, int width = 30);

    // One picture per entry of a reward text ("Kind:id:count,..."), in its
    // order. An entry whose record is missing, and an account value without
    // an icon, get an empty placeholder, so the list never holds a null;
    // unknown kinds and items of other kinds give no entry.
    static std::vector<DisplayObjectPtr> getGeneralRewardIcon(const std::string& rewards,
                                                              double width, double height,
                                                              const RewardRecords& records);

    // The VIP badge: on the "qq_pengyou" platform the small badge below
    // width 25 and the big one (natural size) from 25 on; elsewhere the star.
    static DisplayObjectPtr getVIPIcon(const std::string& snsId, double width = 0);
    // The level digit 1 to 8 at natural size, or nullptr.
    static DisplayObjectPtr getVipLevelIcon(int level);
    // The badge with the digit in its bottom-right corner.
    static std::shared_ptr<DisplayContainer> getVIPIconNum(const std::string& snsId,
                                                           double width = 0, int level = 0);

    // A new badge for corps 1 to 5, or nullptr.
    static DisplayObjectPtr getCorpsIcon(int corps, double width = 0, int frame = 2);
    static DisplayObjectPtr getCritSkillIcon(int id, double width = 0);

    // The one kept instance of a cursor ("Build", "HarvestCoin", ...).
    static DisplayObjectPtr cursor(const std::string& kind, double width = 0);
    static DisplayObjectPtr getBuildCursor(double w = 0) { return cursor("Build", w); }
    static DisplayObjectPtr getMoveCursor(double w = 0) { return cursor("Move", w); }
    static DisplayObjectPtr getClearCursor(double w = 0) { return cursor("Clear", w); }

    // Drops the kept cursors (a new art library).
    static void reset();

    // The sizing rule.
    static void size(DisplayObject& icon, double width);
};

}  // namespace dvk
