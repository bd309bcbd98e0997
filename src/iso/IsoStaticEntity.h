#pragma once
// A map entity that stands still and shows a skin: the symbol named by its
// skin key, whose anchor child "grid" lands on the entity's tile origin and
// whose frames come ready-made from the symbol library (one atlas picture
// and offset per frame). Entities of one key share the frames through the
// skin cache; skins of more than one frame animate through the skin
// renderer. A skin that is not there yet shows the placeholder of the
// footprint's size.
//
// Make them with create<T>(...): the skin is built once the object is whole,
// so that the kind's key, address and road flags take part.

#include <memory>
#include <string>
#include <vector>

#include "game/model/IsoMapEntityCache.h"
#include "iso/IsoMapEntity.h"

namespace dvk {
class IPlayerAsset;
}

namespace dvk::iso {

class IsoStaticEntity : public IsoMapEntity {
public:
    static constexpr const char* GRID_INSTANCE_NAME = "grid";

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto e = std::make_shared<T>(std::forward<Args>(args)...);
        e->initialize();
        return e;
    }

    explicit IsoStaticEntity(std::string cacheKey = {});
    ~IsoStaticEntity() override;

    // The skin cache switch of the run.
    static bool cacheEnabled();
    static void setCacheEnabled(bool on);

    // (Re)builds the skin for the current key and sends READY.
    void initialize();
    // Shows the shared placeholder of a square footprint (sizes outside 1 to
    // 4 take the nearest); nothing while a skin is shown.
    void initPreShowSkin(int size);
    bool showsPlaceholder() const { return placeholder_ != nullptr; }
    bool hasSkin() const { return !frames_.empty(); }

    // Advances the animation by one renderer call.
    virtual void renderClip();
    // Renderer calls between picture changes; 0 or less never animates.
    virtual int animationDelay() const;
    bool active() const { return active_; }
    void setActive(bool on) { active_ = on; }

    const std::vector<SkinFrame>& frames() const { return frames_; }
    int frameIndex() const { return frameIndex_; }
    int frameCounter() const { return frameCounter_; }
    // Shows frame `index` (roads and walls pick theirs this way).
    void showFrame(int index);
    double displayObjectX() const { return displayObjectX_; }
    double displayObjectY() const { return displayObjectY_; }

    // The footprint; the box follows it and the tiles are taken again.
    void setFootprint(int width, int length);

    // The address of the kind's asset library, named when a symbol is
    // missing.
    virtual std::string assetURL() const { return {}; }
    IPlayerAsset* model() const { return model_; }

    // Takes the entity off its map and the model out of the player's lists.
    void realyToDestry();

    std::string toXML() const;
    bool isStaticEntity() const override { return true; }
    // The main layer's sort keeps what stands in front of a static entity
    // apart from it: nothing counts as above one.
    std::vector<std::shared_ptr<IsoMapEntity>> getObjectsAboveInScene() override { return {}; }

    // Adds the listener; a READY listener added while a skin is shown hears
    // READY at once.
    ListenerHandle listenReady(Listener listener);

    void dispose() override;

protected:
    void onAddedToMap() override;
    void onHighLighted(bool on) override;
    // Which list of the player the model leaves on realyToDestry.
    virtual void removeModelFromPlayer(int /*dataid*/) {}
    virtual std::string xmlName() const { return "StaticEntity"; }

    IPlayerAsset* model_ = nullptr;

private:
    bool skinFromCache();
    bool skinFromSymbol();
    void skinMissing(const std::string& why);
    void showSkin();
    void sizeBox();
    void clearPictures();

    std::vector<SkinFrame> frames_;
    std::shared_ptr<IsoMapEntityCache> record_;
    int frameIndex_ = 0;
    bool frameKept_ = false;  // a frame was chosen before the skin came
    int frameCounter_ = -1;
    bool active_ = false;
    double displayObjectX_ = 0, displayObjectY_ = 0;
    DisplayObjectPtr placeholder_;
};

}  // namespace dvk::iso
