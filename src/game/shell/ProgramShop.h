#pragma once
// The program's shop port: the missing-resource prompt and the build shop;
// production is still answered by the interim production screen.

#include "game/services/IShopService.h"

namespace dvk {

class ProgramShop : public IShopService {
public:
    explicit ProgramShop(IShopService& production) : production_(production) {}

    void showNeedResource(const std::vector<ResourceShortfall>& shortfalls,
                          std::function<void(int)> completion) override;
    void showShop() override;
    void openProduce(MapObjectRefPtr building) override { production_.openProduce(building); }

private:
    IShopService& production_;
};

}  // namespace dvk
