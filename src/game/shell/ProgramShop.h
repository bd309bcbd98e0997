#pragma once
// The program's shop port: the missing-resource prompt, the build shop and
// a building's production screen.

#include "game/services/IShopService.h"

namespace dvk {

class ProgramShop : public IShopService {
public:
    void showNeedResource(const std::vector<ResourceShortfall>& shortfalls,
                          std::function<void(int)> completion) override;
    void showShop() override;
    void openProduce(MapObjectRefPtr building) override;
};

}  // namespace dvk
