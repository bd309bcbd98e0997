#pragma once
// A static entity bound to one owned record of the player: the kinds build
// their skin key from it, follow its facing and name their asset library
// from an address template of the environment.

#include <string>

#include "iso/IsoStaticEntity.h"

namespace dvk {
class AbstractGamePlayerAssectObject;
}

namespace dvk::iso {

class IsoAssetEntity : public IsoStaticEntity {
public:
    static constexpr const char* DELIMITER = "_";

    // Takes the record's facing and tile (no tiles until put on a map).
    IsoAssetEntity(AbstractGamePlayerAssectObject& record, std::string cacheKey);

    AbstractGamePlayerAssectObject* record() const { return record_; }
    // A new record of the same object (its server id arrived in another).
    void setRecord(AbstractGamePlayerAssectObject& record) { record_ = &record; }
    // A new facing changes the key's facing part, the record and the skin,
    // and takes the tiles again; the same facing does nothing.
    void setDirection(const std::string& d) override;
    std::string assetURL() const override;
    void dispose() override;

protected:
    // The environment key of the address template.
    virtual const char* assetUrlKey() const = 0;
    // Drop the record on dispose (props keep theirs).
    virtual bool dropsRecordOnDispose() const { return true; }

private:
    AbstractGamePlayerAssectObject* record_;
};

}  // namespace dvk::iso
