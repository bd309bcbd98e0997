#pragma once
// A decoration, road or wall of the player on the map. The kind answers the
// fixed defaults; the prop view answers from the prop record's type.

#include "iso/IsoAssetEntity.h"

namespace dvk::iso {

class IsoProp : public IsoAssetEntity {
public:
    explicit IsoProp(AbstractGamePlayerAssectObject& record);
    static std::string cacheKeyFor(const AbstractGamePlayerAssectObject& record);

    virtual int type() const { return 0; }
    // Roads and walls show frame code - 1 of their skin (the view).
    virtual void changeSkin(int /*code*/) {}
    bool isBuildable() const override { return false; }

protected:
    const char* assetUrlKey() const override { return "prop_assets_url"; }
    bool dropsRecordOnDispose() const override { return false; }
    std::string xmlName() const override { return "Prop"; }
};

// A piece of garbage to be cleared.
class IsoGarbage : public IsoAssetEntity {
public:
    explicit IsoGarbage(AbstractGamePlayerAssectObject& record);
    bool isBuildable() const override { return false; }
    bool isGarbage() const override { return true; }
    std::string toXMLElement() const;

protected:
    const char* assetUrlKey() const override { return "others_assets_url"; }
    std::string xmlName() const override { return "Garbage"; }
};

}  // namespace dvk::iso
