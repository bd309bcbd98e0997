#pragma once
// The entities whose skins animate, in order of registration, each once.
// Static entities register from their skin build and leave on dispose; the
// skin renderer of the home map walks the list once per display frame.

#include <vector>

#include "game/util/Singleton.h"

namespace dvk::iso {

class IsoStaticEntity;

class SkinRenderList : public Singleton<SkinRenderList> {
public:
    static constexpr const char* kClassName = "dvk::iso::SkinRenderList";
    explicit SkinRenderList(Guard g) : Singleton(g) {}

    void add(IsoStaticEntity* e);
    void remove(IsoStaticEntity* e);
    bool contains(const IsoStaticEntity* e) const;
    void clear() { entities_.clear(); }
    const std::vector<IsoStaticEntity*>& entities() const { return entities_; }

private:
    std::vector<IsoStaticEntity*> entities_;
};

}  // namespace dvk::iso
