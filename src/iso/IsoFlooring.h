#pragma once
// A floor tile of a tileset, and a sprite holding a prepared picture of the
// floor. Nothing on the home map makes either yet.

#include <string>

#include "iso/IDisposable.h"
#include "iso/IsoStaticEntity.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::iso {

class IsoFlooring : public IsoStaticEntity {
public:
    static constexpr const char* GROUND = "Ground";
    static constexpr const char* SKY = "Sky";

    IsoFlooring(std::string cacheKey, std::string tileset)
        : IsoStaticEntity(std::move(cacheKey)), tileset_(std::move(tileset)) {}

    const std::string& tileset() const { return tileset_; }
    // The key's last two letters when they are a diagonal facing, else "".
    std::string facing() const;
    bool isWalkable() const override { return isType(GROUND); }
    bool isBuildable() const override { return isType(GROUND); }
    std::string assetURL() const override;
    std::string toXMLElement() const;

private:
    std::string tileset_;
};

class IsoFloorSnapshot : public IsoSprite, public IDisposable {
public:
    explicit IsoFloorSnapshot(DisplayObjectPtr picture) : picture_(std::move(picture)) {
        setSprites({picture_});
    }
    const DisplayObjectPtr& picture() const { return picture_; }
    void dispose() override {
        setSprites({});
        container()->removeChildren();
        picture_.reset();
    }

private:
    DisplayObjectPtr picture_;
};

}  // namespace dvk::iso
