#pragma once
// Finds the device area a frame has to redraw. Each drawn piece (a leaf, a
// container's own shapes, or a subtree drawn as one surface for filters or
// cache-as-bitmap) is remembered with what decides its pixels: device
// transform, colours, clip, content version. The next frame compares: a
// piece that changed, appeared or went away damages where it was and where
// it is now. A container whose child list or own look changed damages its
// whole area. Pieces live in a flat list; each object notes its place in
// it, so a frame looks nothing up by hash. Plain containers keep a piece
// too (empty when they draw nothing themselves): one under the same device
// transform, colours and clip, with nothing changed below it since the last
// walk, is not walked again, and the pieces below it stay as they were.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class DisplayObject;
class DisplayContainer;

class DamageTracker {
public:
    // Walks the children of `root` drawn under `matrix` inside `view` (device
    // pixels) and returns the damaged rectangles, whole pixels, at most a
    // few, each inside `view`.
    std::vector<Rect> update(const DisplayObject& root, const Matrix& matrix, const Rect& view);
    // The same walk for a frame drawn whole: the tracker learns the frame
    // (so that the next update diffs against it) without gathering damage.
    void learn(const DisplayObject& root, const Matrix& matrix, const Rect& view);
    // True when a piece's pixel buffer changed since the last update (only
    // asked while the tree is unchanged, so every piece is still alive).
    bool versionsChanged() const;
    // Objects the last update walked: below a subtree kept whole, none.
    std::size_t walked() const { return walked_; }
    // Forgets the last frame (the next update damages every piece).
    void reset() {
        pieces_.clear();
        free_.clear();
    }

private:
    static constexpr std::uint32_t kNoGroup = ~std::uint32_t{0};
    struct Piece {
        // What the end of a walk reads of every piece comes first.
        const DisplayObject* owner = nullptr;  // nullptr: a free slot
        std::uint64_t seen = 0;
        // The walk that kept this piece's subtree without walking it.
        std::uint64_t kept = 0;
        // The piece of the nearest container above, and its owner then.
        const DisplayObject* groupOwner = nullptr;
        std::uint32_t group = kNoGroup;
        std::optional<std::uint64_t> version;
        Matrix matrix;
        ColorTransform colors;
        Rect clip, area;
        double margin = 0;  // device pixels its drawing reaches past `area`
        // A plain container's subtreeChanges() when this walk last went
        // below it (none yet: a value no object reaches).
        std::uint64_t subtreeChanges = ~std::uint64_t{0};
    };
    std::vector<Piece> pieces_;
    std::vector<std::uint32_t> free_;
    std::uint64_t walk_ = 0;
    std::size_t walked_ = 0;
    bool gathering_ = true;
    std::vector<Rect> damage_;
    std::vector<std::pair<const DisplayObject*, std::uint64_t>> versioned_;

    void visitChildren(const DisplayContainer& c, const Matrix& m, const ColorTransform& colors,
                       const Rect& clip, std::uint32_t group);
    void visit(const DisplayObject& obj, const Matrix& parent, const ColorTransform& colors,
               const Rect& clip, std::uint32_t group);
    // Returns the index of the piece.
    std::uint32_t record(const DisplayObject& obj, const Matrix& m, const ColorTransform& colors,
                         const Rect& clip, const Rect& local, bool changed, std::uint32_t group,
                         double margin);
    // True when an unseen piece lies in a subtree this walk kept whole.
    bool keptWhole(const Piece& p) const;
    void add(const Rect& r, double margin);
    // The piece `obj` had in the last frame, or nullptr.
    Piece* pieceOf(const DisplayObject& obj);
};

}  // namespace dvk
