#pragma once
// The land covers of the home map: the expansion state of the tiles, a
// block cover on every block of the home that is not bought (overlay
// layer) paired with an ExpansionCover over the block (expansion-cover
// layer), the block frame (move-grid cover layer) and the shared info
// panel (overlay layer, above the covers).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "iso/ILandCoverMap.h"

namespace dvk {

class GameMap;
class Player;
class TextField;

namespace iso {
class IsoExtendCover;
}

class GameMapCovers : public iso::ILandCoverMap {
public:
    explicit GameMapCovers(GameMap& map);
    ~GameMapCovers() override;

    // The layout pass: marks the tiles of the owner's bought blocks (the
    // active player at home, else the visited neighbour; every tile without
    // one) and, at home on the first pass of a map, lays the block covers;
    // every pass pairs each cover with a new ExpansionCover.
    void createPlayerExpansionMapLayout(bool home = true);
    // Marks the block's 64 tiles bought and runs the layout pass again.
    void clearPlayerExpansionMapLayout(const GridPoint& origin) override;
    bool checkExpasioned(const GridPoint& origin) const override;
    // Puts a block cover into a stage layer and lists it.
    void addIsoExtendCover(const std::shared_ptr<iso::IsoExtendCover>& cover,
                           std::string_view layer);
    void removeIsoExtendCover(iso::IsoExtendCover* cover) override;
    void changeIsoExpansionInfoText(const std::string& text) override;
    // Forgets the covers of the map (they are disposed).
    void dispose();

    iso::IsoExpansionCover* isoExpansionUICover() override { return frame_.get(); }
    iso::IsoSprite* isoExpansionInfo() override;
    TextField* isoExpansionInfoText();
    const std::vector<std::shared_ptr<iso::IsoExtendCover>>& extendCovers() const {
        return covers_;
    }
    bool isExtendCoverInit() const { return coversMade_; }

    iso::IsoStage* coverStage() const override;
    bool expansionTargetInfoIsShowing() const override;

private:
    const Player* owner(bool home) const;
    void placeInfoPanel();
    // The tiles of the size by size square at `origin` join the bought land.
    void markBought(const GridPoint& origin, int size);
    void pair(iso::IsoExtendCover& cover);

    GameMap& map_;
    std::shared_ptr<iso::IsoExpansionCover> frame_;
    std::vector<std::shared_ptr<iso::IsoExtendCover>> covers_;
    bool coversMade_ = false;
    bool home_ = true;
};

}  // namespace dvk
