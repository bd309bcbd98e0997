#pragma once
// The game's one local store, named "qov_pro" at the path "/". Its keys:
// "playerPackageObj", "playerUnreleasePetCount", the sound manager's
// "TavroSoundManager.LAST_SAVED_VOLUME:<group>", "PREFERRED_ISO_ZOOM",
// "ActivityRankPopup", "tutorial_stepid", "shopMenuIndex_new".

#include <memory>
#include <optional>
#include <string_view>

#include "game/util/Singleton.h"
#include "so/IShareObjectManager.h"
#include "so/SharedObjectManager.h"

namespace dvk {

class GameShareObjectStorage : public Singleton<GameShareObjectStorage>,
                               public IShareObjectManager {
  public:
    static constexpr const char* kClassName = "dvk::GameShareObjectStorage";
    static constexpr const char* DVK_LSO_STRING = "qov_pro";

    explicit GameShareObjectStorage(Guard g);
    // Over another manager (tests, other folders).
    GameShareObjectStorage(Guard g, std::unique_ptr<IShareObjectManager> manager);

    bool add(std::string_view key, const Value& value) override;
    bool clearKey(std::string_view key) override;
    bool clear() override;
    Value get(std::string_view key) override;
    bool saveBitmapData(const StoredBitmap& bitmap, std::string_view key = "bit") override;
    std::optional<StoredBitmap> getBtimapData(std::string_view key) override;

    // Replaces the one instance by one over the given manager.
    static GameShareObjectStorage& installInstance(std::unique_ptr<IShareObjectManager> manager);

  private:
    std::unique_ptr<IShareObjectManager> manager_;
};

}  // namespace dvk
