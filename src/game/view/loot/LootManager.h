#pragma once
// The drops of the shown map: makes each drop the model asks for, keeps it
// until it has faded, and ends every drop (placed or not yet) when the map
// goes. It is the program's loot port once its layers are set.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/ILootService.h"
#include "game/util/Singleton.h"
#include "game/view/loot/LootItemIcon.h"
#include "game/view/loot/LootScene.h"

namespace dvk {

class LootManager : public Singleton<LootManager>, public ILootService {
public:
    static constexpr const char* kClassName = "dvk::LootManager";
    explicit LootManager(Guard g) : Singleton(g) {}
    ~LootManager() override;

    // The stage, the flight layer and the HUD's bar lookup. The settings are
    // read from the game settings on the first call.
    void attach(std::weak_ptr<iso::IsoStage> stage, std::weak_ptr<DisplayContainer> flightLayer,
                std::function<std::optional<Point>(LootTarget)> targetPoint = nullptr);
    // Tests give fixed settings and a fixed random source.
    void setSettings(const LootSettings& settings);
    void setRandom(std::function<double()> random) { scene_.random = std::move(random); }

    bool canDrop(const LootDrop& drop) override;
    void showLootIcon(const LootDrop& drop, double x, double y, double z) override;

    // Ends every drop and every drop not yet placed; for the map's
    // tear-down.
    void clear();

    const std::vector<LootItemIconPtr>& drops() const { return drops_; }

private:
    void forget(LootItemIcon& drop);

    LootScene scene_;
    bool settingsRead_ = false;
    std::vector<LootItemIconPtr> drops_;
};

}  // namespace dvk
