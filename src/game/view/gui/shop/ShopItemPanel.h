#pragma once
// One cell of the build shop's item grid: an offer's picture, name and
// price, or why it is still locked. A click buys the offer: buildings and
// props go to placement (which charges them), pets are bought from the
// server and then placed, items are charged and credited at once; offers
// with an exchange price are exchanged for exchange coins instead. Lock
// and price are decided at each layout, and checked again at each click.

#include <memory>
#include <string>

#include "game/model/player/ResourceChange.h"
#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"
#include "runtime/display/TextField.h"

namespace dvk {

struct ShopItem;
struct ShopHost;

class ShopItemPanel : public ListPanelItem {
public:
    static constexpr const char* PANEL = "dvk.gameUI.shopPanelBitmap";
    static constexpr double WIDTH = 168, HEIGHT = 158;
    static constexpr int VIP_DISCOUNT = 1;
    static constexpr std::uint32_t PRICE_SHORT_COLOUR = 0xFF0000;

    ShopItemPanel();
    ~ShopItemPanel() override;
    void dispose() override;

    // The grid's entry of an offer, and the offer of an entry (none for an
    // empty cell or an entry naming no offer).
    static Value entryOf(const ShopItem& offer);
    static const ShopItem* offerOf(const Value& entry);

    // The points charged for a points price.
    static int getCost(int price);
    static int getVipCost(int price);
    // The address of the offer's picture.
    static std::string pictureUrl(const ShopItem& offer);
    // Why the offer is locked; empty when it is not.
    static std::string isLock(const ShopItem& offer);
    // Whether the player owns as many of the offer's building as his main
    // city allows.
    static bool checkBuildingMaxNum(const ShopItem& offer);
    // The running tutorial step points at this offer (or at every offer).
    static bool inUserHelpProgress(const ShopItem& offer);
    // The program's hand-offs (placement, the HUD registry).
    static void setHost(ShopHost host);
    static const ShopHost& host();

    const ShopItem* offer() const { return offer_; }
    const ResourceChange& costInfo() const { return costInfo_; }
    // Whether a click reaches buy or exchange.
    bool clickable() const { return clickable_; }
    bool darkened() const { return darkened_; }
    const std::shared_ptr<TextField>& costText() const { return costText_; }
    const std::shared_ptr<TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const DisplayObjectPtr& priceIcon() const { return priceIcon_; }
    const SpritePtr& body() const { return body_; }

    void buy();
    void exchange();
    // The cell's click.
    void click();

protected:
    void layOut() override;

private:
    void clear();
    void showPrice(const std::string& iconType, int amount, std::uint32_t colour);
    void showLock(const std::string& lock);
    void registerForTutorial();
    void buyPet();
    // False when nothing was bought (the shop stays).
    bool buyItem();

    const ShopItem* offer_ = nullptr;
    ResourceChange costInfo_;
    bool clickable_ = false, darkened_ = false, exchangeClick_ = false;
    SpritePtr body_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<TextField> costText_, nameText_;
    DisplayObjectPtr priceIcon_;
    ListenerHandle click_, added_;
};

}  // namespace dvk
