#pragma once
// The base of the display tree.
//
// Ownership: every display object is held by std::shared_ptr (make them with
// std::make_shared). A container owns its children; a child keeps a raw
// pointer to its parent, cleared when it is removed. Removing a child
// detaches it (and its subtree) from the stage; whoever still holds a
// shared_ptr to it may add it again.
//
// Mouse events bubble from the target along its parents up to the stage.

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filter.h"
#include "runtime/display/Geometry.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class DisplayContainer;
class Stage;
class Renderer;
struct RenderContext;

// A clip rectangle (with rounded corners when the ellipse sizes are set) in
// the object's own coordinates.
struct MaskShape {
    Rect rect;
    double ellipseWidth = 0, ellipseHeight = 0;
};

class DisplayObject : public EventDispatcher,
                      public Tweenable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- identity and place in the tree
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    DisplayContainer* parent() const { return parent_; }
    // The stage this object is on, or nullptr.
    Stage* stage() const;
    DisplayObject* root();
    std::shared_ptr<DisplayObject> ptr() { return shared_from_this(); }
    // Removes this object from its parent, if any.
    void removeFromParent();

    // --- transform (rotation in degrees; any angle works, multiples of 90
    // keep pixels exact)
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // Width and height of the bounds in the parent's space; setting them
    // changes the scale.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    // The local-to-parent transform; setMatrix decomposes it into position,
    // scale and rotation (no skew).
    Matrix matrix() const {
        // (the products keep the signs of the zeros a turned matrix has)
        if (rotation_ == 0) return {scaleX_, scaleX_ * 0.0, -scaleY_ * 0.0, scaleY_, x_, y_};
        return turnedMatrix();
    }
    // The matrix() of an object with this position, scale and rotation, built
    // without making one.
    static Matrix matrixOf(double x, double y, double scaleX, double scaleY, double rotation);
    void setMatrix(const Matrix& m);
    // Local-to-stage (or local-to-root when off stage) transform.
    Matrix concatenatedMatrix() const;

    // --- look
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList f);
    const std::optional<MaskShape>& mask() const { return mask_; }
    void setMask(std::optional<MaskShape> m);
    // Keeps the drawn subtree in a surface and redraws it only after it
    // changes (or when its scale or rotation on screen changes).
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on);
    // The scale-9 rectangle: shapes of this object's graphics keep the
    // corners outside it unscaled.
    const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
    // (a flag beside the hot fields: every container's drawing asks it)
    bool hasScale9Grid() const { return hasScale9Grid_; }
    void setScale9Grid(std::optional<Rect> r);

    // --- mouse
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    // Shows the hand cursor while the pointer is over it (with buttonMode).
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

    // --- geometry
    // Bounds of the content in this object's own space (children included).
    virtual Rect contentBounds() const = 0;
    // Bounds in the space of `target` (nullptr: the stage / root).
    Rect getBounds(const DisplayObject* target) const;
    // The pointer in this object's space (the stage's last mouse position).
    Point mousePosition() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // True when the stage point lies on this object: by bounds, or by its
    // shapes or opaque pixels when `shapeFlag` is set.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // True when the stage bounds of the two objects overlap.
    bool hitTestObject(const DisplayObject& other) const {
        return getBounds(nullptr).intersects(other.getBounds(nullptr));
    }

    // --- events
    // Dispatches to this object and then along its parents (bubbling).
    void bubbleEvent(Event& e);

    // --- named numeric properties (tweens and art scripts)
    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;
    // Adds a named property to this instance.
    void defineProperty(std::string name, std::function<double()> get,
                        std::function<void(double)> set);

    // --- drawing (the renderer calls these)
    // Draws the content in local coordinates; cairo's matrix is set.
    virtual void renderContent(Renderer& r, RenderContext& ctx) const = 0;
    // True when the local point lies on drawn content (shapes, opaque pixels,
    // or bounds for objects without a finer test).
    virtual bool hitContent(Point local) const;
    // True for leaves whose drawing costs more than copying its pixels (vector
    // shapes): the renderer keeps what they drew and copies it while they,
    // their colours and their scale on screen stay the same.
    virtual bool keepsDrawing() const { return false; }
    // A leaf whose drawing sets every piece of cairo's state it reads, the
    // matrix included (it may draw under another matrix than ctx.matrix, as
    // long as the pixels are the same): it is drawn without saving cairo's
    // state around it.
    virtual bool drawsWithOwnState() const { return false; }
    // A local rectangle the first thing this leaf draws paints opaquely in
    // one colour (drawn under identity colours): the stage skips clearing
    // what it covers.
    virtual std::optional<Rect> opaqueCover() const { return std::nullopt; }
    // Bumped by every invalidate() of this object.
    std::uint64_t contentChanges() const { return changes_; }
    // Bumped by every change inside this subtree but this object's own
    // transform, alpha and visibility (which its parent sees); the
    // renderer's kept looks and the damage tracker compare it with the
    // count they saw last.
    std::uint64_t subtreeChanges() const { return subtreeChanges_; }
    // Called on every display frame before enter-frame handlers (clips move
    // their playhead) for objects that asked with setWantsFrames.
    virtual void advanceFrame() {}
    bool wantsFrames() const { return wantsFrames_; }
    // True while this object or one below it advances frames or hears
    // enter-frame events: the stage's frame walk skips subtrees without.
    bool hasFrameWork() const { return frameWork_ > 0; }
    bool hearsEnterFrame() const { return hearsEnterFrame_; }
    // A container (cheaper than a cast on every frame).
    bool isContainer() const { return isContainer_; }

    // Content changed: the caches of this object and its ancestors are stale.
    void invalidate();
    // Only the transform changed: the ancestors' caches are stale.
    void invalidateParents();
    bool dirty() const { return dirty_; }
    void clearDirty() const { dirty_ = false; }
    // This object's own content changed (not just a descendant or its
    // transform) since the damage tracker last looked.
    bool contentChanged() const { return contentChanged_; }
    void clearContentChanged() const { contentChanged_ = false; }
    // For content whose pixels change without a call to invalidate() (a
    // shared pixel buffer drawn into): a number bumped by every change.
    virtual std::optional<std::uint64_t> contentVersion() const { return std::nullopt; }

    // Cache of the surface drawn for cacheAsBitmap and filters (renderer use).
    struct SurfaceCache {
        cairo_surface_t* surface = nullptr;
        Matrix deviceMatrix;  // the device transform it was drawn under
        ColorTransform colors;
        Point origin;      // device position of the surface's top-left corner
        bool cut = false;  // cropped to the visible area when drawn
        Rect area;         // the device area it holds
        std::uint64_t changes = 0;  // a kept leaf: its contentChanges() then
        bool smoothing = true;
        // Earlier looks of a small cached container (a clip's poses), each
        // with the children it was drawn from, so that a look shown again
        // is painted instead of drawn afresh.
        struct ChildLook {
            // (weak: a new child at a freed one's address is another child)
            std::weak_ptr<const DisplayObject> child;
            std::uint64_t changes = 0;
            Matrix matrix;
            double alpha = 1;
            bool visible = true;
            ColorTransform colors;
        };
        struct Look {
            cairo_surface_t* surface = nullptr;
            Matrix deviceMatrix;
            ColorTransform colors;
            Point origin;
            Rect area;
            std::vector<ChildLook> children;
        };
        std::vector<ChildLook> children;  // of the current surface
        std::vector<Look> looks;
        // The largest rectangle of the current surface whose pixels are all
        // opaque (surface pixels), once asked for (see CachedCover.h).
        std::optional<Rect> opaque;
        bool opaqueKnown = false;
        ~SurfaceCache();
        void reset();
        // Drops the current surface and every earlier look.
        void clear();
    };
    // (made when first asked for: most objects never draw into one)
    SurfaceCache& surfaceCache() const {
        if (!cache_) cache_ = std::make_unique<SurfaceCache>();
        return *cache_;
    }
    // True when the object's look adds nothing of its own to its drawing: no
    // colour transform, filters, mask or cached surface (its alpha aside).
    // The walks of every frame ask this one flag instead of each setting.
    bool plainLook() const { return plainLook_; }

    // The damage tracker's note of where it keeps this object's piece.
    struct DamageSlot {
        const void* tracker = nullptr;
        std::uint32_t index = 0;
    };
    DamageSlot& damageSlot() const { return damageSlot_; }
    // Asks the memory for the fields a frame's walk reads (and the first
    // ones of the subclass): walks over many objects, which lie apart in
    // memory, call it a few siblings ahead instead of waiting on each.
    // It reads nothing of the object, which is not there yet.
    void prefetchForWalk() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&x_);
        __builtin_prefetch(&subtreeChanges_);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(DisplayObject));
        __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(DisplayObject) + 64);
    }
    // Once the hot fields have arrived: the look's fields, for an object
    // whose look is not plain (a plain one is read no further).
    void prefetchLookForWalk() const {
        if (!plainLook_) {
            __builtin_prefetch(&colorTransform_);
            __builtin_prefetch(&mask_);
        }
    }

protected:
    friend class DisplayContainer;
    void setParent(DisplayContainer* p);
    // Subclasses whose advanceFrame does something turn this on.
    void setWantsFrames(bool on);
    void listenersChanged(std::string_view type) override;
    // Sends added-to-stage / removed-from-stage through the subtree.
    virtual void notifyStage(bool added);

private:
    // What every frame's walks read comes first, so that an object costs
    // them a cache line or two.
    DisplayContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    mutable DamageSlot damageSlot_;
    std::uint64_t changes_ = 0;
    std::uint64_t subtreeChanges_ = 0;
    // Objects in this subtree (this one included) that want frames or hear
    // enter-frame events.
    int frameWork_ = 0;
    bool visible_ = true;
    bool isContainer_ = false;
    bool plainLook_ = true;
    bool cacheAsBitmap_ = false;
    mutable bool dirty_ = true;
    mutable bool contentChanged_ = true;
    // Set with dirty_ (also by changes below): a container's remembered
    // content bounds are stale.
    mutable bool boundsStale_ = true;
    bool wantsFrames_ = false, hearsEnterFrame_ = false;
    bool hasScale9Grid_ = false;
    bool mouseEnabled_ = true, buttonMode_ = false, useHandCursor_ = true;
    // Read by the walks only when the look is not plain.
    ColorTransform colorTransform_;
    FilterList filters_;
    std::optional<MaskShape> mask_;
    // Cold.
    std::optional<Rect> scale9Grid_;
    std::string name_;
    struct NamedProperty {
        std::function<double()> get;
        std::function<void(double)> set;
    };
    std::map<std::string, NamedProperty, std::less<>> properties_;
    mutable std::unique_ptr<SurfaceCache> cache_;
    Matrix turnedMatrix() const;
    void updatePlainLook();
    void addFrameWork(int delta);
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace dvk
