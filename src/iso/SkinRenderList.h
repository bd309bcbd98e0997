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
    void clear() {
        entities_.clear();
        ++removals_;
    }
    const std::vector<IsoStaticEntity*>& entities() const { return entities_; }
    // Bumped by every removal: a walk over a copy of the list asks
    // contains() only once an entity left during it.
    unsigned long removals() const { return removals_; }

private:
    std::vector<IsoStaticEntity*> entities_;
    unsigned long removals_ = 0;
};

}  // namespace dvk::iso
