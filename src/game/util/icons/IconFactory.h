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

    // The loot drops' icons, and the icons no view shows yet.
    static std::shared_ptr<Bitmap> getLootCoinIcon(double w = 0) {
        return bitmapIcon("LootCoinIcon", w);
    }
    static std::shared_ptr<Bitmap> getLootEssenceIcon(double w = 0) {
        return bitmapIcon("LootEssenceIcon", w);
    }
    static std::shared_ptr<Bitmap> getLootEXPIcon(double w = 0) {
        return bitmapIcon("LootEXPIcon", w);
    }
    static std::shared_ptr<Bitmap> getLootEnergyIcon(double w = 0) {
        return bitmapIcon("LootEnergyIcon", w);
    }
    static std::shared_ptr<Bitmap> getLootCashIcon(double w = 0) {
        return bitmapIcon("LootCashIcon", w);
    }
    static std::shared_ptr<Bitmap> getActivityRankIcon(double w = 0) {
        return bitmapIcon("ActivityRankIcon", w);
    }
    static std::shared_ptr<Bitmap> getAlertIcon(double w = 0) { return bitmapIcon("AlertIcon", w); }
    static std::shared_ptr<Bitmap> getContinueBuildIcon(double w = 0) {
        return bitmapIcon("ContinueBuildIcon", w);
    }
    static std::shared_ptr<Bitmap> getPlantIcon(double w = 0) { return bitmapIcon("PlantIcon", w); }
    // Names without art of their own: the coin icon. `getExpIcon` is not
    // the experience icon (that is `getLevelIcon`).
    static std::shared_ptr<Bitmap> getTimeIcon(double w = 0) { return getCoinIcon(w); }
    static std::shared_ptr<Bitmap> getClockIcon(double w = 0) { return getCoinIcon(w); }
    static std::shared_ptr<Bitmap> getExpIcon(double w = 0) { return getCoinIcon(w); }
    static std::shared_ptr<Bitmap> getProfileIcon(double w = 0) { return getCoinIcon(w); }
    static std::shared_ptr<Bitmap> getGoalBrowserIcon(double w = 0) { return getCoinIcon(w); }
    static std::shared_ptr<Bitmap> getGiftIcon(double w = 0) { return getCoinIcon(w); }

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
    // The campaign map's markers: a battle under way and one won.
    static DisplayObjectPtr getPveFightingIcon(double width = 0) {
        return badge("PveFightingIcon", width);
    }
    static DisplayObjectPtr getPveCompletedIcon(double width = 0) {
        return badge("PveCompletedIcon", width);
    }
    // A new instance of the badge art, drawn through a bitmap cache.
    static DisplayObjectPtr badge(const std::string& art, double width = 0);

    // The one kept instance of a cursor ("Build", "HarvestCoin", ...).
    static DisplayObjectPtr cursor(const std::string& kind, double width = 0);
    static DisplayObjectPtr getBuildCursor(double w = 0) { return cursor("Build", w); }
    static DisplayObjectPtr getMoveCursor(double w = 0) { return cursor("Move", w); }
    static DisplayObjectPtr getClearCursor(double w = 0) { return cursor("Clear", w); }
    static DisplayObjectPtr getInvadeCursor(double w = 0) { return cursor("Invade", w); }
    static DisplayObjectPtr getHarvestCoinCursor(double w = 0) { return cursor("HarvestCoin", w); }
    static DisplayObjectPtr getHarvestEssenceCursor(double w = 0) {
        return cursor("HarvestEssence", w);
    }
    static DisplayObjectPtr getHarvestWoodCursor(double w = 0) { return cursor("HarvestWood", w); }
    static DisplayObjectPtr getHarvestOreCursor(double w = 0) { return cursor("HarvestOre", w); }
    static DisplayObjectPtr getHarvestAppleCursor(double w = 0) {
        return cursor("HarvestApple", w);
    }
    static DisplayObjectPtr getHarvestBananaCursor(double w = 0) {
        return cursor("HarvestBanana", w);
    }
    static DisplayObjectPtr getHarvestPotatoCursor(double w = 0) {
        return cursor("HarvestPotato", w);
    }
    static DisplayObjectPtr getHarvestMushroomCursor(double w = 0) {
        return cursor("HarvestMushroom", w);
    }
    static DisplayObjectPtr getHarvestGrapesCursor(double w = 0) {
        return cursor("HarvestGrapes", w);
    }
    static DisplayObjectPtr getHarvestMangoCursor(double w = 0) {
        return cursor("HarvestMango", w);
    }
    static DisplayObjectPtr getHarvestOrangeCursor(double w = 0) {
        return cursor("HarvestOrange", w);
    }
    static DisplayObjectPtr getHarvestTomatoCursor(double w = 0) {
        return cursor("HarvestTomato", w);
    }
    static DisplayObjectPtr getHarvestStrawberryCursor(double w = 0) {
        return cursor("HarvestStrawberry", w);
    }
    static DisplayObjectPtr getHarvestWatermelonCursor(double w = 0) {
        return cursor("HarvestWatermelon", w);
    }

    // Drops the kept cursors (a new art library).
    static void reset();

    // The sizing rule.
    static void size(DisplayObject& icon, double width);
};

}  // namespace dvk
